// Encode and decode bodies of the service core's own messages that other
// message classes share as well.
#ifndef SDK_SERVICECORECODECS_H
#define SDK_SERVICECORECODECS_H

#include <cstdint>

class KGMMessage;
class KGMMessageRequest;

// The Encode of request classes whose sender fills the body itself (the
// PTS-list notification and others): URL "http://%s:%d/%s" from host, port
// and operation name, content type 5, Content-Length = length of the body
// text as the sender left it (possibly nothing), then the HTTP text. No
// field is written. Returns the HTTP encode's result (0, or -1 when the
// text does not fit).
int EncodeOperationUrlBody(KGMMessageRequest& message);

// The Decode of responses whose first own field is a u32 result: XML body
// with "body" and, under it, "result" required; an empty "result" leaves
// `result` unchanged. The HTTP decode's result, or -1.
int DecodeXmlResultResponse(KGMMessage& message, const char* text, uint32_t length,
                            uint32_t& result);

#endif  // SDK_SERVICECORECODECS_H
