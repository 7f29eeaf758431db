// The lens of one camera channel: "focuseControl" (2164) sends a focus
// command with focus and zoom values; "getFocuseControlValue" (2162) asks
// for the channel's zoom, focus and status (answered in XML). Both
// requests are form bodies that end with "&".
#ifndef MESSAGES_TRAFFIC_FOCUSMESSAGES_H
#define MESSAGES_TRAFFIC_FOCUSMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlCodec.h"

class KGMCUFocuseControlRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  uint32_t focuseControl = 0;
  float zoom = 0;
  float focus = 0;
  uint32_t channelno = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUFocuseControlResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
};

class KGMCUGetFocuseControlValueRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  uint32_t channelno = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetFocuseControlValueResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  float zoom = 0;
  float focus = 0;
  uint32_t channelno = 0;
  uint32_t statue = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_TRAFFIC_FOCUSMESSAGES_H
