#include "messaging/HTTPCommon.h"

#include <climits>
#include <cstring>

#include "QZ_API/QZ_Text.h"
#include "logging/LogPrint.h"

namespace {

const char* const kContentTypeTexts[] = {
    nullptr,        "text/xml",   "application/sdp",          "application/http",
    "text/html",    "application/octet-stream", "image/jpeg", "application/json",
};

bool IsTrimChar(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\b' || c == '\f';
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

bool EqualsNoCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return *a == *b;
}

// One header of the table: a text field (with its width) or a number.
struct HeaderEntry {
  const char* name;
  char* (*text)(HTTPCommon& h);
  int width;
  int32_t* (*number)(HTTPCommon& h);
};

#define EAS_TEXT_HEADER(wire, member) \
  {wire, [](HTTPCommon& h) -> char* { return h.member; }, int(sizeof(HTTPCommon::member)), nullptr}
#define EAS_NUMBER_HEADER(wire, member) \
  {wire, nullptr, 0, [](HTTPCommon& h) -> int32_t* { return &h.member; }}

// In the order the headers are written; Content-Length and Content-Type
// are handled apart (written first, parsed specially).
const HeaderEntry kHeaders[] = {
    EAS_TEXT_HEADER("From", from),
    EAS_TEXT_HEADER("To", to),
    EAS_TEXT_HEADER("Call-ID", callId),
    EAS_TEXT_HEADER("Contact", contact),
    EAS_TEXT_HEADER("CSeq", cseq),
    EAS_NUMBER_HEADER("Max-Forwards", maxForwards),
    EAS_TEXT_HEADER("Date", date),
    EAS_TEXT_HEADER("X-Client-Address", clientAddress),
    EAS_TEXT_HEADER("X-Transaction-ID", transactionId),
    EAS_TEXT_HEADER("Via", via),
    EAS_TEXT_HEADER("Server", server),
    EAS_TEXT_HEADER("Set-Cookie", setCookie),
    EAS_TEXT_HEADER("Cookie", cookie),
    EAS_TEXT_HEADER("Host", host),
    EAS_TEXT_HEADER("Accept", accept),
    EAS_TEXT_HEADER("User-Agent", userAgent),
    EAS_TEXT_HEADER("Accept-Encoding", acceptEncoding),
    EAS_TEXT_HEADER("Accept-Language", acceptLanguage),
    EAS_TEXT_HEADER("Allow", allow),
    EAS_TEXT_HEADER("Conference", conference),
    EAS_TEXT_HEADER("Connection", connection),
    EAS_TEXT_HEADER("Content-Base", contentBase),
    EAS_TEXT_HEADER("Content-Encoding", contentEncoding),
    EAS_TEXT_HEADER("Content-Language", contentLanguage),
    EAS_TEXT_HEADER("Range", range),
    EAS_TEXT_HEADER("RTP-Info", rtpInfo),
    EAS_TEXT_HEADER("Session", session),
    EAS_TEXT_HEADER("Timestamp", timestamp),
    EAS_TEXT_HEADER("Transport", transport),
    EAS_TEXT_HEADER("WWW-Authenticate", wwwAuthenticate),
    EAS_TEXT_HEADER("Scale", scale),
    EAS_TEXT_HEADER("Speed", speed),
    EAS_TEXT_HEADER("Unsupported", unsupported),
    EAS_TEXT_HEADER("Last-Modified", lastModified),
    EAS_TEXT_HEADER("Vary", vary),
    EAS_TEXT_HEADER("Expires", expires),
    EAS_NUMBER_HEADER("Bandwidth", bandwidth),
    EAS_NUMBER_HEADER("Blocksize", blocksize),
    EAS_TEXT_HEADER("Cache-Control", cacheControl),
    EAS_TEXT_HEADER("x-Accept-Retransmit", acceptRetransmit),
    EAS_TEXT_HEADER("x-Accept-Dynamic-Rate", acceptDynamicRate),
    EAS_TEXT_HEADER("x-Dynamic-Rate", dynamicRate),
    EAS_TEXT_HEADER("Public", publicMethods),
    EAS_NUMBER_HEADER("Token", token),
};

#undef EAS_TEXT_HEADER
#undef EAS_NUMBER_HEADER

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
  for (int i = 0; i + 4 <= length; ++i) {
    if (text[i] == '\r' && text[i + 1] == '\n' && text[i + 2] == '\r' && text[i + 3] == '\n') {
      return i == 0 ? -1 : i + 4;
    }
  }
  return -1;
}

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
      protocol(PROTOCOL_HTTP) {
  for (const HeaderEntry& e : kHeaders) {
    if (e.text) e.text(*this)[0] = '\0';
  }
  url[0] = '\0';
  contentTypeText[0] = '\0';
  std::memset(body, 0, sizeof(body));
  std::memset(head, 0, sizeof(head));
}

int HTTPCommon::ParseExtraHeader(const char* line) { return 0; }

int HTTPCommon::BuildExtraHeader(char* buffer, int capacity) { return 0; }

bool HTTPCommon::IsTableHeader(const char* name) {
  if (!name) return false;
  if (EqualsNoCase(name, "Content-Length") || EqualsNoCase(name, "Content-Type")) return true;
  for (const HeaderEntry& e : kHeaders) {
    if (EqualsNoCase(name, e.name)) return true;
  }
  return false;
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

  if (contentLength < 1) return headLength;
  int n = available - headLength;
  if (contentLength < n) n = contentLength;
  if (n < 0) n = 0;
  bodyLength = n < kHttpBodyCapacity ? n : kHttpBodyCapacity;
  std::memcpy(body, text + headLength, static_cast<size_t>(bodyLength));
  body[bodyLength] = '\0';
  return headLength + bodyLength;
}

void HTTPCommon::WalkHeaderLines(const char* headText, HeaderLineVisitor visit, void* context) {
  const char* end = std::strstr(headText, "\r\n\r\n");
  if (!end) end = headText + std::strlen(headText);
  const char* p = headText;
  for (;;) {
    const char* crlf = std::strstr(p, "\r\n");
    if (!crlf || crlf == end) break;
    char line[256];
    CopyToken(crlf + 2, '\r', line, sizeof(line));
    TrimText(line);

    char name[128] = "";
    char value[128] = "";
    if (char* colon = std::strchr(line, ':')) {
      size_t nameLength = static_cast<size_t>(colon - line);
      if (nameLength > sizeof(name) - 1) nameLength = sizeof(name) - 1;
      std::memcpy(name, line, nameLength);
      name[nameLength] = '\0';
      CopyCut(value, sizeof(value), colon + 1);
      TrimText(name);
      TrimText(value);
    }
    visit(line, name, value, context);
    p = crlf + 2;
  }
}

bool HTTPCommon::StoreHeader(const char* name, const char* value) {
  if (EqualsNoCase(name, "Content-Length")) {
    contentLength = StrToInt(value);
    return true;
  }
  if (EqualsNoCase(name, "Content-Type")) {
    contentType = CONTENT_TYPE_UNSET;
    for (int code = 1; code <= 7; ++code) {
      if (std::strcmp(value, kContentTypeTexts[code]) == 0) {
        contentType = code;
        break;
      }
    }
    CopyCut(contentTypeText, sizeof(contentTypeText), value);
    return true;
  }
  if (name[0] == '\0') return false;
  for (const HeaderEntry& e : kHeaders) {
    if (!EqualsNoCase(name, e.name)) continue;
    if (e.text) {
      CopyCut(e.text(*this), e.width, value);
    } else {
      *e.number(*this) = StrToInt(value);
    }
    return true;
  }
  return false;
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

HTTPRequest::HTTPRequest() { kind = 1; }

int HTTPRequest::ParseStartLine(const char* headText) {
  char line[256];
  CopyToken(headText, '\r', line, sizeof(line));
  TrimText(line);
  const MethodRow* found = nullptr;
  for (const MethodRow& row : kMethodMatch) {
    if (StartsWith(line, row.name)) {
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
