#include "messaging/HTTPCommon.h"

#include "QZ_API/QZ_OS.h"

#include <climits>
#include <cstring>

#include "QZ_API/QZ_Text.h"
#include "logging/LogPrint.h"

namespace {

const char* const kContentTypeTexts[] = {
    nullptr,        "text/xml",   "application/sdp",          "application/http",
    "text/html",    "application/octet-stream", "image/jpeg", "application/json",
};

// Space, TAB, CR, LF, BS and FF; one test for the usual printable case.
inline bool IsTrimChar(char c) {
  constexpr uint64_t kTrimSet = (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\n') |
                                (1ull << '\b') | (1ull << '\f');
  const unsigned char u = static_cast<unsigned char>(c);
  return u <= ' ' && ((kTrimSet >> u) & 1u) != 0;
}

// Copies at most size - 1 characters of `text` and terminates.
void CopyCut(char* out, int size, const char* text) {
  if (size < 1) return;
  size_t n = std::strlen(text);
  if (n > static_cast<size_t>(size - 1)) n = static_cast<size_t>(size - 1);
  std::memcpy(out, text, n);
  out[n] = '\0';
}

bool StartsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

constexpr char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case-insensitive (A-Z only) comparison of `length` characters.
constexpr bool EqualsNoCase(const char* a, const char* b, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// A 64-bit fingerprint of `length` bytes, to tell a body text from another
// of the same length. Four lanes over 32-byte blocks (the last one padded
// with zeros), each step a rotation of the lane plus the word: a bijection
// of the lane for a given word and of the word for a given lane, so a
// change within one word always changes the result. Every received body
// passes through here, so a step is kept to two cheap operations; the
// lanes are mixed well once, at the end.
inline uint64_t LoadWord(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}
inline uint64_t StepLane(uint64_t lane, uint64_t word) {
  return ((lane << 29) | (lane >> 35)) + word;
}
inline uint64_t MixLane(uint64_t h, uint64_t lane) {
  h = (h ^ lane) * 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 31);
}
uint64_t TextPrint(const char* text, size_t length) {
  // Named lanes rather than an array, so that they stay in registers.
  uint64_t a = 0x243F6A8885A308D3ull;
  uint64_t b = 0x13198A2E03707344ull;
  uint64_t c = 0xA4093822299F31D0ull;
  uint64_t d = 0x082EFA98EC4E6C89ull;
  size_t at = 0;
  for (; at + 32 <= length; at += 32) {
    a = StepLane(a, LoadWord(text + at));
    b = StepLane(b, LoadWord(text + at + 8));
    c = StepLane(c, LoadWord(text + at + 16));
    d = StepLane(d, LoadWord(text + at + 24));
  }
  if (at < length) {
    char tail[32] = {};
    std::memcpy(tail, text + at, length - at);
    a = StepLane(a, LoadWord(tail));
    b = StepLane(b, LoadWord(tail + 8));
    c = StepLane(c, LoadWord(tail + 16));
    d = StepLane(d, LoadWord(tail + 24));
  }
  return MixLane(MixLane(MixLane(MixLane(length, a), b), c), d);
}

constexpr size_t TextLength(const char* text) {
  size_t n = 0;
  while (text[n] != '\0') ++n;
  return n;
}

// One header of the table: a text field (with its width) or a number.
struct HeaderEntry {
  const char* name;
  char* (*text)(HTTPCommon& h);
  int width;
  int32_t* (*number)(HTTPCommon& h);
};

// In the order the headers are written; Content-Length and Content-Type
// are handled apart (written first, parsed specially).
#define EAS_HEADER_LIST(TEXT, NUMBER) \
  TEXT("From", from) \
  TEXT("To", to) \
  TEXT("Call-ID", callId) \
  TEXT("Contact", contact) \
  TEXT("CSeq", cseq) \
  NUMBER("Max-Forwards", maxForwards) \
  TEXT("Date", date) \
  TEXT("X-Client-Address", clientAddress) \
  TEXT("X-Transaction-ID", transactionId) \
  TEXT("Via", via) \
  TEXT("Server", server) \
  TEXT("Set-Cookie", setCookie) \
  TEXT("Cookie", cookie) \
  TEXT("Host", host) \
  TEXT("Accept", accept) \
  TEXT("User-Agent", userAgent) \
  TEXT("Accept-Encoding", acceptEncoding) \
  TEXT("Accept-Language", acceptLanguage) \
  TEXT("Allow", allow) \
  TEXT("Conference", conference) \
  TEXT("Connection", connection) \
  TEXT("Content-Base", contentBase) \
  TEXT("Content-Encoding", contentEncoding) \
  TEXT("Content-Language", contentLanguage) \
  TEXT("Range", range) \
  TEXT("RTP-Info", rtpInfo) \
  TEXT("Session", session) \
  TEXT("Timestamp", timestamp) \
  TEXT("Transport", transport) \
  TEXT("WWW-Authenticate", wwwAuthenticate) \
  TEXT("Scale", scale) \
  TEXT("Speed", speed) \
  TEXT("Unsupported", unsupported) \
  TEXT("Last-Modified", lastModified) \
  TEXT("Vary", vary) \
  TEXT("Expires", expires) \
  NUMBER("Bandwidth", bandwidth) \
  NUMBER("Blocksize", blocksize) \
  TEXT("Cache-Control", cacheControl) \
  TEXT("x-Accept-Retransmit", acceptRetransmit) \
  TEXT("x-Accept-Dynamic-Rate", acceptDynamicRate) \
  TEXT("x-Dynamic-Rate", dynamicRate) \
  TEXT("Public", publicMethods) \
  NUMBER("Token", token)

#define EAS_TEXT_HEADER(wire, member) \
  {wire, [](HTTPCommon& h) -> char* { return h.member; }, int(sizeof(HTTPCommon::member)), nullptr},
#define EAS_NUMBER_HEADER(wire, member) \
  {wire, nullptr, 0, [](HTTPCommon& h) -> int32_t* { return &h.member; }},

constexpr HeaderEntry kHeaders[] = {EAS_HEADER_LIST(EAS_TEXT_HEADER, EAS_NUMBER_HEADER)};

#undef EAS_TEXT_HEADER
#undef EAS_NUMBER_HEADER

constexpr int kHeaderCount = static_cast<int>(sizeof(kHeaders) / sizeof(kHeaders[0]));
// Results of FindHeader besides an index into kHeaders.
constexpr int kNoHeader = -1;
constexpr int kContentLengthHeader = -2;
constexpr int kContentTypeHeader = -3;

constexpr const char* HeaderName(int which) {
  return which == kContentLengthHeader ? "Content-Length"
         : which == kContentTypeHeader ? "Content-Type"
                                       : kHeaders[which].name;
}

// The header names by length, so that a received name is compared with the
// few names of its own length only.
constexpr size_t kLongestHeaderName = 21;  // "x-Accept-Dynamic-Rate"
struct HeaderBucket {
  int count;
  int which[8];
};
struct HeaderIndex {
  HeaderBucket byLength[kLongestHeaderName + 1];
};

constexpr HeaderIndex BuildHeaderIndex() {
  HeaderIndex index{};
  for (int which = kContentTypeHeader; which < kHeaderCount; ++which) {
    if (which == kNoHeader) continue;
    HeaderBucket& bucket = index.byLength[TextLength(HeaderName(which))];
    bucket.which[bucket.count++] = which;
  }
  return index;
}

constexpr bool HeaderIndexHolds() {
  for (int which = kContentTypeHeader; which < kHeaderCount; ++which) {
    if (which == kNoHeader) continue;
    if (TextLength(HeaderName(which)) > kLongestHeaderName) return false;
  }
  HeaderIndex index{};
  for (int which = kContentTypeHeader; which < kHeaderCount; ++which) {
    if (which != kNoHeader && ++index.byLength[TextLength(HeaderName(which))].count > 8) return false;
  }
  return true;
}

// Names differ even ignoring letter case, so the first match of a scan in
// table order (Content-Length and Content-Type first) is the only match.
constexpr bool HeaderNamesUnique() {
  for (int a = kContentTypeHeader; a < kHeaderCount; ++a) {
    for (int b = a + 1; b < kHeaderCount; ++b) {
      if (a == kNoHeader || b == kNoHeader) continue;
      const size_t n = TextLength(HeaderName(a));
      if (n == TextLength(HeaderName(b)) && EqualsNoCase(HeaderName(a), HeaderName(b), n)) {
        return false;
      }
    }
  }
  return true;
}

static_assert(HeaderIndexHolds(), "header names fit the length index");
static_assert(HeaderNamesUnique(), "header names are unique ignoring letter case");

constexpr HeaderIndex kHeaderIndex = BuildHeaderIndex();

// Which header of the table `name` (compared case-insensitively) is:
// an index into kHeaders, kContentLengthHeader, kContentTypeHeader or
// kNoHeader.
int FindHeader(const char* name) {
  const size_t length = strnlen(name, kLongestHeaderName + 1);
  if (length > kLongestHeaderName) return kNoHeader;
  const HeaderBucket& bucket = kHeaderIndex.byLength[length];
  for (int i = 0; i < bucket.count; ++i) {
    if (EqualsNoCase(name, HeaderName(bucket.which[i]), length)) return bucket.which[i];
  }
  return kNoHeader;
}

struct MethodRow {
  const char* name;
  int32_t code;
  int32_t protocol;  // 0: unchanged
};

// In matching order: "GET_PARAMETER" must come before "GET".
const MethodRow kMethodMatch[] = {
    {"POST", METHOD_POST, 0},         {"GET_PARAMETER", METHOD_GET_PARAMETER, PROTOCOL_RTSP},
    {"GET", METHOD_GET, 0},           {"PUT", METHOD_PUT, 0},
    {"DELETE", METHOD_OTHER, 0},      {"CONNECT", METHOD_OTHER, 0},
    {"TRACE", METHOD_OTHER, 0},       {"INVITE", METHOD_INVITE, PROTOCOL_SIP},
    {"ACK", METHOD_ACK, PROTOCOL_SIP}, {"BYE", METHOD_BYE, PROTOCOL_SIP},
    {"INFO", METHOD_INFO, PROTOCOL_SIP}, {"REGISTER", METHOD_REGISTER, PROTOCOL_SIP},
    {"OPTIONS", METHOD_OPTIONS, PROTOCOL_RTSP}, {"DESCRIBE", METHOD_DESCRIBE, PROTOCOL_RTSP},
    {"ANNOUNCE", METHOD_ANNOUNCE, PROTOCOL_RTSP}, {"SETUP", METHOD_SETUP, PROTOCOL_RTSP},
    {"PLAY", METHOD_PLAY, PROTOCOL_RTSP}, {"PAUSE", METHOD_PAUSE, PROTOCOL_RTSP},
    {"TEARDOWN", METHOD_TEARDOWN, PROTOCOL_RTSP}, {"SET_PARAMETER", METHOD_SET_PARAMETER, PROTOCOL_RTSP},
    {"REDIRECT", METHOD_REDIRECT, PROTOCOL_RTSP}, {"RECORD", METHOD_RECORD, PROTOCOL_RTSP},
};

// Method word and version text of a start line that can be built.
bool BuildableMethod(int32_t code, const char** name, const char** version) {
  switch (code) {
    case METHOD_GET: *name = "GET"; *version = "HTTP/1.1"; return true;
    case METHOD_PUT: *name = "PUT"; *version = "HTTP/1.1"; return true;
    case METHOD_POST: *name = "POST"; *version = "HTTP/1.1"; return true;
    case METHOD_OPTIONS: *name = "OPTIONS"; *version = "RTSP/1.0"; return true;
    case METHOD_INVITE: *name = "INVITE"; *version = "SIP/2.0"; return true;
    case METHOD_ACK: *name = "ACK"; *version = "SIP/2.0"; return true;
    case METHOD_BYE: *name = "BYE"; *version = "SIP/2.0"; return true;
    case METHOD_INFO: *name = "INFO"; *version = "SIP/2.0"; return true;
    case METHOD_REGISTER: *name = "REGISTER"; *version = "SIP/2.0"; return true;
    case METHOD_DESCRIBE: *name = "DESCRIBE"; *version = "RTSP/1.0"; return true;
    case METHOD_ANNOUNCE: *name = "ANNOUNCE"; *version = "RTSP/1.0"; return true;
    case METHOD_SETUP: *name = "SETUP"; *version = "RTSP/1.0"; return true;
    case METHOD_PLAY: *name = "PLAY"; *version = "RTSP/1.0"; return true;
    case METHOD_PAUSE: *name = "PAUSE"; *version = "RTSP/1.0"; return true;
    case METHOD_TEARDOWN: *name = "TEARDOWN"; *version = "RTSP/1.0"; return true;
    case METHOD_GET_PARAMETER: *name = "GET_PARAMETER"; *version = "RTSP/1.0"; return true;
    case METHOD_SET_PARAMETER: *name = "SET_PARAMETER"; *version = "RTSP/1.0"; return true;
    case METHOD_REDIRECT: *name = "REDIRECT"; *version = "RTSP/1.0"; return true;
    case METHOD_RECORD: *name = "RECORD"; *version = "RTSP/1.0"; return true;
    default: return false;
  }
}

}  // namespace

const char* ContentTypeText(int32_t code) {
  if (code < 1 || code > 7) return nullptr;
  return kContentTypeTexts[code];
}

void TrimText(char* text) {
  if (!text) return;
  size_t n = std::strlen(text);
  while (n > 0 && IsTrimChar(text[n - 1])) --n;
  text[n] = '\0';
  size_t start = 0;
  while (start < n && IsTrimChar(text[start])) ++start;
  if (start > 0) std::memmove(text, text + start, n - start + 1);
}

int32_t StrToInt(const char* text) {
  if (!text) return 0;
  int64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    if (value > INT32_MAX) return INT32_MAX;
  }
  return static_cast<int32_t>(value);
}

int CopyToken(const char* text, char stop, char* out, int size) {
  if (!out || size < 1) return 0;
  if (!text) {
    out[0] = '\0';
    return 0;
  }
  const char* s = std::strchr(text, stop);
  const char* crlf = std::strstr(text, "\r\n");
  size_t n;
  if (s && crlf) {
    n = static_cast<size_t>((s < crlf ? s : crlf) - text);
  } else if (!s && crlf && crlf > text) {
    n = static_cast<size_t>(crlf - text);
  } else {
    n = std::strlen(text);
  }
  if (n > static_cast<size_t>(size - 1)) n = static_cast<size_t>(size - 1);
  std::memcpy(out, text, n);
  out[n] = '\0';
  return 0;
}

int FindHeadLength(const char* text, int length) {
  if (!text || length < 4) return -1;
  // Jumps from CR to CR; memchr does not stop at NUL bytes.
  const char* p = text;
  const char* last = text + (length - 4);
  while (p <= last) {
    p = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(last - p) + 1));
    if (!p) return -1;
    if (p[1] == '\n' && p[2] == '\r' && p[3] == '\n') {
      return p == text ? -1 : static_cast<int>(p - text) + 4;
    }
    ++p;
  }
  return -1;
}

namespace {
// Set on a thread while the factory makes a message it will decode at once.
qz::ThreadSlot* const gUnclearedBodies = qz::ThreadSlotCreate();
int gUnclearedMark;  // its address is the slot's "set" value
}  // namespace

UnclearedBodyScope::UnclearedBodyScope() { qz::ThreadSlotSet(gUnclearedBodies, &gUnclearedMark); }

UnclearedBodyScope::~UnclearedBodyScope() { qz::ThreadSlotSet(gUnclearedBodies, nullptr); }

HTTPCommon::HTTPCommon()
    : method(METHOD_NONE),
      maxForwards(-1),
      contentType(CONTENT_TYPE_UNSET),
      contentLength(0),
      bandwidth(-1),
      blocksize(-1),
      token(0),
      bodyLength(0),
      encodedLength(0),
      kind(1),
      protocol(PROTOCOL_HTTP),
      bodyUncleared(qz::ThreadSlotGet(gUnclearedBodies) != nullptr),
      formStart(-1),
      formEnd(-1),
      formPrint(0) {
#define EAS_CLEAR_TEXT(wire, member) member[0] = '\0';
#define EAS_KEEP_NUMBER(wire, member)
  EAS_HEADER_LIST(EAS_CLEAR_TEXT, EAS_KEEP_NUMBER)
#undef EAS_CLEAR_TEXT
#undef EAS_KEEP_NUMBER
  url[0] = '\0';
  contentTypeText[0] = '\0';
  // Codecs read the body past its text (Encode copies Content-Length
  // bytes of it), so all of it starts cleared; an object made to be
  // decoded has Decode clear what such a copy can reach instead. The head
  // is read only up to its text or after Encode, which clears all of it
  // first.
  if (bodyUncleared) {
    body[0] = '\0';
    body[kHttpBodyCapacity] = '\0';
  } else {
    std::memset(body, 0, sizeof(body));
  }
  head[0] = '\0';
}

int HTTPCommon::ParseExtraHeader(const char* line) { return 0; }

int HTTPCommon::BuildExtraHeader(char* buffer, int capacity) { return 0; }

bool HTTPCommon::IsTableHeader(const char* name) {
  return name && FindHeader(name) != kNoHeader;
}

bool HTTPCommon::AppendHead(const char* text) {
  size_t len = strnlen(head, kHttpHeadCapacity);
  if (len >= static_cast<size_t>(kHttpHeadCapacity - 1)) return text == nullptr || *text == '\0';
  size_t room = static_cast<size_t>(kHttpHeadCapacity - 1) - len;
  size_t n = std::strlen(text);
  bool whole = n <= room;
  if (!whole) n = room;
  std::memcpy(head + len, text, n);
  head[len + n] = '\0';
  return whole;
}

int HTTPCommon::Decode(const char* text, uint32_t length) {
  int available = length > INT32_MAX ? INT32_MAX : static_cast<int>(length);
  int headLength = FindHeadLength(text, available);
  if (headLength < 0) return kDecodeNoHead;

  char work[kHttpHeadParseLimit + 1];
  int copy = headLength < kHttpHeadParseLimit ? headLength : kHttpHeadParseLimit;
  std::memcpy(work, text, static_cast<size_t>(copy));
  work[copy] = '\0';
  if (ParseStartLine(work) != 0) return kDecodeError;
  formStart = 0;

  if (contentLength < 1) {
    NoteFormText(static_cast<int32_t>(strnlen(body, kHttpBodyCapacity)));
    return headLength;
  }
  int n = available - headLength;
  if (contentLength < n) n = contentLength;
  if (n < 0) n = 0;
  bodyLength = n < kHttpBodyCapacity ? n : kHttpBodyCapacity;
  std::memcpy(body, text + headLength, static_cast<size_t>(bodyLength));
  body[bodyLength] = '\0';
  if (bodyUncleared && contentLength > bodyLength && contentLength < kHttpBodyCapacity) {
    // The part of a short body an Encode would copy, as a cleared body has it.
    std::memset(body + bodyLength, 0, static_cast<size_t>(contentLength - bodyLength));
  }
  NoteFormText(bodyLength);
  return headLength + bodyLength;
}

namespace {

// Trims [*begin, *end) of the trim characters, the end first.
inline void TrimSpan(const char** begin, const char** end) {
  while (*end > *begin && IsTrimChar((*end)[-1])) --*end;
  while (*begin < *end && IsTrimChar(**begin)) ++*begin;
}

void CopySpan(char* out, const char* begin, const char* end) {
  const size_t n = static_cast<size_t>(end - begin);
  std::memcpy(out, begin, n);
  out[n] = '\0';
}

}  // namespace

void HTTPCommon::WalkHeaderLines(const char* headText, HeaderLineVisitor visit, void* context) {
  // The walk visits every CRLF in turn and stops at the first one that
  // begins the blank line "\r\n\r\n" (the head's end).
  const char* crlf = std::strstr(headText, "\r\n");
  while (crlf && !(crlf[2] == '\r' && crlf[3] == '\n')) {
    const char* text = crlf + 2;
    // As CopyToken(text, '\r') takes it: up to the first CR when a CRLF
    // follows it, otherwise the whole rest. That CRLF is the next line's.
    const char* cr = std::strchr(text, '\r');
    const char* next = !cr ? nullptr : cr[1] == '\n' ? cr : std::strstr(cr, "\r\n");
    size_t n = (cr && next) ? static_cast<size_t>(cr - text) : std::strlen(text);
    char line[256];
    if (n > sizeof(line) - 1) n = sizeof(line) - 1;
    std::memcpy(line, text, n);
    const char* begin = line;
    const char* stop = line + n;
    TrimSpan(&begin, &stop);
    line[stop - line] = '\0';

    // Name and value split at the first ':', each cut at 127, then trimmed.
    char name[128];
    char value[128];
    name[0] = '\0';
    value[0] = '\0';
    if (const char* colon = static_cast<const char*>(
            std::memchr(begin, ':', static_cast<size_t>(stop - begin)))) {
      const char* nameBegin = begin;
      const char* nameEnd = colon - begin > 127 ? begin + 127 : colon;
      TrimSpan(&nameBegin, &nameEnd);
      CopySpan(name, nameBegin, nameEnd);
      const char* valueBegin = colon + 1;
      const char* valueEnd = stop - valueBegin > 127 ? valueBegin + 127 : stop;
      TrimSpan(&valueBegin, &valueEnd);
      CopySpan(value, valueBegin, valueEnd);
    }
    visit(begin, name, value, context);
    crlf = next;
  }
}

bool HTTPCommon::StoreHeader(const char* name, const char* value) {
  const int which = FindHeader(name);
  if (which == kNoHeader) return false;
  if (which == kContentLengthHeader) {
    contentLength = StrToInt(value);
    return true;
  }
  if (which == kContentTypeHeader) {
    // By length first: one comparison instead of one per known text.
    static constexpr size_t kTypeLengths[] = {0, 8, 15, 16, 9, 24, 10, 16};
    static_assert(sizeof(kTypeLengths) / sizeof(kTypeLengths[0]) ==
                      sizeof(kContentTypeTexts) / sizeof(kContentTypeTexts[0]),
                  "a length per content-type text");
    contentType = CONTENT_TYPE_UNSET;
    const size_t length = std::strlen(value);
    for (int code = 1; code <= 7; ++code) {
      if (kTypeLengths[code] == length && std::memcmp(value, kContentTypeTexts[code], length) == 0) {
        contentType = code;
        break;
      }
    }
    const size_t n = length < sizeof(contentTypeText) - 1 ? length : sizeof(contentTypeText) - 1;
    std::memcpy(contentTypeText, value, n);
    contentTypeText[n] = '\0';
    return true;
  }
  const HeaderEntry& e = kHeaders[which];
  if (e.text) {
    CopyCut(e.text(*this), e.width, value);
  } else {
    *e.number(*this) = StrToInt(value);
  }
  return true;
}

int HTTPCommon::ParseHeaders(const char* headText) {
  WalkHeaderLines(
      headText,
      [](const char* line, const char* name, const char* value, void* context) {
        auto* self = static_cast<HTTPCommon*>(context);
        if (!self->StoreHeader(name, value)) self->ParseExtraHeader(line);
      },
      this);
  return 0;
}

int HTTPCommon::BuildHeaders() {
  char line[512];
  bool whole = true;
  SafeSnprintf(line, sizeof(line), "%s: %d\r\n", "Content-Length", contentLength);
  whole &= AppendHead(line);

  const char* typeText = ContentTypeText(contentType);
  if (!typeText && (contentType >= 0 || contentTypeText[0] != '\0')) typeText = contentTypeText;
  if (typeText) {
    SafeSnprintf(line, sizeof(line), "%s: %s\r\n", "Content-Type", typeText);
    whole &= AppendHead(line);
  }

  for (const HeaderEntry& e : kHeaders) {
    if (e.text) {
      const char* value = e.text(*this);
      if (value[0] == '\0') continue;
      SafeSnprintf(line, sizeof(line), "%s: %s\r\n", e.name, value);
    } else {
      int32_t value = *e.number(*this);
      if (value <= 0) continue;
      SafeSnprintf(line, sizeof(line), "%s: %d\r\n", e.name, value);
    }
    whole &= AppendHead(line);
  }
  BuildExtraHeader(head, kHttpHeadCapacity);
  return whole ? 0 : -1;
}

int HTTPCommon::Encode() {
  if (formStart >= 0) NoteFormText(static_cast<int32_t>(strnlen(body, kHttpBodyCapacity)));
  std::memset(head, 0, sizeof(head));
  encodedLength = 0;
  if (contentLength == 0) contentLength = static_cast<int32_t>(std::strlen(body));

  bool whole = BuildStartLine() == 0;
  whole &= AppendHead("\r\n");
  int length = static_cast<int>(strnlen(head, kHttpHeadCapacity));
  // A head that reached the last byte may have been cut anywhere.
  if (!whole || length >= kHttpHeadCapacity - 1) {
    QZ_LOG(LOG_WARNING, "message head does not fit %d bytes; not encoded", kHttpHeadCapacity);
    std::memset(head, 0, sizeof(head));
    return -1;
  }
  if (contentLength < 1) {
    encodedLength = length;
    return 0;
  }
  if (contentLength >= kHttpBodyCapacity) {
    // The body travels apart; the total must still be a valid length.
    if (static_cast<int64_t>(length) + contentLength > INT32_MAX) {
      QZ_LOG(LOG_WARNING, "message body of %d bytes is too large; not encoded", contentLength);
      std::memset(head, 0, sizeof(head));
      return -1;
    }
    encodedLength = length + contentLength;
    return 0;
  }
  if (length + contentLength > kHttpHeadCapacity - 1) {
    QZ_LOG(LOG_WARNING, "message head of %d and body of %d bytes do not fit %d bytes; not encoded",
           length, contentLength, kHttpHeadCapacity);
    std::memset(head, 0, sizeof(head));
    return -1;
  }
  std::memcpy(head + length, body, static_cast<size_t>(contentLength));
  encodedLength = length + contentLength;
  return 0;
}

int HTTPCommon::EncodedHeadLength() const {
  return FindHeadLength(head, static_cast<int>(strnlen(head, kHttpHeadCapacity)));
}

int HTTPCommon::EncodedContentLength() const {
  int announced = -1;
  if (EncodedHeadLength() <= 0) return announced;
  WalkHeaderLines(
      head,
      [](const char*, const char* name, const char* value, void* context) {
        static constexpr char kName[] = "Content-Length";
        if (TextLength(name) == sizeof(kName) - 1 && EqualsNoCase(name, kName, sizeof(kName) - 1)) {
          *static_cast<int*>(context) = StrToInt(value);
        }
      },
      &announced);
  return announced;
}

void HTTPCommon::NoteFormText(int32_t end) {
  // The bytes up to the text's end and the NUL there: text written over
  // them, or appended behind them, changes the print.
  formEnd = end;
  formPrint = TextPrint(body, static_cast<size_t>(end) + 1);
}

bool HTTPCommon::FormTextIsAsNoted() const {
  return formEnd >= 0 && TextPrint(body, static_cast<size_t>(formEnd) + 1) == formPrint;
}

HTTPRequest::HTTPRequest() { kind = 1; }

int HTTPRequest::ParseStartLine(const char* headText) {
  // The method word is the start of the line as CopyToken(text, '\r') cuts
  // it (at most 255 characters) and TrimText trims it. When the first CR
  // begins a CRLF that line ends there, and a method word (letters and
  // '_') is never touched by trimming the line's end: the word is matched
  // in place. Other texts take the copy.
  const char* cr = std::strchr(headText, '\r');
  char copy[256];
  const char* line;
  size_t available;
  if (cr && cr[1] == '\n') {
    size_t lineLength = static_cast<size_t>(cr - headText);
    if (lineLength > sizeof(copy) - 1) lineLength = sizeof(copy) - 1;
    const char* const end = headText + lineLength;
    line = headText;
    while (line < end && IsTrimChar(*line)) ++line;
    available = static_cast<size_t>(end - line);
  } else {
    CopyToken(headText, '\r', copy, sizeof(copy));
    TrimText(copy);
    line = copy;
    available = std::strlen(copy);
  }
  const MethodRow* found = nullptr;
  for (const MethodRow& row : kMethodMatch) {
    if (available == 0 || row.name[0] != line[0]) continue;
    const size_t nameLength = std::strlen(row.name);
    if (nameLength <= available && std::memcmp(line, row.name, nameLength) == 0) {
      found = &row;
      break;
    }
  }
  if (!found) {
    method = METHOD_UNKNOWN;
    return kDecodeBadMethod;
  }
  method = found->code;
  if (found->protocol != 0) protocol = found->protocol;

  const char* space = std::strchr(headText, ' ');
  CopyToken(space ? space + 1 : headText, ' ', url, sizeof(url));
  return ParseHeaders(headText);
}

int HTTPRequest::BuildStartLine() {
  const char* name;
  const char* version;
  bool whole = true;
  if (BuildableMethod(method, &name, &version)) {
    char line[1024];
    int n = SafeSnprintf(line, sizeof(line), "%s %s %s\r\n", name, url, version);
    // A cut line would lose its CRLF and garble the head.
    whole = n < static_cast<int>(sizeof(line)) - 1 ||
            std::strcmp(line + n - 2, "\r\n") == 0;
    whole &= AppendHead(line);
  }
  whole &= BuildHeaders() == 0;
  return whole ? 0 : -1;
}

HTTPResponse::HTTPResponse() : status(200) {
  kind = 2;
  CopyCut(reason, sizeof(reason), "OK");
}

int HTTPResponse::ParseStartLine(const char* headText) {
  char line[256];
  CopyToken(headText, '\r', line, sizeof(line));
  TrimText(line);
  if (StartsWith(line, "HTTP")) {
    protocol = PROTOCOL_HTTP;
  } else if (StartsWith(line, "SIP")) {
    protocol = PROTOCOL_SIP;
  } else if (StartsWith(line, "RTSP")) {
    protocol = PROTOCOL_RTSP;
  }

  const char* first = std::strchr(headText, ' ');
  char number[64];
  CopyToken(first ? first + 1 : headText, ' ', number, sizeof(number));
  status = StrToInt(number);

  // The reason is the rest of the status line after its second space; a
  // status line without one has no reason (the text is never taken from a
  // later header line).
  const char* lineEnd = std::strchr(headText, '\r');
  if (!lineEnd) lineEnd = headText + std::strlen(headText);
  const char* second = first ? std::strchr(first + 1, ' ') : nullptr;
  reason[0] = '\0';
  if (second && second < lineEnd) {
    size_t n = static_cast<size_t>(lineEnd - (second + 1));
    if (n > sizeof(reason) - 1) n = sizeof(reason) - 1;
    std::memcpy(reason, second + 1, n);
    reason[n] = '\0';
  }
  return ParseHeaders(headText);
}

int HTTPResponse::BuildStartLine() {
  const char* version = nullptr;
  switch (protocol) {
    case PROTOCOL_HTTP: version = "HTTP/1.1"; break;
    case PROTOCOL_SIP: version = "SIP/2.0"; break;
    case PROTOCOL_RTSP: version = "RTSP/1.0"; break;
    default: break;
  }
  bool whole = true;
  if (version) {
    char line[256];
    SafeSnprintf(line, sizeof(line), "%s %d %s\r\n", version, status, reason);
    whole &= AppendHead(line);
  }
  whole &= BuildHeaders() == 0;
  return whole ? 0 : -1;
}
