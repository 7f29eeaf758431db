#include "messaging/XmlCodec.h"

#include <cstdio>
#include <cstring>

#include <tinyxml.h>

#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"
#include "messaging/DocumentBody.h"
#include "messaging/KGMMessage.h"
#include "messaging/PrintToBuffer.h"
#include "messaging/TinyXmlParse.h"

TiXmlElement* XmlStartDocument(TiXmlDocument* document, const char* root) {
  document->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  auto* element = new TiXmlElement(root ? root : "body");
  document->LinkEndChild(element);
  return element;
}

TiXmlElement* XmlAddTextElement(TiXmlElement* parent, const char* name, const char* text) {
  auto* element = new TiXmlElement(name);
  element->LinkEndChild(new TiXmlText(text ? text : ""));
  parent->LinkEndChild(element);
  return element;
}

int XmlPrintToBody(HTTPCommon& http, const TiXmlDocument& document) {
  // Printed aside with the body's capacity, so a document that does not
  // fit leaves the body as it was.
  char printed[kHttpBodyCapacity];
  printed[0] = '\0';
  int position = 0;
  int r = PrintToBuffer(&document, printed, kHttpBodyCapacity, 0, &position);
  if (r < 0) {
    QZ_LOG(LOG_WARNING, "%s: XML document over %d characters (print result %d); not sent",
           MessageClassName(http).c_str(), kHttpBodyCapacity - 2, r);
    return -1;
  }
  return PlaceDocument(http, printed, std::strlen(printed), CONTENT_TYPE_XML);
}

int XmlFinish(HTTPCommon& http) { return http.Encode(); }

int XmlEncode(KGMMessage& message, const XmlSpec& spec) {
  TiXmlDocument document;
  TiXmlElement* root = XmlStartDocument(&document, spec.root);
  for (size_t i = 0; i < spec.count; ++i) {
    const CodecField& field = spec.fields[i];
    if (field.kind == FieldKind::Literal || (field.flags & kFieldDecodeOnly)) continue;
    char number[kFieldNumberTextSize];
    XmlAddTextElement(root, field.key, FieldValueText(message, field, number));
  }
  HTTPCommon& http = message.Http();
  if (XmlPrintToBody(http, document) < 0) return -1;
  return XmlFinish(http);
}

int XmlDecodeBody(HTTPCommon& http, const char* text, uint32_t length, XmlComplete complete,
                  TiXmlDocument* document, TiXmlElement** root, const char* rootName) {
  int r = http.Decode(text, length);
  if (r < 0) return kDecodeError;
  if (http.bodyLength < http.contentLength) {
    if (complete == XmlComplete::Strict) return kDecodeError;
    if (http.contentLength < kHttpBodyCapacity) return kDecodeIncomplete;
  }
  ParseXmlText(document, http.body);
  if (document->Error()) {
    std::printf("Error in %s: %s\n", document->Value(), document->ErrorDesc());
    std::fflush(stdout);
    return kDecodeError;
  }
  const char* name = rootName ? rootName : "body";
  TiXmlElement* found = nullptr;
  for (TiXmlNode* node = document->FirstChild(name); node && !found;
       node = node->NextSibling(name)) {
    found = node->ToElement();
  }
  if (!found) return kDecodeError;
  if (root) *root = found;
  return r;
}

int XmlReadFields(KGMMessage& message, const XmlSpec& spec, const TiXmlElement* root) {
  for (size_t i = 0; i < spec.count; ++i) {
    const CodecField& field = spec.fields[i];
    if (field.kind == FieldKind::Literal || (field.flags & kFieldEncodeOnly)) continue;
    const TiXmlElement* element = root->FirstChildElement(field.key);
    if (!element) {
      if (field.flags & kFieldRequired) return kDecodeError;
      continue;
    }
    if (const TiXmlNode* child = element->FirstChild()) StoreFieldValue(message, field, child->Value());
  }
  return 0;
}

int XmlDecode(KGMMessage& message, const XmlSpec& spec, const char* text, uint32_t length) {
  return GuardedDecode("XmlDecode", [&] {
    TiXmlDocument document;
    TiXmlElement* root = nullptr;
    int r = XmlDecodeBody(message.Http(), text, length, spec.complete, &document, &root,
                          spec.root);
    if (r < 0) return r;
    if (XmlReadFields(message, spec, root) < 0) return kDecodeError;
    return r;
  });
}
