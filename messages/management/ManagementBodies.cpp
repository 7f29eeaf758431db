#include "messages/management/ManagementBodies.h"

#include <cstring>

#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlHelper.h"

int EncodeXmlHelperBody(KGMMessage& message, XmlHelper& helper) {
  HTTPCommon& http = message.Http();
  const int length = helper.SaveWhole(http.body, kHttpBodyCapacity);
  if (length < 0) return -1;  // logged by SaveWhole
  http.contentLength = length;
  http.contentType = CONTENT_TYPE_XML;
  return http.Encode();
}

int EncodeFormAnswer(KGMMessage& message, const FormSpec& spec) {
  if (!FormEncodeBody(message, spec)) return -1;
  HTTPCommon& http = message.Http();
  http.contentType = CONTENT_TYPE_OCTET_STREAM;
  http.contentLength = static_cast<int32_t>(std::strlen(http.body));
  return http.Encode();
}
