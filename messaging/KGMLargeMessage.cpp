#include "messaging/KGMLargeMessage.h"

#include <cstring>

#include "logging/LogPrint.h"
#include "messaging/FormCodec.h"
#include "messaging/SharedCodecs.h"

namespace {

// Puts a large body where the message layer sends it from, or tells that
// it is nowhere. `length` is the Content-Length about to be encoded. A
// short body of the block is only marked (*behindHead): Encode writes it
// behind the head itself, so the inline body never holds a copy that a
// later Encode could take for the sender's text.
bool PlaceBody(KGMMessage& message, const DataBlock& block, int32_t length, bool* behindHead) {
  HTTPCommon& http = message.Http();
  *behindHead = false;
  if (length < 1) return true;
  const bool external =
      message.externalBody && message.externalBodyLength == static_cast<uint32_t>(length);
  const bool inBlock = block.bodyData && block.bodyLength == static_cast<uint32_t>(length);
  if (length >= kHttpBodyCapacity) {
    if (external) return true;
    if (!inBlock || !message.SetExternalBody(block.bodyData, block.bodyLength)) return false;
    message.externalBodyIsCopy = true;
    return true;
  }
  if (inBlock) {
    *behindHead = true;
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
  // A copy an earlier Encode made is no body of the sender's: the block as
  // it is now decides, so a body taken away or replaced never goes again.
  if (externalBodyIsCopy) SetExternalBody(nullptr, 0);
  if (!BuildOperationUrl(*this)) return -1;
  // A body given by SetExternalBody alone is the body the head announces.
  const uint32_t bodyLength = (ownedBuffers.bodyLength == 0 && externalBody)
                                  ? externalBodyLength
                                  : ownedBuffers.bodyLength;
  contentLength = static_cast<int32_t>(bodyLength);
  if (bodyLength > static_cast<uint32_t>(INT32_MAX)) contentLength = -1;
  contentType = CONTENT_TYPE_OCTET_STREAM;
  bool behindHead = false;
  if (contentLength < 0 || !PlaceBody(*this, ownedBuffers, contentLength, &behindHead)) {
    QZ_LOG(LOG_WARNING, "large request of operation %u: body of %u bytes is not in place; not sent",
           operation, bodyLength);
    encodedLength = 0;
    return -1;
  }
  const int r = HTTPCommon::Encode();
  if (r == 0 && behindHead) {
    std::memcpy(head + (encodedLength - contentLength), ownedBuffers.bodyData,
                ownedBuffers.bodyLength);
  }
  return r;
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
