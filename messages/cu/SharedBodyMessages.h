// Client-unit operations whose messages are made of shared bodies only:
// logout (42), stopping a playback (53), cancelling a grant (88), the
// video-tag types (140), all card and user extension records (177, 178),
// stopping a diagnosis query (328), the device frame-type notice (354),
// the backup snapshot (1001), a DVR volume (1008), the device status
// volume (1009) and the ACC state query (2227).
#ifndef MESSAGES_CU_SHAREDBODYMESSAGES_H
#define MESSAGES_CU_SHAREDBODYMESSAGES_H

#include <cstdint>

#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

class KGMCULogoutRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeNumericIdParam(*this, id); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeNumericIdParam(*this, text, length, id);
  }

  uint32_t id = 0;  // the unit logging out
};

class KGMCULogoutResponse : public OptionalUselessResponse {};

class KGMCUStopPlayBackRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeSessionParam(*this, session); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeSessionField(*this, text, length, session);
  }

  uint32_t session = 0;  // the playback session
};

class KGMCUStopPlayBackResponse : public OptionalUselessResponse {};

class KGMCUCancelGrantRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeSessionParam(*this, session); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeSessionField(*this, text, length, session);
  }

  uint32_t session = 0;  // the grant's session
};

class KGMCUCancelGrantResponse : public UselessResponse {};

class KGMCUQueryVideoTagTypeRequest : public FrameOnlyRequest {};
class KGMCUQueryVideoTagTypeResponse : public FrameOnlyResponse {};

class KGMAllCardInfoRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeEmptyBody, &DecodeRequireBody> {};
class KGMAllCardInfoResponse : public FrameOnlyResponse {};

class KGMAllUserExtInfoRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeEmptyBody, &DecodeRequireBody> {};
class KGMAllUserExtInfoResponse : public FrameOnlyResponse {};

class KGMCUStopQueryDiagnosisInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeIdParam(*this, id); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeIdTextField64(*this, text, length, id);
  }

  char id[64] = {};
};

class KGMCUStopQueryDiagnosisInfoResponse : public UselessResponse {};

class KGMNotifyDevFrameTypeRequest : public FrameOnlyRequest {};
// The name lacks the N of its request, as on the other side.
class KGMotifyDevFrameTypeResponse : public UselessResponse {};

class KGMCUSnapBakRequest : public FrameOnlyRequest {};
class KGMCUSnapBakResponse : public UselessResponse {};

class KGMAddDvrVolumeRequest : public FrameOnlyRequest {};

class KGMAddDvrVolumeResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlSessionResponse(*this, session); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlSessionResponse(*this, text, length, session);
  }

  uint32_t session = 0;  // the volume's session
};

class KGMCUDeviceStatusVolumeRequest : public FrameOnlyRequest {};
class KGMCUDeviceStatusVolumeResponse : public UselessResponse {};

class KGMCUQueryACCStateRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeUselessParam, &DecodeUselessParam> {};
class KGMCUQueryACCStateResponse : public KGMLargeMessageResponse {};

#endif  // MESSAGES_CU_SHAREDBODYMESSAGES_H
