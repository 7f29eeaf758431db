// The shapes and the XML document answer the traffic family's later
// operations use (all shared with the other families now).
#ifndef MESSAGES_TRAFFIC_TRAFFICFRAMESHAPES_H
#define MESSAGES_TRAFFIC_TRAFFICFRAMESHAPES_H

#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlHelper.h"

#endif  // MESSAGES_TRAFFIC_TRAFFICFRAMESHAPES_H
