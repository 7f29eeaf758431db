// How the assembler cuts: each pass looks at the front of the stream buffer,
// frames one message from its blank line and Content-Length, and only then
// lets the factory build the object. Because the frame is known before the
// class decodes, a refusal costs the one message, never the stream. Bytes
// that cannot be framed are dropped up to the next line that can begin a
// message.
#include "messaging/StreamAssembler.h"

#include <cstring>
#include <new>

#include "logging/LogPrint.h"
#include "messaging/HTTPCommon.h"
#include "messaging/ICmdListener.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"

namespace {

// The words a message head can begin with: the factory takes nothing else.
const char* const kStartWords[] = {"HTTP", "GET", "POST"};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\b' || c == '\f';
}

// True when the `n` bytes at `p` begin with a start word.
bool BeginsWithStartWord(const char* p, int n) {
  for (const char* word : kStartWords) {
    int len = static_cast<int>(std::strlen(word));
    if (n >= len && std::memcmp(p, word, static_cast<size_t>(len)) == 0) return true;
  }
  return false;
}

// True when the `n` bytes at `p` are a start word or the beginning of one,
// so more bytes may still make a message head of them.
bool MayBeginStartWord(const char* p, int n) {
  for (const char* word : kStartWords) {
    int len = static_cast<int>(std::strlen(word));
    int k = n < len ? n : len;
    if (std::memcmp(p, word, static_cast<size_t>(k)) == 0) return true;
  }
  return false;
}

// Length of the head at `p` (up to and including the first "\r\n\r\n") or -1
// when the `n` bytes hold no blank line yet. Binary-safe.
int HeadLength(const char* p, int n) {
  for (int i = 0; i + 3 < n; ++i) {
    if (p[i] == '\r' && p[i + 1] == '\n' && p[i + 2] == '\r' && p[i + 3] == '\n') return i + 4;
  }
  return -1;
}

// Index (1 or more) of the first line within the `n` bytes at `p` that
// begins with a start word; -1 when there is none.
int FindMessageStart(const char* p, int n) {
  for (int i = 1; i < n; ++i) {
    if (p[i - 1] == '\n' && BeginsWithStartWord(p + i, n - i)) return i;
  }
  return -1;
}

// Bytes at the end of the `n` bytes at `p` to keep while resynchronising: a
// final line break with the beginning of a start word after it, which the
// next chunk may complete. 0 when nothing there can become a message start.
int ResyncTail(const char* p, int n) {
  for (int i = n - 1; i >= 0; --i) {
    if (p[i] != '\n') continue;
    int tail = n - i - 1;
    if (tail < 4 && MayBeginStartWord(p + i + 1, tail)) return n - i;
    return 0;
  }
  return 0;
}

bool NameIs(const char* p, int n, const char* name) {
  if (static_cast<int>(std::strlen(name)) != n) return false;
  for (int i = 0; i < n; ++i) {
    char a = p[i];
    char b = name[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

// The Content-Length of the head at `p` (`head` bytes, ending in the blank
// line): 0 when there is no such line, the last one when it occurs twice
// (as the header parser keeps it). False when the value is not a plain
// decimal number or exceeds `limit`; the value never overflows.
bool ReadContentLength(const char* p, int head, int64_t limit, int64_t* out) {
  int64_t value = 0;
  int i = 0;
  // The start line is never a header: begin after its CRLF.
  while (i + 1 < head && !(p[i] == '\r' && p[i + 1] == '\n')) ++i;
  i += 2;
  while (i < head) {
    int end = i;
    while (end + 1 < head && !(p[end] == '\r' && p[end + 1] == '\n')) ++end;
    if (end + 1 >= head) break;
    if (end == i) break;  // the blank line
    int colon = i;
    while (colon < end && p[colon] != ':') ++colon;
    if (colon < end) {
      int nameStart = i;
      int nameEnd = colon;
      while (nameStart < nameEnd && IsBlank(p[nameStart])) ++nameStart;
      while (nameEnd > nameStart && IsBlank(p[nameEnd - 1])) --nameEnd;
      if (NameIs(p + nameStart, nameEnd - nameStart, "Content-Length")) {
        int v = colon + 1;
        int vEnd = end;
        while (v < vEnd && IsBlank(p[v])) ++v;
        while (vEnd > v && IsBlank(p[vEnd - 1])) --vEnd;
        if (v == vEnd) return false;
        int64_t n = 0;
        for (int k = v; k < vEnd; ++k) {
          if (p[k] < '0' || p[k] > '9') return false;
          n = n * 10 + (p[k] - '0');
          if (n > limit) return false;
        }
        value = n;
      }
    }
    i = end + 2;
  }
  *out = value;
  return true;
}

}  // namespace

StreamAssembler::StreamAssembler(ICmdListener* listener, MessageParser parser)
    : listener_(listener),
      parser_(parser != nullptr ? parser : &KGMMessageFactory::ParseMessage),
      buffer_(new char[kBufferSize]),
      held_(0),
      resyncing_(false),
      skipRemaining_(0),
      generation_(0),
      large_(nullptr),
      largeCapacity_(kLargeBodyInitialCapacity),
      collected_(0),
      pendingLength_(0),
      pending_(nullptr) {
  buffer_[0] = 0;
}

StreamAssembler::~StreamAssembler() {
  if (pending_ != nullptr) pending_->Release();
  pending_ = nullptr;
  delete[] large_;
  delete[] buffer_;
}

void StreamAssembler::Reset() {
  ++generation_;
  held_ = 0;
  buffer_[0] = 0;
  resyncing_ = false;
  skipRemaining_ = 0;
  collected_ = 0;
  pendingLength_ = 0;
  KGMMessage* pending = pending_;
  pending_ = nullptr;
  if (pending != nullptr) pending->Release();
}

void StreamAssembler::Error(int code) {
  if (listener_ != nullptr) listener_->OnStreamError(kTag1, kTag2, code);
}

int StreamAssembler::Feed(const char* data, int length) {
  if (data == nullptr || length <= 0) return 0;
  const uint32_t generation = generation_;
  while (length > 0 && generation == generation_) {
    if (skipRemaining_ > 0) {
      int k = skipRemaining_ < length ? static_cast<int>(skipRemaining_) : length;
      skipRemaining_ -= k;
      data += k;
      length -= k;
    } else if (pending_ != nullptr) {
      int want = pendingLength_ - collected_;
      int k = want < length ? want : length;
      std::memcpy(large_ + collected_, data, static_cast<size_t>(k));
      collected_ += k;
      data += k;
      length -= k;
      if (collected_ == pendingLength_) DeliverLarge();
    } else {
      // Append only what fits; the rest of the chunk follows after the cut.
      int space = kBufferSize - 1 - held_;
      int k = space < length ? space : length;
      std::memcpy(buffer_ + held_, data, static_cast<size_t>(k));
      held_ += k;
      buffer_[held_] = 0;
      data += k;
      length -= k;
      Cut();
    }
  }
  return 0;
}

void StreamAssembler::Cut() {
  const uint32_t generation = generation_;
  for (;;) {
    int pos = 0;
    int rest = held_;
    while (rest > 0) {
      char* p = buffer_ + pos;
      if (resyncing_) {
        int at = FindMessageStart(p, rest);
        if (at < 0) {
          int keep = ResyncTail(p, rest);
          pos += rest - keep;
          rest = keep;
          break;
        }
        QZ_LOG(LOG_WARNING, "StreamAssembler: resynchronised, %d bytes dropped", at);
        pos += at;
        rest -= at;
        resyncing_ = false;
        continue;
      }
      // Line breaks between messages carry nothing.
      if (IsBlank(*p)) {
        ++pos;
        --rest;
        continue;
      }
      int head = HeadLength(p, rest);
      if (head < 0 && MayBeginStartWord(p, rest)) {
        Error(kHeadIncomplete);
        if (generation != generation_) return;
        break;
      }
      if (head < 0 || !BeginsWithStartWord(p, head)) {
        QZ_LOG(LOG_WARNING, "StreamAssembler: received text is no message head, resynchronising");
        resyncing_ = true;
        Error(kNotAMessage);
        if (generation != generation_) return;
        continue;
      }
      int64_t contentLength = 0;
      if (!ReadContentLength(p, head, kLargeBodyLimit, &contentLength)) {
        QZ_LOG(LOG_WARNING,
               "StreamAssembler: Content-Length unreadable or above %d, head of %d bytes "
               "dropped, resynchronising",
               kLargeBodyLimit, head);
        // Keep the head's final line break: a message may start right after.
        pos += head - 1;
        rest -= head - 1;
        resyncing_ = true;
        Error(kBadLength);
        if (generation != generation_) return;
        continue;
      }
      const int bodyLength = static_cast<int>(contentLength);
      const int inlineLength = bodyLength < kLargeBodyThreshold ? bodyLength : kLargeBodyThreshold;
      if (rest - head < inlineLength) {
        Error(kBodyIncomplete);
        if (generation != generation_) return;
        break;
      }

      int consumed = 0;
      KGMMessage* message = parser_(p, static_cast<uint32_t>(rest), &consumed);
      bool sound = message != nullptr && consumed == head + inlineLength;
      if (sound) {
        HTTPCommon& http = message->Http();
        sound = http.contentLength == bodyLength && http.bodyLength == inlineLength;
      }
      if (!sound) {
        if (message != nullptr) message->Release();
        QZ_LOG(LOG_WARNING,
               "StreamAssembler: message of %d head and %d body bytes refused (decode %d), skipped",
               head, bodyLength, consumed);
        const int64_t frame = static_cast<int64_t>(head) + bodyLength;
        const int drop = frame < rest ? static_cast<int>(frame) : rest;
        pos += drop;
        rest -= drop;
        skipRemaining_ = frame - drop;
        Error(kRejected);
        if (generation != generation_) return;
        continue;
      }

      message->AddRef();
      if (bodyLength < kLargeBodyThreshold) {
        pos += head + bodyLength;
        rest -= head + bodyLength;
        if (listener_ != nullptr) listener_->OnMessage(kTag1, kTag2, message);
        message->Release();
        if (generation != generation_) return;
        continue;
      }

      pos += consumed;
      rest -= consumed;
      if (!BeginLarge(message, bodyLength)) {
        const int64_t left = static_cast<int64_t>(bodyLength) - inlineLength;
        const int drop = left < rest ? static_cast<int>(left) : rest;
        pos += drop;
        rest -= drop;
        skipRemaining_ = left - drop;
        if (generation != generation_) return;
        continue;
      }
      int want = pendingLength_ - collected_;
      int k = want < rest ? want : rest;
      std::memcpy(large_ + collected_, buffer_ + pos, static_cast<size_t>(k));
      collected_ += k;
      pos += k;
      rest -= k;
      if (collected_ == pendingLength_) {
        DeliverLarge();
        if (generation != generation_) return;
      }
    }

    if (pos > 0 && rest > 0) std::memmove(buffer_, buffer_ + pos, static_cast<size_t>(rest));
    held_ = rest;
    buffer_[held_] = 0;
    if (held_ < kBufferSize - 1) return;

    // Full and nothing could be cut: no blank line within the whole buffer.
    QZ_LOG(LOG_WARNING, "StreamAssembler: %d bytes without a message head dropped, resynchronising",
           held_);
    resyncing_ = true;
    Error(kUnframeable);
    if (generation != generation_) return;
  }
}

bool StreamAssembler::BeginLarge(KGMMessage* message, int contentLength) {
  if (large_ == nullptr || contentLength > largeCapacity_) {
    int capacity = contentLength > largeCapacity_ ? contentLength : largeCapacity_;
    delete[] large_;
    large_ = new (std::nothrow) char[static_cast<size_t>(capacity) + 1];
    if (large_ == nullptr) {
      QZ_LOG(LOG_SEVERE, "StreamAssembler: no memory for a body of %d bytes, message skipped",
             contentLength);
      message->Release();
      Error(kNoMemory);
      return false;
    }
    largeCapacity_ = capacity;
  }
  HTTPCommon& http = message->Http();
  std::memcpy(large_, http.body, static_cast<size_t>(http.bodyLength));
  collected_ = http.bodyLength;
  pendingLength_ = contentLength;
  pending_ = message;
  return true;
}

void StreamAssembler::DeliverLarge() {
  KGMMessage* message = pending_;
  const int length = pendingLength_;
  pending_ = nullptr;
  collected_ = 0;
  pendingLength_ = 0;
  large_[length] = 0;
  if (listener_ != nullptr) listener_->OnLargeMessage(kTag1, kTag2, message, large_);
  message->Release();
}
