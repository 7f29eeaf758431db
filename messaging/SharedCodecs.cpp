#include "messaging/SharedCodecs.h"

#include <cstring>

#include <tinyxml.h>

#include "QZ_API/QZ_Text.h"
#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

namespace {

// Builds <body><name>text</name></body>, prints it into the body and
// finishes the text.
int EncodeOneElement(KGMMessage& message, const char* name, const char* text) {
  TiXmlDocument document;
  XmlAddTextElement(XmlStartDocument(&document), name, text);
  HTTPCommon& http = message.Http();
  if (XmlPrintToBody(http, document) < 0) return -1;
  return XmlFinish(http);
}

int EncodeOneNumber(KGMMessage& message, const char* name, uint32_t value) {
  char text[64];
  SafeSnprintf(text, sizeof(text), "%u", value);
  return EncodeOneElement(message, name, text);
}

// Reads the first child element `name` of `root` into the value at
// `address`: -1 when it is missing and required; an element without a
// child leaves the value.
int ReadElement(const TiXmlElement* root, const char* name, bool required, void* address,
                FieldKind kind, uint32_t width) {
  const TiXmlElement* element = root->FirstChildElement(name);
  if (!element) return required ? kDecodeError : 0;
  if (const TiXmlNode* child = element->FirstChild()) {
    StoreValueAt(address, kind, width, 0, child->Value());
  }
  return 0;
}

// Decodes one element under "body" into the value at `address`.
int DecodeOneElement(KGMMessage& message, const char* text, uint32_t length,
                     XmlComplete complete, const char* name, bool required, void* address,
                     FieldKind kind, uint32_t width) {
  TiXmlDocument document;
  TiXmlElement* root = nullptr;
  int r = XmlDecodeBody(message.Http(), text, length, complete, &document, &root);
  if (r < 0) return r;
  if (ReadElement(root, name, required, address, kind, width) < 0) return kDecodeError;
  return r;
}

int CheckHttp(KGMMessage& message, const char* text, uint32_t length, bool requireBody) {
  HTTPCommon& http = message.Http();
  int r = http.Decode(text, length);
  if (r < 0) return kDecodeError;
  if (requireBody && http.bodyLength < http.contentLength) return kDecodeError;
  return r;
}

struct OneKey {
  const char* key;
  uint32_t* out;
};

void StoreOneKey(const char* key, const char* value, void* context) {
  auto* c = static_cast<OneKey*>(context);
  if (std::strcmp(key, c->key) == 0) *c->out = QZ_StrToUL32(value, nullptr, 10);
}

int DecodeOneKeyForm(KGMMessage& message, const char* text, uint32_t length, const char* key,
                     uint32_t& out) {
  int r = CheckHttp(message, text, length, true);
  if (r < 0) return r;
  OneKey context{key, &out};
  FormWalk(message.Http().body, 128, &StoreOneKey, &context);
  return r;
}

int EncodeOnePair(KGMMessageRequest& message, const char* key, uint32_t value) {
  BuildOperationUrl(message);
  FormAppendPair(message.body, 128, "%s=%u", key, value);
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  message.contentLength = static_cast<int32_t>(std::strlen(message.body));
  return message.HTTPCommon::Encode();
}

}  // namespace

int EncodeFinishOnly(KGMMessage& message) { return message.Http().Encode(); }

int EncodeXmlBody(KGMMessage& message) {
  message.Http().contentType = CONTENT_TYPE_XML;
  return message.Http().Encode();
}

int EncodeOperationUrl(KGMMessageRequest& message) {
  BuildOperationUrl(message);
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  return message.HTTPCommon::Encode();
}

int EncodeOperationUrlOnly(KGMMessageRequest& message) {
  BuildOperationUrl(message);
  return message.HTTPCommon::Encode();
}

int EncodeEmptyBody(KGMMessageRequest& message) {
  std::memset(message.body, 0, sizeof(message.body));
  BuildOperationUrl(message);
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  message.contentLength = 0;
  return message.HTTPCommon::Encode();
}

int EncodeIdParam(KGMMessageRequest& message, const char* idText) {
  BuildOperationUrl(message);
  FormAppendPair(message.body, 128, "%s=%s", "id", idText ? idText : "");
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  message.contentLength = static_cast<int32_t>(std::strlen(message.body));
  return message.HTTPCommon::Encode();
}

int EncodeXmlOperationUrl(KGMMessageRequest& message) {
  BuildOperationUrl(message);
  message.contentType = CONTENT_TYPE_XML;
  return message.HTTPCommon::Encode();
}

int EncodeSessionParam(KGMMessageRequest& message, uint32_t session) {
  return EncodeOnePair(message, "session", session);
}

int EncodeNumericIdParam(KGMMessageRequest& message, uint32_t id) {
  return EncodeOnePair(message, "id", id);
}

int EncodeXmlUselessResponse(KGMMessage& message) {
  return EncodeOneElement(message, "useless", message.useless);
}

int EncodeXmlResultResponse(KGMMessage& message, uint32_t result) {
  return EncodeOneNumber(message, "result", result);
}

int EncodeXmlSessionResponse(KGMMessage& message, uint32_t session) {
  return EncodeOneNumber(message, "session", session);
}

int EncodeXmlTimeResponse(KGMMessage& message, uint32_t time) {
  return EncodeOneNumber(message, "time", time);
}

int EncodeXmlDayResponse(KGMMessage& message, const char* day) {
  return EncodeOneElement(message, "day", day ? day : "");
}

int DecodeCheckLength(KGMMessage& message, const char* text, uint32_t length) {
  HTTPCommon& http = message.Http();
  int r = http.Decode(text, length);
  if (r < 0) return kDecodeError;
  if (http.contentLength >= kHttpBodyCapacity) return r;
  if (http.bodyLength < http.contentLength) return kDecodeIncomplete;
  return r;
}

int DecodeRequireBody(KGMMessage& message, const char* text, uint32_t length) {
  return CheckHttp(message, text, length, true);
}

int DecodeCheckLengthStrict(KGMMessage& message, const char* text, uint32_t length) {
  HTTPCommon& http = message.Http();
  int r = http.Decode(text, length);
  if (r < 0) return kDecodeError;
  if (http.contentLength < kHttpBodyCapacity && http.bodyLength < http.contentLength) {
    return kDecodeError;
  }
  return r;
}

int DecodeUnknownPacket(KGMMessage& message, const char* text, uint32_t length) {
  // The decode is bounded by `length`, so no terminator needs writing into
  // the caller's buffer.
  return DecodeCheckLength(message, text, length);
}

int DecodeWebResult(KGMMessage& message, const char* text, uint32_t length, char (&result)[16]) {
  int r = CheckHttp(message, text, length, true);
  if (r < 0) return r;
  std::memset(result, 0, sizeof(result));
  SafeSnprintf(result, sizeof(result), "%s", message.Http().body);
  return r;
}

int DecodeXmlEmptyResponse(KGMMessage& message, const char* text, uint32_t length) {
  return DecodeOneElement(message, text, length, XmlComplete::Strict, "useless", true,
                          message.useless, FieldKind::Text, sizeof(message.useless));
}

int DecodeXmlUselessResponse(KGMMessage& message, const char* text, uint32_t length) {
  return DecodeOneElement(message, text, length, XmlComplete::Lenient, "useless", true,
                          message.useless, FieldKind::Text, sizeof(message.useless));
}

int DecodeXmlSessionResponse(KGMMessage& message, const char* text, uint32_t length,
                             uint32_t& session) {
  return DecodeOneElement(message, text, length, XmlComplete::Strict, "session", true, &session,
                          FieldKind::U32, 0);
}

int DecodeXmlDayResponse(KGMMessage& message, const char* text, uint32_t length,
                         char (&day)[128]) {
  return DecodeOneElement(message, text, length, XmlComplete::Strict, "day", false, day,
                          FieldKind::Text, sizeof(day));
}

int DecodeXmlPtzResponse(KGMMessage& message, const char* text, uint32_t length,
                         char (&clientName)[64], uint8_t& level) {
  TiXmlDocument document;
  TiXmlElement* root = nullptr;
  int r = XmlDecodeBody(message.Http(), text, length, XmlComplete::Strict, &document, &root);
  if (r < 0) return r;
  ReadElement(root, "clientname", false, clientName, FieldKind::Text, sizeof(clientName));
  ReadElement(root, "level", false, &level, FieldKind::U8, 0);
  if (ReadElement(root, "useless", true, message.useless, FieldKind::Text,
                  sizeof(message.useless)) < 0) {
    return kDecodeError;
  }
  return r;
}

int DecodeNumericIdParam(KGMMessage& message, const char* text, uint32_t length, uint32_t& id) {
  return DecodeOneKeyForm(message, text, length, "id", id);
}

int DecodeServerListType(KGMMessage& message, const char* text, uint32_t length,
                         uint32_t& type) {
  return DecodeOneKeyForm(message, text, length, "type", type);
}

int DecodeSingleKey(KGMMessage& message, const char* text, uint32_t length, const char* key,
                    char (&value)[64], bool* found) {
  int r = CheckHttp(message, text, length, true);
  if (r < 0) return r;
  const char* body = message.Http().body;
  if (!key || !std::strstr(body, key)) return r;
  const char* eq = std::strchr(body, '=');
  SafeSnprintf(value, sizeof(value), "%s", eq ? eq + 1 : "");
  TrimText(value);
  if (found) *found = true;
  return r;
}

int DecodeUselessParam(KGMMessage& message, const char* text, uint32_t length) {
  char value[64];
  bool found = false;
  int r = DecodeSingleKey(message, text, length, "useless", value, &found);
  if (r >= 0 && found) SafeSnprintf(message.useless, sizeof(message.useless), "%s", value);
  return r;
}
