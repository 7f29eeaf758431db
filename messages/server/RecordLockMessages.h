// Locking and unlocking a recorded file on a storage server ("LockRecord",
// "UnlockRecord"). One body serves both: the URL names the message's own
// operation.
#ifndef MESSAGES_SERVER_RECORDLOCKMESSAGES_H
#define MESSAGES_SERVER_RECORDLOCKMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

class KGMLockRecordRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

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

class KGMLockRecordResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMUnLockRecordResponse : public KGMLockRecordResponse {};

#endif  // MESSAGES_SERVER_RECORDLOCKMESSAGES_H
