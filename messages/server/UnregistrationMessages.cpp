#include "messages/server/UnregistrationMessages.h"

#include "messaging/FormCodec.h"

// Content-Length 0 lets the HTTP text take the body's length, which
// nothing writes.
int KGMUnregisterFromBlsRequest::Encode() {
  if (!BuildOperationUrl(*this)) return -1;
  contentType = 5;
  contentLength = 0;
  return HTTPCommon::Encode();
}
