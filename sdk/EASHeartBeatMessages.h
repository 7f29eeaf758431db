// "easHeartbeat" (operation 308): the keep-alive a logged-in PTS connection
// sends, and its answer (matched by sequence number, fields not read).
#ifndef SDK_EASHEARTBEATMESSAGES_H
#define SDK_EASHEARTBEATMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

constexpr uint32_t kOperationEASHeartBeat = 308;

class KGMEASHeartBeatRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t easId = 0;
  uint32_t sessionkey = 0;
  uint32_t expires = 0;  // seconds since the login

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMEASHeartBeatResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  uint32_t easId = 0;
  uint32_t sessionkey = 0;
  uint32_t time = 0;
  uint32_t expires = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

KGMMessage* CreateEASHeartBeatRequest();
KGMMessage* CreateEASHeartBeatResponse();

#endif  // SDK_EASHEARTBEATMESSAGES_H
