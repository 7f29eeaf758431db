// Clock settings between servers and devices: "timeSync", "syncTime",
// "timingDvr".
#ifndef MESSAGES_SERVER_TIMEMESSAGES_H
#define MESSAGES_SERVER_TIMEMESSAGES_H

#include "messaging/MessageShapes.h"

class KGMTimeSyncRequest : public FormRequest<KGMTimeSyncRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t year = 0;
  uint32_t month = 0;
  uint32_t day = 0;
  uint32_t hour = 0;
  uint32_t minute = 0;
  uint32_t second = 0;
  char ntsserver[128] = {};
};

// Accepts an answer without "useless".
class KGMTimeSyncResponse : public OptionalUselessResponse {};

class KGMSyncTimeRequest : public FormRequest<KGMSyncTimeRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  char ip[64] = {};
  uint32_t level = 0;
  uint32_t step = 0;
  uint32_t time = 0;
  char _devId[64] = {};
};

class KGMSyncTimeResponse : public XmlMessage<KGMSyncTimeResponse> {
 public:
  static const CodecField kFields[];
  static const XmlSpec kSpec;
  uint32_t step = 0;
  char _devId[64] = {};
};

// Only the low 32 bits of `time` travel.
class KGMTimingDvrRequest : public FormRequest<KGMTimingDvrRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  char id[64] = {};
  uint64_t time = 0;
};

class KGMTimingDvrResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlSessionResponse(*this, session); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlSessionResponse(*this, text, length, session);
  }
  uint32_t session = 0;
};

#endif  // MESSAGES_SERVER_TIMEMESSAGES_H
