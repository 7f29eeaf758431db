// "CU_PATROLTASK" (2204): a patrol task in a body the sender composes and
// places; the answer carries nothing of its own.
#ifndef MESSAGES_TRAFFIC_PATROLTASKMESSAGES_H
#define MESSAGES_TRAFFIC_PATROLTASKMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messages/traffic/TrafficFrameShapes.h"

// The operation URL, content type 5 and the placed body; a short body
// below 8192 bytes decodes to -2 (wait for more).
class KGMCUPatrolTaskRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrl, &DecodeCheckLength> {
 public:
  uint32_t firstNumber = 0;
  uint64_t firstLong = 0;
  uint64_t secondLong = 0;
  uint32_t secondNumber = 0;
  uint32_t thirdNumber = 0;
  uint32_t fourthNumber = 0;
  DataBlock ownedBuffers;  // released, and both lengths zeroed, with the request
};

class KGMCUPatrolTaskResponse : public CompleteFrameResponse {};

#endif  // MESSAGES_TRAFFIC_PATROLTASKMESSAGES_H
