// PTZ configuration of a camera channel: "cuGetPtzCfg" (2198, a device
// code and channel number asked as a form) and "cuSetPtzCfg" (2199, an XML
// configuration the sender places). The answers carry the body their
// sender placed.
#ifndef MESSAGES_TRAFFIC_PTZCONFIGMESSAGES_H
#define MESSAGES_TRAFFIC_PTZCONFIGMESSAGES_H

#include <cstdint>
#include <string>

#include "messages/traffic/TrafficFrameShapes.h"

class KGMCUGetPtzCfgRequset : public FormRequest<KGMCUGetPtzCfgRequset> {
 public:
  std::string devCode;
  int32_t channelNo = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetPtzCfgResponse : public OctetStreamAnswer {
 public:
  std::string firstText;
  std::string secondText;
};

class KGMCUSetPtzCfgRequest : public XmlUrlStrictRequest {
 public:
  std::string firstText;
  std::string secondText;
  uint32_t firstNumber = 0;
  std::string thirdText;
};

class KGMCUSetPtzCfgResponse : public OctetStreamAnswer {};

#endif  // MESSAGES_TRAFFIC_PTZCONFIGMESSAGES_H
