// Locking and unlocking a recorded file on a storage server ("LockRecord",
// "UnlockRecord"). One body serves both: the URL names the message's own
// operation.
#ifndef MESSAGES_SERVER_RECORDLOCKMESSAGES_H
#define MESSAGES_SERVER_RECORDLOCKMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMLockRecordRequest : public FormRequest<KGMLockRecordRequest> {
 public:
  uint32_t userId = 0;
  char cameraid[64] = {};
  char filename[64] = {};
  uint8_t source = 0;
  char ssId[64] = {};
  char diskid[32] = {};
  uint32_t handle = 0;
  uint32_t reserved = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMUnLockRecordRequest : public KGMLockRecordRequest {};

class KGMLockRecordResponse
    : public SharedBodyMessage<KGMMessageResponse, &EncodeXmlUselessResponse,
                               &DecodeXmlUselessResponse> {};

class KGMUnLockRecordResponse : public KGMLockRecordResponse {};

#endif  // MESSAGES_SERVER_RECORDLOCKMESSAGES_H
