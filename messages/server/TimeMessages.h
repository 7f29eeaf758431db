// Clock settings between servers and devices: "timeSync", "syncTime",
// "timingDvr".
#ifndef MESSAGES_SERVER_TIMEMESSAGES_H
#define MESSAGES_SERVER_TIMEMESSAGES_H

#include "messages/server/ServerCoreSlots.h"

class KGMTimeSyncRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
  uint32_t year = 0;
  uint32_t month = 0;
  uint32_t day = 0;
  uint32_t hour = 0;
  uint32_t minute = 0;
  uint32_t second = 0;
  char ntsserver[128] = {};
};

// Accepts an answer without "useless".
class KGMTimeSyncResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_OPTIONAL_USELESS_ANSWER_SLOTS
};

class KGMSyncTimeRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
  char ip[64] = {};
  uint32_t level = 0;
  uint32_t step = 0;
  uint32_t time = 0;
  char _devId[64] = {};
};

class KGMSyncTimeResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_XML_SLOTS;
  uint32_t step = 0;
  char _devId[64] = {};
};

// Only the low 32 bits of `time` travel.
class KGMTimingDvrRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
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
