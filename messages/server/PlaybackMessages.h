// Playback of a recorded file between servers: "startPlayback",
// "stopPlayback".
#ifndef MESSAGES_SERVER_PLAYBACKMESSAGES_H
#define MESSAGES_SERVER_PLAYBACKMESSAGES_H

#include "messaging/MessageShapes.h"

class KGMStartPlaybackRequest : public FormRequest<KGMStartPlaybackRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t id = 0;
  char cameraid[64] = {};
  char filename[512] = {};
  uint8_t source = 0;
  uint32_t token = 0;
  uint32_t ssId = 0;
  char diskid[32] = {};
  uint32_t handle = 0;
  uint32_t playbackMode = 0;
};

class KGMStartPlaybackResponse : public XmlMessage<KGMStartPlaybackResponse> {
 public:
  static const CodecField kFields[];
  static const XmlSpec kSpec;
  uint32_t session = 0;
  uint8_t prot = 0;
  char url[1024] = {};
  uint32_t token = 0;
};

class KGMStopPlaybackRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeSessionParam(*this, session); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeSessionOnlyParam(*this, text, length, session);
  }
  uint32_t session = 0;
};

class KGMStopPlaybackResponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_PLAYBACKMESSAGES_H
