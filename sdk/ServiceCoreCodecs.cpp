#include "sdk/ServiceCoreCodecs.h"

#include <tinyxml.h>

#include <cstring>

#include "QZ_API/QZ_Text.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

int EncodeOperationUrlBody(KGMMessageRequest& message) {
  BuildOperationUrl(message);
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  message.body[kHttpBodyCapacity] = '\0';
  message.contentLength = static_cast<int32_t>(std::strlen(message.body));
  return message.HTTPCommon::Encode();
}

int DecodeXmlResultResponse(KGMMessage& message, const char* text, uint32_t length,
                            uint32_t& result) {
  TiXmlDocument document;
  TiXmlElement* root = nullptr;
  int r = XmlDecodeBody(message.Http(), text, length, XmlComplete::Strict, &document, &root);
  if (r < 0) return -1;
  const TiXmlElement* element = root->FirstChildElement("result");
  if (element == nullptr) return -1;
  const TiXmlNode* child = element->FirstChild();
  if (child != nullptr && child->Value() != nullptr) result = QZ_StrToUL32(child->Value());
  return r;
}
