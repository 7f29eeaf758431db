#include "messages/management/ManagementBodies.h"

#include <cstring>
#include <vector>

#include "logging/LogPrint.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlHelper.h"

int EncodeXmlHelperBody(KGMMessage& message, XmlHelper& helper) {
  HTTPCommon& http = message.Http();
  // One byte more than a body may hold tells a whole document from a cut one.
  std::vector<char> text(kHttpBodyCapacity + 1);
  int length = helper.Save(text.data(), static_cast<uint32_t>(text.size()));
  if (length > kHttpBodyCapacity - 1) {
    QZ_LOG(LOG_WARNING, "operation %u: XML answer passes %d bytes; not sent", message.operation,
           kHttpBodyCapacity - 1);
    return -1;
  }
  std::memcpy(http.body, text.data(), static_cast<size_t>(length) + 1);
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
