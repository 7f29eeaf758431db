// The lens of one camera channel: "focuseControl" (2164) sends a focus
// command with focus and zoom values; "getFocuseControlValue" (2162) asks
// for the channel's zoom, focus and status (answered in XML). Both
// requests are form bodies that end with "&".
#ifndef MESSAGES_TRAFFIC_FOCUSMESSAGES_H
#define MESSAGES_TRAFFIC_FOCUSMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMCUFocuseControlRequest : public FormRequest<KGMCUFocuseControlRequest> {
 public:
  char id[64] = {};
  uint32_t focuseControl = 0;
  float zoom = 0;
  float focus = 0;
  uint32_t channelno = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUFocuseControlResponse : public CompleteFrameResponse {};

class KGMCUGetFocuseControlValueRequest : public FormRequest<KGMCUGetFocuseControlValueRequest> {
 public:
  char id[64] = {};
  uint32_t channelno = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetFocuseControlValueResponse : public XmlMessage<KGMCUGetFocuseControlValueResponse> {
 public:
  char id[64] = {};
  float zoom = 0;
  float focus = 0;
  uint32_t channelno = 0;
  uint32_t statue = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_TRAFFIC_FOCUSMESSAGES_H
