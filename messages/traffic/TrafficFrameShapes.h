// Message shapes of the traffic family's later operations whose bodies are
// framed only: the sender places the body, the receiver reads it raw.
#ifndef MESSAGES_TRAFFIC_TRAFFICFRAMESHAPES_H
#define MESSAGES_TRAFFIC_TRAFFICFRAMESHAPES_H

#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

class XmlHelper;

// Content type 5, body as placed; -1 for a short body below 8192 bytes.
using OctetStreamAnswer =
    SharedBodyMessage<KGMMessageResponse, &FinishOctetStreamBody, &DecodeCheckLengthStrict>;
// Content type 1, body as placed; -1 for a short body below 8192 bytes.
using XmlBodyStrictResponse =
    SharedBodyMessage<KGMMessageResponse, &EncodeXmlBody, &DecodeCheckLengthStrict>;
// Content type 7, body as placed; -1 for a short body below 8192 bytes.
using JsonBodyResponse =
    SharedBodyMessage<KGMMessageResponse, &FinishJsonBody, &DecodeCheckLengthStrict>;
// The operation URL with the XML (content type 1) or octet-stream
// (content type 5) body the sender placed.
using XmlUrlStrictRequest =
    SharedBodyMessage<KGMMessageRequest, &EncodeXmlOperationUrl, &DecodeCheckLengthStrict>;
using OctetUrlStrictRequest =
    SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrl, &DecodeCheckLengthStrict>;

// An answer whose body is `document` (declaration, tab indentation):
// content type 1, Content-Length = the text's length, then the HTTP text.
// -1 with the message unchanged (logged) when the document does not fit
// the 8191 characters of a body: a cut document would not parse.
int EncodeXmlHelperAnswer(KGMMessage& message, XmlHelper& document);

#endif  // MESSAGES_TRAFFIC_TRAFFICFRAMESHAPES_H
