// Channel queries: "cuGetDynRelChn" (2214) asks for the channels related
// to a camera (answered in an XML body its sender composes);
// "cuGetSCSChnStatus" (2202) asks for the state of one channel of a device
// and gets its state fields back. Form bodies through a UrlHelper.
#ifndef MESSAGES_TRAFFIC_CHANNELQUERYMESSAGES_H
#define MESSAGES_TRAFFIC_CHANNELQUERYMESSAGES_H

#include <cstdint>
#include <string>
#include <vector>

#include "messages/traffic/TrafficFrameShapes.h"

class KGMCUGetDynRelChnRequest : public FormRequest<KGMCUGetDynRelChnRequest> {
 public:
  std::string _cameraId;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Framed only; no codec fills `text` or `textList`.
class KGMCUGetDynRelChnResponse : public XmlBodyStrictResponse {
 public:
  std::string text;
  std::vector<std::string> textList;
};

// A missing key decodes to 0, not to the start value.
class KGMCUGetSCSChnStateRequest : public FormRequest<KGMCUGetSCSChnStateRequest> {
 public:
  char deviceId[64] = {};
  char chnId[128] = {};
  int32_t label = 1;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetSCSChnStateResponse : public FormResponse<KGMCUGetSCSChnStateResponse> {
 public:
  int32_t res = -1;
  char chnId[128] = {};
  int32_t devType = 0;
  char time[64] = {};
  int32_t var = -1;
  char des[256] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

#endif  // MESSAGES_TRAFFIC_CHANNELQUERYMESSAGES_H
