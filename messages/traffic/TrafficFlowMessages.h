// "QRNTTrafficFlow" (2136) asks for the traffic flow of one channel and
// direction over an interval from a time (a form body); its answer is the
// short result text. "QRNTSubscribeTrafficFlow" (2137) switches flow
// reports on or off (a UrlHelper body) and is answered with a result.
#ifndef MESSAGES_TRAFFIC_TRAFFICFLOWMESSAGES_H
#define MESSAGES_TRAFFIC_TRAFFICFLOWMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

class KGMTrafficFlowRequest : public FormRequest<KGMTrafficFlowRequest> {
 public:
  char channelid[64] = {};
  char direct[4] = {};
  uint16_t interval = 0;
  uint16_t type = 0;
  int64_t time = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMTrafficFlowResponse : public UselessResponse {};

class KGMSubscribeTrafficFlowRequest : public FormRequest<KGMSubscribeTrafficFlowRequest> {
 public:
  int32_t flag1 = 0;
  int32_t type = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMSubscribeTrafficFlowResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlResultResponse(*this, result); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlResultResponse(*this, text, length, result);
  }

  uint32_t result = 0;
};

#endif  // MESSAGES_TRAFFIC_TRAFFICFLOWMESSAGES_H
