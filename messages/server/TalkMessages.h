// Two-way audio with a device: "startTalk", and its end by "stopTalk"
// between servers or "cuStopTalk" from a client unit. The two stop
// requests have the same fields and body; only their operation differs.
#ifndef MESSAGES_SERVER_TALKMESSAGES_H
#define MESSAGES_SERVER_TALKMESSAGES_H

#include "messaging/MessageShapes.h"

class KGMStartTalkRequest : public FormRequest<KGMStartTalkRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  char cameraid[64] = {};
  char devip[64] = {};
  uint32_t devport = 0;
  char username[64] = {};
  char userpsw[64] = {};  // the device's password, a protocol field
  uint32_t autiotype = 0;
  char provider[8] = {};
  uint32_t devtype = 0;
  uint32_t talkMode = 0;
  uint32_t type = 0;
  uint32_t channelno = 0;
  uint32_t audiobit = 0;
  uint32_t auSampleRate = 0;
  char url[1024] = {};
  uint32_t token = 0;
};

class KGMStartTalkResponse : public XmlMessage<KGMStartTalkResponse> {
 public:
  static const CodecField kFields[];
  static const XmlSpec kSpec;
  char cameraid[64] = {};
  char url[1024] = {};
  uint32_t token = 0;
  uint32_t session = 0;
  uint32_t autiotype = 0;
  uint32_t audiobit = 8;
  uint32_t auSampleRate = 8000;
  uint32_t type = 0;
  uint32_t channelno = 0;
  char _registerAddr[1024] = {};
  char _md5Token[128] = {};
};

// The fields and body both stop requests share.
class KGMStopTalkParamsRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
  char cameraid[64] = {};
  uint32_t session = 0;
  uint32_t type = 0;
  uint32_t channelno = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

int EncodeStopTalkParams(KGMStopTalkParamsRequest& message);
int DecodeStopTalkParams(KGMStopTalkParamsRequest& message, const char* text, uint32_t length);

class KGMStopTalkRequest : public KGMStopTalkParamsRequest {};
class KGMCUStopTalkRequest : public KGMStopTalkParamsRequest {};

// "cameraid" and "useless", both required.
class KGMStopTalkResponse : public XmlMessage<KGMStopTalkResponse> {
 public:
  static const CodecField kFields[];
  static const XmlSpec kSpec;
  char cameraid[64] = {};
};

class KGMCUStopTalkResponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_TALKMESSAGES_H
