// What the traffic family's later operations share beyond the message
// shapes: the XML document answer.
#ifndef MESSAGES_TRAFFIC_TRAFFICFRAMESHAPES_H
#define MESSAGES_TRAFFIC_TRAFFICFRAMESHAPES_H

#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

class XmlHelper;

// An answer whose body is `document` (declaration, tab indentation):
// content type 1, Content-Length = the text's length, then the HTTP text.
// -1 with the message unchanged (logged) when the document does not fit
// the 8191 characters of a body: a cut document would not parse.
int EncodeXmlHelperAnswer(KGMMessage& message, XmlHelper& document);

#endif  // MESSAGES_TRAFFIC_TRAFFICFRAMESHAPES_H
