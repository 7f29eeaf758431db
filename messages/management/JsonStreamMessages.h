// One text carried with a client, channel, device and camera id
// ("TransportJsonStream", 2125, answered with one text) and the
// power-controller information ("GetPowerControlerInfo", 2126). The texts
// travel unparsed as form text through a UrlHelper, so a text holding "&"
// or "=" is refused at Encode.
#ifndef MESSAGES_MANAGEMENT_JSONSTREAMMESSAGES_H
#define MESSAGES_MANAGEMENT_JSONSTREAMMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMTransportJsonStreamRequest : public FormRequest<KGMTransportJsonStreamRequest> {
 public:
  uint32_t clientId = 0;
  int32_t channelId = 0;
  char deviceId[64] = {};
  char cameraId[64] = {};
  char content[6144] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMTransportJsonStreamResponse : public FormResponse<KGMTransportJsonStreamResponse> {
 public:
  char content[6144] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The URL only, no body.
class KGMGetPowerControlerInfoRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrlOnly, &DecodeRequireBody> {};

// The buffers are the sender's; no codec touches them.
class KGMGetPowerControlerInfoResponse : public FrameOnlyResponse {
 public:
  DataBlock ownedBuffers;
};

#endif  // MESSAGES_MANAGEMENT_JSONSTREAMMESSAGES_H
