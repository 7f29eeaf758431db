#include "messages/management/BodyCarryingMessages.h"
#include "messaging/DecodeGuard.h"

int KGMTrafficMsgRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMTrafficMsgRequest", [&]() -> int {
    if (text == nullptr) return -1;
    const int r = HTTPCommon::Decode(text, length);
    if (r == kDecodeNoHead) return -2;  // the head is still arriving
    if (r < 0) return -1;
    if (contentLength >= kHttpBodyCapacity) return r;
    return bodyLength < contentLength ? -2 : r;
  });
}

int KGMFUNBatchSurveyBinaryRequest::Encode() {
  if (!BuildOperationUrl(*this, true)) return -1;
  contentType = 5;
  return HTTPCommon::Encode();
}
