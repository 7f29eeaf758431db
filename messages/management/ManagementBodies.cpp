#include "messages/management/ManagementBodies.h"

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
