// Encode and decode bodies of the service core's own messages that other
// message classes share as well: EncodeOperationUrlBody (the PTS-list
// notification's request) and DecodeXmlResultResponse (its answer), both
// kept with the catalogue's shared bodies.
#ifndef SDK_SERVICECORECODECS_H
#define SDK_SERVICECORECODECS_H

#include "messaging/SharedCodecs.h"

#endif  // SDK_SERVICECORECODECS_H
