// "heartbeat" (operation 3): the keep-alive the library sends to PCS once
// registered, and its answer (which the library does not read).
#ifndef SDK_HEARTBEATMESSAGES_H
#define SDK_HEARTBEATMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

constexpr uint32_t kOperationHeartBeat = 3;

class KGMHeartBeatRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t expires = 0;
  uint32_t capability = 0;
  uint32_t session = 0;
  uint32_t count = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMHeartBeatResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  uint32_t expires = 0;
  uint32_t time = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

KGMMessage* CreateHeartBeatRequest();
KGMMessage* CreateHeartBeatResponse();

#endif  // SDK_HEARTBEATMESSAGES_H
