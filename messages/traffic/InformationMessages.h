// "QRNTCUQueryInformation" (2135) asks for the information of one id,
// type and sub-type within an organisation (a form body);
// "CUNotifyInformation" (2141) notifies a client of information with the
// body its sender put into the message. The members without wire keys are
// kept for the message's user; no codec writes or reads them.
#ifndef MESSAGES_TRAFFIC_INFORMATIONMESSAGES_H
#define MESSAGES_TRAFFIC_INFORMATIONMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

class KGMCUQueryInformationRequest : public FormRequest<KGMCUQueryInformationRequest> {
 public:
  uint32_t id = 0;
  uint32_t type = 0;
  uint32_t subType = 0;
  char orgCode[256] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The DataBlock part holds textLength, textData, bodyData, bodyLength.
class KGMCUQueryInformationResponse : public FrameOnlyResponse, public DataBlock {
 public:
  uint32_t firstNumber = 0;
};

class KGMCUNotifyInformationRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrlBody, &DecodeCheckLength>,
      public DataBlock {
 public:
  uint32_t firstNumber = 0;
  uint16_t secondNumber = 0;
};

class KGMCUNotifyInformationResponse : public FrameOnlyResponse {};

#endif  // MESSAGES_TRAFFIC_INFORMATIONMESSAGES_H
