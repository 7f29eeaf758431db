#include "messaging/FormCodec.h"

#include <cstdarg>
#include <cstring>

#include "QZ_API/QZ_Text.h"
#include "messaging/KGMMessage.h"
#include "messaging/OperationTable.h"

namespace {

// Pair and token buffers live on the stack; no class needs more than the
// body itself.
constexpr int kMaxScratch = kHttpBodyCapacity;

int ClampScratch(int size) {
  if (size < 2) return 2;
  return size > kMaxScratch ? kMaxScratch : size;
}

bool IsTrimChar(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\b' || c == '\f';
}

// Trims `text` in place: the end first, then the start.
char* TrimInPlace(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && IsTrimChar(text[n - 1])) --n;
  text[n] = '\0';
  while (*text && IsTrimChar(*text)) ++text;
  return text;
}

void AppendField(KGMMessage& message, const CodecField& field, char* body, int pairSize) {
  if (field.flags & kFieldDecodeOnly) return;
  if (field.kind == FieldKind::Literal) {
    FormAppend(body, field.key);
    return;
  }
  char value[64];
  const char* text = FieldText(message, field);
  if (!text) {
    FormatFieldValue(message, field, value, sizeof(value));
    text = value;
  }
  if (field.flags & kFieldDirect) {
    FormAppend(body, text);
    return;
  }
  bool noAmp = (field.flags & (kFieldLast | kFieldOptionalPair)) != 0;
  if (field.flags & kFieldOptionalPair) {
    if (text[0] == '\0') return;
    FormAppend(body, "&");
  }
  FormAppendPair(body, pairSize, "%s=%s%s", field.key, text, noAmp ? "" : "&");
}

struct DecodeContext {
  KGMMessage* message;
  const FormSpec* spec;
};

void StoreToken(const char* key, const char* value, void* context) {
  auto* c = static_cast<DecodeContext*>(context);
  for (size_t i = 0; i < c->spec->count; ++i) {
    const CodecField& field = c->spec->fields[i];
    if (field.kind == FieldKind::Literal || (field.flags & kFieldEncodeOnly)) continue;
    if (std::strcmp(field.key, key) != 0) continue;
    StoreFieldValue(*c->message, field, value);
    return;
  }
}

}  // namespace

bool FormAppend(char* body, const char* piece) {
  if (!body || !piece) return false;
  size_t len = strnlen(body, kFormBodyLimit + 1);
  if (len >= static_cast<size_t>(kFormBodyLimit)) return *piece == '\0';
  size_t room = static_cast<size_t>(kFormBodyLimit) - len;
  size_t n = std::strlen(piece);
  bool whole = n <= room;
  if (!whole) n = room;
  std::memcpy(body + len, piece, n);
  body[len + n] = '\0';
  return whole;
}

bool FormAppendPair(char* body, int pairBufferSize, const char* format, ...) {
  char scratch[kMaxScratch];
  int size = ClampScratch(pairBufferSize);
  va_list ap;
  va_start(ap, format);
  SafeVsnprintf(scratch, size, format, ap);
  va_end(ap);
  return FormAppend(body, scratch);
}

void BuildOperationUrl(KGMMessageRequest& message, bool query) {
  char name[32];
  FindOperationName(message.operation, name);
  SafeSnprintf(message.url, sizeof(message.url), query ? "http://%s:%d/%s?" : "http://%s:%d/%s",
               message.host, static_cast<int>(message.port), name);
}

void FormEncodeBody(KGMMessage& message, const FormSpec& spec) {
  HTTPCommon& http = message.Http();
  if (spec.clearBody) std::memset(http.body, 0, sizeof(http.body));
  int pairSize = ClampScratch(spec.pairBufferSize);
  for (size_t i = 0; i < spec.count; ++i) AppendField(message, spec.fields[i], http.body, pairSize);
}

int FormEncode(KGMMessageRequest& message, const FormSpec& spec) {
  FormEncodeBody(message, spec);
  switch (spec.url) {
    case FormUrl::Operation: BuildOperationUrl(message, false); break;
    case FormUrl::OperationQuery: BuildOperationUrl(message, true); break;
    case FormUrl::HostPath:
      SafeSnprintf(message.url, sizeof(message.url), "http://%s%s", message.host,
                   spec.path ? spec.path : "");
      break;
    case FormUrl::None: break;
  }
  message.contentType = spec.contentType;
  if (spec.contentTypeText) {
    SafeSnprintf(message.contentTypeText, sizeof(message.contentTypeText), "%s",
                 spec.contentTypeText);
  }
  message.contentLength = static_cast<int32_t>(std::strlen(message.body));
  return message.HTTPCommon::Encode();
}

void FormWalk(const char* body, int tokenBufferSize, FormTokenVisitor visit, void* context) {
  if (!body || !visit) return;
  char token[kMaxScratch];
  size_t limit = static_cast<size_t>(ClampScratch(tokenBufferSize) - 1);
  const char* p = body;
  bool last = false;
  while (!last) {
    const char* amp = std::strchr(p, '&');
    size_t n;
    if (amp && amp > p) {
      n = static_cast<size_t>(amp - p);
    } else {
      n = std::strlen(p);
      last = true;
    }
    size_t keep = n < limit ? n : limit;
    std::memcpy(token, p, keep);
    token[keep] = '\0';
    p += n + (last ? 0 : 1);

    char* eq = std::strchr(token, '=');
    if (!eq) continue;
    *eq = '\0';
    char* key = TrimInPlace(token);
    char* value = TrimInPlace(eq + 1);
    visit(key, value, context);
  }
}

void FormDecodeBody(KGMMessage& message, const FormSpec& spec, const char* body) {
  DecodeContext context{&message, &spec};
  FormWalk(body, spec.tokenBufferSize, &StoreToken, &context);
}

int FormDecode(KGMMessage& message, const FormSpec& spec, const char* text, uint32_t length) {
  HTTPCommon& http = message.Http();
  int r = http.Decode(text, length);
  if (r < 0 || http.bodyLength < http.contentLength) return kDecodeError;
  FormDecodeBody(message, spec, http.body);
  return r;
}
