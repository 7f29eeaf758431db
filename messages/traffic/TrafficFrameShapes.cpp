#include "messages/traffic/TrafficFrameShapes.h"

#include <cstring>

#include "messaging/XmlHelper.h"

int EncodeXmlHelperAnswer(KGMMessage& message, XmlHelper& document) {
  char text[kHttpBodyCapacity];
  const int n = document.SaveWhole(text, sizeof(text));
  if (n < 0) return -1;
  HTTPCommon& http = message.Http();
  std::memcpy(http.body, text, static_cast<size_t>(n) + 1);
  http.contentLength = n;
  http.contentType = CONTENT_TYPE_XML;
  return http.Encode();
}
