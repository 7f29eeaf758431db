#include "messaging/KGMLargeMessage.h"

#include <cstring>

#include "logging/LogPrint.h"
#include "messaging/FormCodec.h"
#include "messaging/SharedCodecs.h"

namespace {

// Puts a large body where the message layer sends it from, or tells that
// it is nowhere. `length` is the Content-Length about to be encoded.
bool PlaceBody(KGMMessage& message, const DataBlock& block, int32_t length) {
  HTTPCommon& http = message.Http();
  if (length < 1) return true;
  const bool external =
      message.externalBody && message.externalBodyLength == static_cast<uint32_t>(length);
  if (length >= kHttpBodyCapacity) {
    if (external) return true;
    if (block.bodyData && block.bodyLength == static_cast<uint32_t>(length)) {
      return message.SetExternalBody(block.bodyData, block.bodyLength);
    }
    return false;
  }
  if (block.bodyData && block.bodyLength == static_cast<uint32_t>(length)) {
    std::memcpy(http.body, block.bodyData, block.bodyLength);
    http.body[block.bodyLength] = '\0';
    return true;
  }
  // A short body given by SetExternalBody alone goes out behind the head.
  return external || std::strlen(http.body) >= static_cast<size_t>(length);
}

}  // namespace

bool LargeBodyIsInPlace(KGMMessage& message) {
  const HTTPCommon& http = message.Http();
  if (http.contentLength < kHttpBodyCapacity) return true;
  return message.externalBody != nullptr &&
         message.externalBodyLength == static_cast<uint32_t>(http.contentLength);
}

int KGMLargeMessageRequest::Encode() {
  if (!BuildOperationUrl(*this)) return -1;
  // A body given by SetExternalBody alone is the body the head announces.
  const uint32_t bodyLength = (ownedBuffers.bodyLength == 0 && externalBody)
                                  ? externalBodyLength
                                  : ownedBuffers.bodyLength;
  contentLength = static_cast<int32_t>(bodyLength);
  if (bodyLength > static_cast<uint32_t>(INT32_MAX)) contentLength = -1;
  contentType = CONTENT_TYPE_OCTET_STREAM;
  if (contentLength < 0 || !PlaceBody(*this, ownedBuffers, contentLength)) {
    QZ_LOG(LOG_WARNING, "large request of operation %u: body of %u bytes is not in place; not sent",
           operation, bodyLength);
    encodedLength = 0;
    return -1;
  }
  return HTTPCommon::Encode();
}

int KGMLargeMessageRequest::Decode(const char* text, uint32_t length) {
  return DecodeCheckLength(*this, text, length);
}

int KGMLargeMessageRequest::WriteItems(CXmlDoc& doc) { return 0; }

int KGMLargeMessageRequest::ReadItems(CXmlDoc& doc) { return 0; }

int KGMLargeMessageResponse::Encode() {
  if (contentLength >= kHttpBodyCapacity && !LargeBodyIsInPlace(*this)) {
    QZ_LOG(LOG_WARNING, "large response of operation %u: body of %d bytes is not in place; not sent",
           operation, contentLength);
    encodedLength = 0;
    return -1;
  }
  return HTTPCommon::Encode();
}

int KGMLargeMessageResponse::Decode(const char* text, uint32_t length) {
  return DecodeCheckLength(*this, text, length);
}

int KGMLargeMessageResponse::WriteItems(CXmlDoc& doc) { return 0; }

int KGMLargeMessageResponse::ReadItems(CXmlDoc& doc) { return 0; }
