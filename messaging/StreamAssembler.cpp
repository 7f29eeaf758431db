// How the assembler cuts: each pass looks at the front of the bytes (a
// received chunk, or the stream buffer holding a message that spans
// chunks), frames one message from its blank line and Content-Length, and
// only then lets the factory build the object. Because the frame is known
// before the class decodes, a refusal costs the one message, never the
// stream. Bytes that cannot be framed are dropped up to the next start
// line, which may begin anywhere: a peer that broke off a message goes on
// with the next one right behind it.
#include "messaging/StreamAssembler.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <new>

#include "logging/LogPrint.h"
#include "messaging/HTTPCommon.h"
#include "messaging/ICmdListener.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"

namespace {

std::atomic<int64_t> g_bufferBytes{0};

void CountBuffer(int64_t bytes) { g_bufferBytes.fetch_add(bytes, std::memory_order_relaxed); }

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
  const char* end = p + n;
  const char* at = p;
  while (end - at >= 4) {
    const void* cr = std::memchr(at, '\r', static_cast<size_t>(end - at - 3));
    if (cr == nullptr) return -1;
    const char* c = static_cast<const char*>(cr);
    if (c[1] == '\n' && c[2] == '\r' && c[3] == '\n') return static_cast<int>(c - p) + 4;
    at = c + 1;
  }
  return -1;
}

// One step of matching "\r\n\r\n": `state` characters matched before `c`.
int BlankLineStep(int state, char c) {
  static const char kBlankLine[] = "\r\n\r\n";
  if (c == kBlankLine[state]) return state + 1;
  return c == '\r' ? 1 : 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A target of a request line: printable, no blank.
bool IsTargetChar(char c) { return static_cast<unsigned char>(c) > ' ' && c != 0x7f; }

enum Match { kNoMatch, kPartial, kFull };

// Matches `pattern` ('#' a digit, other characters themselves) at the
// front of the `n` bytes at `p`. *used: bytes matched.
Match MatchPattern(const char* p, int n, const char* pattern, int* used) {
  int i = 0;
  for (; pattern[i] != 0; ++i) {
    if (i >= n) return kPartial;
    bool ok = pattern[i] == '#' ? IsDigit(p[i]) : p[i] == pattern[i];
    if (!ok) return kNoMatch;
  }
  *used = i;
  return kFull;
}

// A status line "HTTP/d.d ddd" followed by a blank or the line's end.
Match MatchStatusLine(const char* p, int n) {
  int used = 0;
  Match m = MatchPattern(p, n, "HTTP/#.# ###", &used);
  if (m != kFull) return m;
  if (used >= n) return kPartial;
  return p[used] == ' ' || p[used] == '\r' ? kFull : kNoMatch;
}

// A request line "GET"/"POST" SP target SP "HTTP/d.d" CRLF.
Match MatchRequestLine(const char* p, int n) {
  if (n < 1) return kPartial;
  if (p[0] != 'G' && p[0] != 'P') return kNoMatch;
  int i = 0;
  Match method = MatchPattern(p, n, p[0] == 'G' ? "GET " : "POST ", &i);
  if (method != kFull) return method;
  const int target = i;
  while (i < n && IsTargetChar(p[i])) ++i;
  if (i >= n) return kPartial;
  if (i == target || p[i] != ' ') return kNoMatch;
  int used = 0;
  return MatchPattern(p + i + 1, n - i - 1, "HTTP/#.#\r\n", &used);
}

Match MatchStartLine(const char* p, int n) {
  Match request = MatchRequestLine(p, n);
  if (request == kFull) return kFull;
  Match status = MatchStatusLine(p, n);
  if (status == kFull) return kFull;
  return request == kPartial || status == kPartial ? kPartial : kNoMatch;
}

// Where a resynchronisation finds the next message in the `n` bytes at `p`:
// a line that begins with a start word (as the framing knows them), or a
// whole request or status line anywhere. `lineStart`: a line break came
// just before `p`. Returns the index of the first such start, or -1; then
// *keep is the index from which the bytes may still become a start (n when
// none can).
int FindResyncPoint(const char* p, int n, bool lineStart, int* keep) {
  *keep = n;
  for (int i = 0; i < n; ++i) {
    const char c = p[i];
    if (c != 'H' && c != 'G' && c != 'P') continue;
    if (i == 0 ? lineStart : p[i - 1] == '\n') {
      if (BeginsWithStartWord(p + i, n - i)) return i;
      if (n - i < 4 && MayBeginStartWord(p + i, n - i)) {
        *keep = i;
        return -1;
      }
    }
    Match m = MatchStartLine(p + i, n - i);
    if (m == kFull) return i;
    if (m == kPartial) {
      // The earliest possible start wins: wait until its line is complete.
      *keep = i;
      return -1;
    }
  }
  return -1;
}

// Index, after the first byte of the complete head at `p` (`head` bytes),
// of the start line of another message inside it: a request line ending
// one of its lines or a status line within one. -1 when there is none.
// Each holds "HTTP/", which no header of this protocol holds.
int FindStartInHead(const char* p, int head) {
  int h = 1;
  while (h + 5 <= head) {
    const void* found = std::memchr(p + h, 'H', static_cast<size_t>(head - 4 - h));
    if (found == nullptr) return -1;
    h = static_cast<int>(static_cast<const char*>(found) - p);
    if (std::memcmp(p + h, "HTTP/", 5) != 0) {
      ++h;
      continue;
    }
    if (MatchStatusLine(p + h, head - h) == kFull) return h;
    int used = 0;
    if (p[h - 1] == ' ' && MatchPattern(p + h, head - h, "HTTP/#.#\r\n", &used) == kFull) {
      int t = h - 1;  // the blank after the target
      while (t > 0 && IsTargetChar(p[t - 1])) --t;
      if (t < h - 1 && t >= 1 && p[t - 1] == ' ') {
        const int method = t - 1;  // the blank after the method
        if (method > 4 && std::memcmp(p + method - 4, "POST", 4) == 0) return method - 4;
        if (method > 3 && std::memcmp(p + method - 3, "GET", 3) == 0) return method - 3;
      }
    }
    ++h;
  }
  return -1;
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

// The first CRLF in [from, end), as the index of its CR; -1 when none.
int FindCrlf(const char* p, int from, int end) {
  while (from + 1 < end) {
    const void* cr = std::memchr(p + from, '\r', static_cast<size_t>(end - 1 - from));
    if (cr == nullptr) return -1;
    const int at = static_cast<int>(static_cast<const char*>(cr) - p);
    if (p[at + 1] == '\n') return at;
    from = at + 1;
  }
  return -1;
}

// The Content-Length of the head at `p` (`head` bytes, ending in the blank
// line): 0 when there is no such line, the last one when it occurs twice
// (as the header parser keeps it). False when the value is not a plain
// decimal number or exceeds `limit`; the value never overflows.
bool ReadContentLength(const char* p, int head, int64_t limit, int64_t* out) {
  static const char kName[] = "Content-Length";
  const int kNameLength = static_cast<int>(sizeof(kName) - 1);
  int64_t value = 0;
  // The start line is never a header: begin after its CRLF.
  const int first = FindCrlf(p, 0, head);
  int i = first < 0 ? head : first + 2;
  while (i < head) {
    const int end = FindCrlf(p, i, head);
    if (end < 0) break;
    if (end == i) break;  // the blank line
    // Lines each walked once by memchr; only a name of the right length,
    // blanks aside, is compared.
    const void* found = std::memchr(p + i, ':', static_cast<size_t>(end - i));
    if (found != nullptr) {
      const int colon = static_cast<int>(static_cast<const char*>(found) - p);
      int nameStart = i;
      int nameEnd = colon;
      while (nameStart < nameEnd && IsBlank(p[nameStart])) ++nameStart;
      while (nameEnd > nameStart && IsBlank(p[nameEnd - 1])) --nameEnd;
      if (nameEnd - nameStart == kNameLength && NameIs(p + nameStart, kNameLength, kName)) {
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

int64_t StreamBufferBytes() { return g_bufferBytes.load(std::memory_order_relaxed); }

StreamAssembler::StreamAssembler(ICmdListener* listener, MessageParser parser)
    : listener_(listener),
      parser_(parser != nullptr ? parser : &KGMMessageFactory::ParseMessage),
      buffer_(nullptr),
      capacity_(0),
      held_(0),
      resyncing_(false),
      lineStart_(false),
      resyncDropped_(0),
      resyncReason_(""),
      dropCount_(0),
      droppedBytes_(0),
      skipRemaining_(0),
      generation_(0),
      large_(nullptr),
      largeCapacity_(0),
      collected_(0),
      pendingLength_(0),
      pending_(nullptr),
      lastStop_(0),
      feeding_(false) {
  std::snprintf(label_, sizeof(label_), "%s", "stream");
}

StreamAssembler::~StreamAssembler() {
  if (resyncing_ && resyncDropped_ + held_ > 0) LogDrop(resyncDropped_ + held_, resyncReason_);
  if (pending_ != nullptr) pending_->Release();
  pending_ = nullptr;
  CountBuffer(-static_cast<int64_t>(capacity_) - largeCapacity_);
  delete[] large_;
  delete[] buffer_;
}

void StreamAssembler::SetLabel(const char* label) {
  std::snprintf(label_, sizeof(label_), "%s", label != nullptr ? label : "stream");
}

void StreamAssembler::Reset() {
  ++generation_;
  // A resynchronisation cut short still dropped its bytes.
  if (resyncing_ && resyncDropped_ + held_ > 0) LogDrop(resyncDropped_ + held_, resyncReason_);
  held_ = 0;
  resyncing_ = false;
  resyncDropped_ = 0;
  skipRemaining_ = 0;
  collected_ = 0;
  pendingLength_ = 0;
  KGMMessage* pending = pending_;
  pending_ = nullptr;
  if (pending != nullptr) pending->Release();
  if (!feeding_) ReleaseIdle();
}

bool StreamAssembler::ReportStop(int code) {
  // A message that waits through several appends of one chunk is reported once.
  if (lastStop_ == code) return false;
  lastStop_ = code;
  Error(code);
  return true;
}

void StreamAssembler::Error(int code) {
  if (listener_ != nullptr) listener_->OnStreamError(kTag1, kTag2, code);
}

void StreamAssembler::LogDrop(int64_t bytes, const char* what) {
  ++dropCount_;
  droppedBytes_ += bytes;
  QZ_LOG(LOG_WARNING, "StreamAssembler %s: %" PRId64 " bytes dropped (%s)", label_,
         static_cast<int64_t>(bytes), what);
}

void StreamAssembler::BeginResync(int64_t bytes, const char* reason, bool lineStart) {
  if (!resyncing_) {
    resyncing_ = true;
    resyncDropped_ = 0;
    resyncReason_ = reason;
  }
  resyncDropped_ += bytes;
  lineStart_ = lineStart;
}

bool StreamAssembler::Reserve(int bytes) {
  if (bytes <= capacity_) return true;
  int capacity = capacity_ > 0 ? capacity_ * 2 : 4096;
  if (capacity < bytes) capacity = bytes;
  if (capacity > kBufferSize - 1) capacity = kBufferSize - 1;
  char* grown = new (std::nothrow) char[static_cast<size_t>(capacity) + 1];
  if (grown == nullptr) return false;
  if (held_ > 0) std::memcpy(grown, buffer_, static_cast<size_t>(held_));
  grown[held_] = 0;
  delete[] buffer_;
  buffer_ = grown;
  CountBuffer(capacity - capacity_);
  capacity_ = capacity;
  return true;
}

void StreamAssembler::ReleaseIdle() {
  if (held_ == 0 && buffer_ != nullptr) {
    CountBuffer(-capacity_);
    delete[] buffer_;
    buffer_ = nullptr;
    capacity_ = 0;
  }
  if (pending_ == nullptr && large_ != nullptr) {
    CountBuffer(-largeCapacity_);
    delete[] large_;
    large_ = nullptr;
    largeCapacity_ = 0;
  }
}

int StreamAssembler::Feed(const char* data, int length) {
  if (data == nullptr || length <= 0) return 0;
  const uint32_t generation = generation_;
  lastStop_ = 0;
  feeding_ = true;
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
    } else if (held_ == 0) {
      // Nothing held: cut straight from the chunk (the parser only reads
      // it) and keep just the rest that is not complete yet.
      int used = CutPass(const_cast<char*>(data), length);
      if (generation != generation_) break;
      data += used;
      length -= used;
      if (length == 0 || skipRemaining_ > 0 || pending_ != nullptr) continue;
      int k = length < kBufferSize - 1 ? length : kBufferSize - 1;
      if (!Reserve(k)) {
        BeginResync(k, "no memory to hold them", false);
        Error(kNoMemory);
        data += k;
        length -= k;
        continue;
      }
      std::memcpy(buffer_, data, static_cast<size_t>(k));
      held_ = k;
      buffer_[held_] = 0;
      data += k;
      length -= k;
      if (held_ == kBufferSize - 1) CutHeld();
    } else {
      // Add only what the held message still lacks; once it is cut, the
      // rest of the chunk is cut in place.
      int k = Wanted(data, length);
      if (k > length) k = length;
      if (k > kBufferSize - 1 - held_) k = kBufferSize - 1 - held_;
      if (!Reserve(held_ + k)) {
        BeginResync(held_, "no memory to hold them", false);
        held_ = 0;
        Error(kNoMemory);
        continue;
      }
      std::memcpy(buffer_ + held_, data, static_cast<size_t>(k));
      held_ += k;
      buffer_[held_] = 0;
      data += k;
      length -= k;
      CutHeld();
    }
  }
  // Between messages (or the connection quiet): give the buffers back. A
  // reset from the listener left them to this point, when no delivery can
  // still be reading the large body.
  feeding_ = false;
  ReleaseIdle();
  return 0;
}

int StreamAssembler::Wanted(const char* data, int length) const {
  if (resyncing_) {
    // A start that may be forming is decided at the end of its line.
    const void* lineEnd = std::memchr(data, '\n', static_cast<size_t>(length));
    return lineEnd != nullptr ? static_cast<int>(static_cast<const char*>(lineEnd) - data) + 1
                              : length;
  }
  // CutPass left a head still arriving or a head with part of its inline
  // body at the front.
  int head = HeadLength(buffer_, held_);
  if (head < 0) {
    // Up to the blank line, which may begin in the held bytes.
    int state = 0;
    for (int i = held_ > 3 ? held_ - 3 : 0; i < held_; ++i) state = BlankLineStep(state, buffer_[i]);
    for (int i = 0; i < length; ++i) {
      state = BlankLineStep(state, data[i]);
      if (state == 4) return i + 1;
    }
    return length;
  }
  int64_t contentLength = 0;
  if (!ReadContentLength(buffer_, head, kLargeBodyLimit, &contentLength)) return length;
  const int inlineLength =
      contentLength < kLargeBodyThreshold ? static_cast<int>(contentLength) : kLargeBodyThreshold;
  const int want = head + inlineLength - held_;
  return want > 0 ? want : length;
}

void StreamAssembler::CutHeld() {
  const uint32_t generation = generation_;
  for (;;) {
    const int used = CutPass(buffer_, held_);
    if (generation != generation_) return;
    if (used > 0 && used < held_) std::memmove(buffer_, buffer_ + used, static_cast<size_t>(held_ - used));
    held_ -= used;
    buffer_[held_] = 0;
    if (held_ < kBufferSize - 1) return;

    // Full and nothing could be cut: no blank line within the whole buffer.
    // Three bytes stay, which may begin the next start word.
    const int drop = held_ - 3;
    const bool lineStart = buffer_[drop - 1] == '\n';
    std::memmove(buffer_, buffer_ + drop, 3);
    held_ = 3;
    buffer_[held_] = 0;
    BeginResync(drop, "no message head within the buffer", lineStart);
    Error(kUnframeable);
    if (generation != generation_) return;
  }
}

int StreamAssembler::CutPass(char* p0, int n) {
  const uint32_t generation = generation_;
  int pos = 0;
  int rest = n;
  while (rest > 0) {
    char* p = p0 + pos;
    if (resyncing_) {
      int keep = 0;
      int at = FindResyncPoint(p, rest, lineStart_, &keep);
      if (at < 0) {
        resyncDropped_ += keep;
        if (keep > 0) lineStart_ = p[keep - 1] == '\n';
        pos += keep;
        rest -= keep;
        break;
      }
      resyncing_ = false;
      LogDrop(resyncDropped_ + at, resyncReason_);
      resyncDropped_ = 0;
      pos += at;
      rest -= at;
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
      if (ReportStop(kHeadIncomplete) && generation != generation_) return pos;
      break;
    }
    if (head < 0 || !BeginsWithStartWord(p, head)) {
      // The first byte goes; the search for the next start begins after it.
      BeginResync(1, "no message head", false);
      ++pos;
      --rest;
      Error(kNotAMessage);
      if (generation != generation_) return pos;
      continue;
    }
    const int inner = FindStartInHead(p, head);
    if (inner > 0) {
      LogDrop(inner, "a head cut short by the next message");
      pos += inner;
      rest -= inner;
      Error(kCutShort);
      if (generation != generation_) return pos;
      continue;
    }
    int64_t contentLength = 0;
    if (!ReadContentLength(p, head, kLargeBodyLimit, &contentLength)) {
      // The start line goes; the next start may be anywhere after it, even
      // inside this head or its body.
      const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(head)));
      const int drop = static_cast<int>(lineEnd - p);
      BeginResync(drop, "Content-Length unreadable or too large", false);
      pos += drop;
      rest -= drop;
      Error(kBadLength);
      if (generation != generation_) return pos;
      continue;
    }
    const int bodyLength = static_cast<int>(contentLength);
    const int inlineLength = bodyLength < kLargeBodyThreshold ? bodyLength : kLargeBodyThreshold;
    if (rest - head < inlineLength) {
      if (ReportStop(kBodyIncomplete) && generation != generation_) return pos;
      break;
    }

    lastStop_ = 0;  // a new message is due after this one
    int consumed = 0;
    KGMMessage* message = parser_(p, static_cast<uint32_t>(rest), &consumed);
    bool sound = message != nullptr && consumed == head + inlineLength;
    if (sound) {
      HTTPCommon& http = message->Http();
      sound = http.contentLength == bodyLength && http.bodyLength == inlineLength;
    }
    if (!sound) {
      if (message != nullptr) message->Release();
      const int64_t frame = static_cast<int64_t>(head) + bodyLength;
      char what[96];
      std::snprintf(what, sizeof(what), "a message of %d head and %d body bytes refused (decode %d)",
                    head, bodyLength, consumed);
      LogDrop(frame, what);
      const int drop = frame < rest ? static_cast<int>(frame) : rest;
      pos += drop;
      rest -= drop;
      skipRemaining_ = frame - drop;
      Error(kRejected);
      if (generation != generation_) return pos;
      continue;
    }

    message->AddRef();
    if (bodyLength < kLargeBodyThreshold) {
      pos += head + bodyLength;
      rest -= head + bodyLength;
      if (listener_ != nullptr) listener_->OnMessage(kTag1, kTag2, message);
      message->Release();
      if (generation != generation_) return pos;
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
      if (generation != generation_) return pos;
      continue;
    }
    int want = pendingLength_ - collected_;
    int k = want < rest ? want : rest;
    std::memcpy(large_ + collected_, p0 + pos, static_cast<size_t>(k));
    collected_ += k;
    pos += k;
    rest -= k;
    if (collected_ == pendingLength_) {
      DeliverLarge();
      if (generation != generation_) return pos;
    }
  }
  return pos;
}

bool StreamAssembler::BeginLarge(KGMMessage* message, int contentLength) {
  if (large_ == nullptr || contentLength > largeCapacity_) {
    CountBuffer(-largeCapacity_);
    delete[] large_;
    largeCapacity_ = 0;
    large_ = new (std::nothrow) char[static_cast<size_t>(contentLength) + 1];
    if (large_ == nullptr) {
      LogDrop(contentLength, "no memory for the body of a large message");
      message->Release();
      Error(kNoMemory);
      return false;
    }
    largeCapacity_ = contentLength;
    CountBuffer(largeCapacity_);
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
