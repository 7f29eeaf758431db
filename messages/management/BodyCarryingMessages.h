// Requests that carry the body their caller placed: a device property
// batch ("BatchSetDevProp", 2115, XML), a traffic message ("TrafficMsg",
// 2119), a user notification ("UserNotifyMsg", 2121) and a survey batch
// ("BatchSurveyBinary", 2133, behind a URL ending in "?").
#ifndef MESSAGES_MANAGEMENT_BODYCARRYINGMESSAGES_H
#define MESSAGES_MANAGEMENT_BODYCARRYINGMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMBatchSetDevPropRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeXmlOperationUrl, &DecodeCheckLength> {
 public:
  DataBlock ownedBuffers;
};

class KGMBatchSetDevPropResponse : public CompleteFrameResponse {};

// A head not complete yet is -2 (wait for bytes); a head that does not
// parse is -1; a body of 8192 bytes or more comes through the large-body
// path.
class KGMTrafficMsgRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override;
  int32_t kind = -1;
  DataBlock ownedBuffers;
};

class KGMTrafficMsgResponse : public FrameOnlyResponse {};

class KGMCUNotifyMessageRequest : public FrameOnlyRequest {
 public:
  int32_t kind = -1;
  DataBlock ownedBuffers;
};

class KGMCUNotifyMessageResponse : public FrameOnlyResponse {};

class KGMFUNBatchSurveyBinaryRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
  char batchName[30] = {};
  uint32_t batchType = 0;
  uint32_t batchCount = 0;
  DataBlock ownedBuffers;
};

class KGMFUNBatchSurveyBinaryResponse : public UselessResponse {};

#endif  // MESSAGES_MANAGEMENT_BODYCARRYINGMESSAGES_H
