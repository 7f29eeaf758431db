#include "messaging/SharedCodecs.h"

#include <cstring>
#include <string>

#include <tinyxml.h>

#include "QZ_API/QZ_Text.h"
#include "messaging/CodecField.h"
#include "messaging/DecodeGuard.h"
#include "messaging/DocumentBody.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/KeyValueXml.h"
#include "messaging/NumberText.h"
#include "messaging/UrlHelper.h"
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
  return GuardedDecode(name, [&] {
    TiXmlDocument document;
    TiXmlElement* root = nullptr;
    int r = XmlDecodeBody(message.Http(), text, length, complete, &document, &root);
    if (r < 0) return r;
    if (ReadElement(root, name, required, address, kind, width) < 0) return kDecodeError;
    return r;
  });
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
  if (std::strcmp(key, c->key) == 0) *c->out = ReadUnsigned32(value);
}

int DecodeOneKeyForm(KGMMessage& message, const char* text, uint32_t length, const char* key,
                     uint32_t& out) {
  return GuardedDecode(key, [&] {
    int r = CheckHttp(message, text, length, true);
    if (r < 0) return r;
    OneKey context{key, &out};
    FormWalk(message.Http().body, 128, &StoreOneKey, &context);
    return r;
  });
}

int EncodeOnePair(KGMMessageRequest& message, const char* key, uint32_t value) {
  if (!BuildOperationUrl(message)) return -1;
  FormAppendPair(FormBeginPairs(message), 128, "%s=%u", key, value);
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
  if (!BuildOperationUrl(message)) return -1;
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  return message.HTTPCommon::Encode();
}

int EncodeOperationUrlOnly(KGMMessageRequest& message) {
  if (!BuildOperationUrl(message)) return -1;
  return message.HTTPCommon::Encode();
}

int EncodeEmptyBody(KGMMessageRequest& message) {
  if (!BuildOperationUrl(message)) return -1;
  std::memset(message.body, 0, sizeof(message.body));
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  message.contentLength = 0;
  return message.HTTPCommon::Encode();
}

int EncodeIdParam(KGMMessageRequest& message, const char* idText) {
  if (!FormTextIsSafe("id", idText)) return -1;
  if (!BuildOperationUrl(message)) return -1;
  FormAppendPair(FormBeginPairs(message), 128, "%s=%s", "id", idText ? idText : "");
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  message.contentLength = static_cast<int32_t>(std::strlen(message.body));
  return message.HTTPCommon::Encode();
}

int EncodeXmlOperationUrl(KGMMessageRequest& message) {
  if (!BuildOperationUrl(message)) return -1;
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

// ---- Bodies shared across the catalogue families ----------------------------

namespace {

int FinishForm(KGMMessageRequest& message) {
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  message.contentLength = static_cast<int32_t>(std::strlen(message.body));
  return message.HTTPCommon::Encode();
}

// Builds <body> with the named children (texts as given) and finishes it.
struct XmlChild {
  const char* name;
  const char* text;
};
template <size_t N>
int EncodeElements(KGMMessage& message, const XmlChild (&children)[N]) {
  TiXmlDocument document;
  TiXmlElement* root = XmlStartDocument(&document);
  for (const XmlChild& child : children) XmlAddTextElement(root, child.name, child.text);
  HTTPCommon& http = message.Http();
  if (XmlPrintToBody(http, document) < 0) return -1;
  return XmlFinish(http);
}

// A form walk that stores the keys of a small table into typed places.
struct KeyTarget {
  const char* key;
  void* address;
  FieldKind kind;
  uint32_t width;
};
struct KeyTargets {
  const KeyTarget* targets;
  size_t count;
};

void StoreKeyTargets(const char* key, const char* value, void* context) {
  const auto* c = static_cast<const KeyTargets*>(context);
  for (size_t i = 0; i < c->count; ++i) {
    if (std::strcmp(key, c->targets[i].key) == 0) {
      StoreValueAt(c->targets[i].address, c->targets[i].kind, c->targets[i].width, 0, value);
      return;
    }
  }
}

template <size_t N>
int DecodeFormKeys(KGMMessage& message, const char* text, uint32_t length, int tokenBufferSize,
                   const KeyTarget (&targets)[N]) {
  return GuardedDecode(targets[0].key, [&] {
    int r = CheckHttp(message, text, length, true);
    if (r < 0) return r;
    KeyTargets context{targets, N};
    FormWalk(message.Http().body, tokenBufferSize, &StoreKeyTargets, &context);
    return r;
  });
}

// One required unsigned element under "body".
int DecodeRequiredNumber(KGMMessage& message, const char* text, uint32_t length,
                         const char* name, uint32_t& out) {
  return DecodeOneElement(message, text, length, XmlComplete::Strict, name, true, &out,
                          FieldKind::U32, 0);
}

template <typename Level>
int DecodeClientLevelBody(KGMMessage& message, const char* text, uint32_t length,
                          XmlComplete complete, char (&clientName)[64], Level& level) {
  TiXmlDocument document;
  TiXmlElement* root = nullptr;
  int r = XmlDecodeBody(message.Http(), text, length, complete, &document, &root);
  if (r < 0) return r;
  ReadElement(root, "clientname", false, clientName, FieldKind::Text, sizeof(clientName));
  ReadElement(root, "level", false, &level, sizeof(Level) == 1 ? FieldKind::U8 : FieldKind::U32,
              0);
  if (ReadElement(root, "useless", true, message.useless, FieldKind::Text,
                  sizeof(message.useless)) < 0) {
    return kDecodeError;
  }
  return r;
}

template <typename Level>
int DecodeClientLevel(KGMMessage& message, const char* text, uint32_t length,
                      XmlComplete complete, char (&clientName)[64], Level& level) {
  return GuardedDecode("DecodeXmlPtzResponse", [&] {
    return DecodeClientLevelBody(message, text, length, complete, clientName, level);
  });
}

int EncodeKeyValueDocument(KGMMessage& message, const KeyValueXml& document) {
  HTTPCommon& http = message.Http();
  if (!document.rootName.empty()) {
    if (PlaceDocument(http, document.Text(), CONTENT_TYPE_XML) < 0) return -1;
  } else {
    // No document: the body the sender left goes as it is.
    http.contentType = CONTENT_TYPE_XML;
    http.contentLength = static_cast<int32_t>(strnlen(http.body, kDocumentLimit));
  }
  return http.Encode();
}

int DecodeKeyValueDocument(KGMMessage& message, const char* text, uint32_t length,
                           bool lenient, KeyValueXml& document) {
  HTTPCommon& http = message.Http();
  int r = http.Decode(text, length);
  if (r < 0) return kDecodeError;
  if (http.bodyLength < http.contentLength) {
    if (!lenient) return kDecodeError;
    if (http.contentLength < kHttpBodyCapacity) return kDecodeIncomplete;
  }
  document.Parse(http.body);
  return r;
}

}  // namespace

int EncodeUrlOnlyRequest(KGMMessageRequest& message) {
  if (!BuildOperationUrl(message)) return -1;
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  message.body[kHttpBodyCapacity] = '\0';
  message.contentLength = static_cast<int32_t>(std::strlen(message.body));
  return message.HTTPCommon::Encode();
}

int EncodeUselessParam(KGMMessageRequest& message) {
  if (!FormTextIsSafe("useless", message.useless)) return -1;
  if (!BuildOperationUrl(message)) return -1;
  SafeSnprintf(message.body, kHttpBodyCapacity, "%s=%s", "useless", message.useless);
  message.formStart = 0;
  return FinishForm(message);
}

int EncodeSessionUselessParam(KGMMessageRequest& message, uint32_t session) {
  if (!FormTextIsSafe("useless", message.useless)) return -1;
  if (!BuildOperationUrl(message)) return -1;
  FormAppendPair(FormBeginPairs(message), 128, "%s=%u&", "session", session);
  FormAppendPair(message.body, 128, "%s=%s", "useless", message.useless);
  return FinishForm(message);
}

int EncodeServerListType(KGMMessageRequest& message, uint32_t type) {
  return EncodeOnePair(message, "type", type);
}

int EncodeQuerySessionRequest(KGMMessageRequest& message, int32_t querySession) {
  if (!BuildOperationUrl(message)) return -1;
  std::memset(message.body, 0, sizeof(message.body));
  message.formStart = 0;
  SafeSnprintf(message.body, kHttpBodyCapacity, "%s=%d", "querySession", querySession);
  return FinishForm(message);
}

int EncodeQueryPointParams(KGMMessageRequest& message, uint32_t clientid,
                           const char (&cameraid)[64], uint32_t channelno,
                           const char (&devid)[64]) {
  if (!FormTextIsSafe("cameraid", cameraid) || !FormTextIsSafe("devid", devid)) return -1;
  if (!BuildOperationUrl(message)) return -1;
  FormAppendPair(FormBeginPairs(message), 256, "%s=%u&", "clientid", clientid);
  FormAppendPair(message.body, 256, "%s=%u&", "channelno", channelno);
  FormAppendPair(message.body, 256, "%s=%s&", "cameraid", cameraid);
  FormAppendPair(message.body, 256, "%s=%s", "devid", devid);
  return FinishForm(message);
}

int FinishOctetStreamBody(KGMMessage& message) {
  message.Http().contentType = CONTENT_TYPE_OCTET_STREAM;
  return message.Http().Encode();
}

int FinishJsonBody(KGMMessage& message) {
  message.Http().contentType = CONTENT_TYPE_JSON;
  return message.Http().Encode();
}

int EncodeXmlStatusResponse(KGMMessage& message, uint32_t status) {
  return EncodeOneNumber(message, "status", status);
}

int EncodeXmlClientLevelResponse(KGMMessage& message, const char* clientName, uint32_t level) {
  char levelText[64];
  SafeSnprintf(levelText, sizeof(levelText), "%u", level);
  const XmlChild children[] = {
      {"clientname", clientName ? clientName : ""},
      {"level", levelText},
      {"useless", message.useless},
  };
  return EncodeElements(message, children);
}

int EncodeXmlPlaybackResponse(KGMMessage& message, const char* url, uint32_t session,
                              uint8_t prot, uint32_t token) {
  char sessionText[64], protText[64], tokenText[64];
  SafeSnprintf(sessionText, sizeof(sessionText), "%u", session);
  SafeSnprintf(protText, sizeof(protText), "%u", unsigned(prot));
  SafeSnprintf(tokenText, sizeof(tokenText), "%u", token);
  const XmlChild children[] = {
      {"session", sessionText},
      {"prot", protText},
      {"url", url ? url : ""},
      {"token", tokenText},
  };
  return EncodeElements(message, children);
}

int EncodeKeyValueXmlBody(KGMMessageRequest& message, const KeyValueXml& document) {
  if (!BuildOperationUrl(message)) return -1;
  return EncodeKeyValueDocument(message, document);
}

int EncodeKeyValueXmlResponse(KGMMessage& message, const KeyValueXml& document) {
  return EncodeKeyValueDocument(message, document);
}

int DecodeXmlPtzResponse(KGMMessage& message, const char* text, uint32_t length,
                         char (&clientName)[64], uint8_t& level, XmlComplete complete) {
  return DecodeClientLevel(message, text, length, complete, clientName, level);
}

int DecodeXmlPtzResponse(KGMMessage& message, const char* text, uint32_t length,
                         char (&clientName)[64], uint32_t& level, XmlComplete complete) {
  return DecodeClientLevel(message, text, length, complete, clientName, level);
}

int DecodeXmlEmptyBody(KGMMessage& message, const char* text, uint32_t length) {
  return DecodeOneElement(message, text, length, XmlComplete::Strict, "useless", false,
                          message.useless, FieldKind::Text, sizeof(message.useless));
}

int DecodeXmlStatusResponse(KGMMessage& message, const char* text, uint32_t length,
                            uint32_t& status) {
  return DecodeRequiredNumber(message, text, length, "status", status);
}

int DecodeXmlTimeResponse(KGMMessage& message, const char* text, uint32_t length,
                          uint32_t& time) {
  return DecodeRequiredNumber(message, text, length, "time", time);
}

int DecodeXmlResultResponse(KGMMessage& message, const char* text, uint32_t length,
                            uint32_t& result) {
  return DecodeRequiredNumber(message, text, length, "result", result);
}

int DecodeXmlPlaybackResponse(KGMMessage& message, const char* text, uint32_t length,
                              char (&url)[1024], uint32_t& session, uint8_t& prot,
                              uint32_t& token) {
  return GuardedDecode("DecodeXmlPlaybackResponse", [&] {
    TiXmlDocument document;
    TiXmlElement* root = nullptr;
    int r = XmlDecodeBody(message.Http(), text, length, XmlComplete::Strict, &document, &root);
    if (r < 0) return r;
    if (ReadElement(root, "token", true, &token, FieldKind::U32, 0) < 0 ||
        ReadElement(root, "url", true, url, FieldKind::Text, sizeof(url)) < 0 ||
        ReadElement(root, "prot", true, &prot, FieldKind::U8, 0) < 0 ||
        ReadElement(root, "session", true, &session, FieldKind::U32, 0) < 0) {
      return kDecodeError;
    }
    return r;
  });
}

int DecodeKeyValueXmlBody(KGMMessage& message, const char* text, uint32_t length,
                          KeyValueXml& document) {
  return GuardedDecode("DecodeKeyValueXmlBody", [&] {
    return DecodeKeyValueDocument(message, text, length, false, document);
  });
}

int DecodeKeyValueXmlResponse(KGMMessage& message, const char* text, uint32_t length,
                              KeyValueXml& document) {
  return GuardedDecode("DecodeKeyValueXmlResponse", [&] {
    return DecodeKeyValueDocument(message, text, length, true, document);
  });
}

int DecodeSessionField(KGMMessage& message, const char* text, uint32_t length,
                       uint32_t& session) {
  return DecodeOneKeyForm(message, text, length, "session", session);
}

int DecodeSessionParam(KGMMessage& message, const char* text, uint32_t length,
                       uint32_t& session) {
  const KeyTarget targets[] = {
      {"session", &session, FieldKind::U32, 0},
      {"useless", message.useless, FieldKind::Text, sizeof(message.useless)},
  };
  return DecodeFormKeys(message, text, length, 128, targets);
}

int DecodeIdTextField64(KGMMessage& message, const char* text, uint32_t length,
                        char (&id)[64]) {
  const KeyTarget targets[] = {{"id", id, FieldKind::Text, sizeof(id)}};
  return DecodeFormKeys(message, text, length, 128, targets);
}

int DecodeIdTextField(KGMMessage& message, const char* text, uint32_t length,
                      char (&id)[128]) {
  const KeyTarget targets[] = {{"id", id, FieldKind::Text, sizeof(id)}};
  return DecodeFormKeys(message, text, length, 128, targets);
}

int DecodeQuerySessionParam(KGMMessage& message, const char* text, uint32_t length,
                            int32_t& querySession) {
  return GuardedDecode("DecodeQuerySessionParam", [&] {
    int r = CheckHttp(message, text, length, true);
    if (r < 0) return r;
    UrlHelper form;
    form.Parse(message.Http().body);
    querySession = form.GetInt("querySession");
    return r;
  });
}

int DecodeQueryPointParams(KGMMessage& message, const char* text, uint32_t length,
                           uint32_t& clientid, char (&cameraid)[64], uint32_t& channelno,
                           char (&devid)[64]) {
  const KeyTarget targets[] = {
      {"clientid", &clientid, FieldKind::U32, 0},
      {"channelno", &channelno, FieldKind::U32, 0},
      {"cameraid", cameraid, FieldKind::Text, sizeof(cameraid)},
      {"devid", devid, FieldKind::Text, sizeof(devid)},
  };
  return DecodeFormKeys(message, text, length, 512, targets);
}
