// IVS alarms, alarm pictures and rules: "cuGetIVSRule" (148), "cuIVSAlarm"
// (149), "cuIVSAlarmPic" (151) and "cuGetIVSAlarmPic" (152). The two
// queries are form bodies; the alarm and picture data live in fields and
// owned buffers that the caller fills and reads and that no body carries.
#ifndef MESSAGES_CU_IVSMESSAGES_H
#define MESSAGES_CU_IVSMESSAGES_H

#include <cstdint>
#include <memory>

#include "messaging/CodecField.h"
#include "messaging/DataBlock.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"

class KGMCUGetIVSRuleRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  uint32_t channelnum = 0;
  uint32_t clientid = 0;
  char ruleName[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetIVSRuleResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

class KGMIvsAlarmRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }

  uint32_t clientid = 0;
  char deviceId[64] = {};
  uint32_t channelno = 0;
  uint32_t alarmType = 0;
  uint32_t ruleId = 0;
  uint32_t alarmTime = 0;
  uint32_t alarmState = 0;
  uint32_t alarmLevel = 0;
  char description[1024] = {};
  DataBlock data;
};

class KGMIvsAlarmResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
};

class KGMIvsAlarmPicRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }

  char deviceId[64] = {};
  uint32_t channelno = 0;
  uint32_t alarmTime = 0;
  std::unique_ptr<uint8_t[]> picture;  // owned; `pictureLength` bytes
  uint32_t pictureLength = 0;
};

class KGMIvsAlarmPicResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
};

// The url is wide, but a received one is cut to what the 128-byte token
// buffer holds behind "url=" (123 characters).
class KGMGetIvsAlarmPicRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char DeviceID[64] = {};
  char url[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMGetIvsAlarmPicResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }

  std::unique_ptr<uint8_t[]> picture;  // owned; `pictureLength` bytes
  uint32_t pictureLength = 0;
  std::unique_ptr<uint8_t[]> info;  // owned; `infoLength` bytes
  uint32_t infoLength = 0;
};

#endif  // MESSAGES_CU_IVSMESSAGES_H
