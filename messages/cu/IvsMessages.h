// IVS alarms, alarm pictures and rules: "cuGetIVSRule" (148), "cuIVSAlarm"
// (149), "cuIVSAlarmPic" (151) and "cuGetIVSAlarmPic" (152). The two
// queries are form bodies; the alarm and picture data live in fields and
// owned buffers that the caller fills and reads and that no body carries.
#ifndef MESSAGES_CU_IVSMESSAGES_H
#define MESSAGES_CU_IVSMESSAGES_H

#include <cstdint>
#include <memory>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMCUGetIVSRuleRequest : public FormRequest<KGMCUGetIVSRuleRequest> {
 public:
  char id[64] = {};
  uint32_t channelnum = 0;
  uint32_t clientid = 0;
  char ruleName[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetIVSRuleResponse : public FrameOnlyResponse {};

class KGMIvsAlarmRequest : public FrameOnlyRequest {
 public:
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

class KGMIvsAlarmResponse : public CompleteFrameResponse {};

class KGMIvsAlarmPicRequest : public FrameOnlyRequest {
 public:
  char deviceId[64] = {};
  uint32_t channelno = 0;
  uint32_t alarmTime = 0;
  std::unique_ptr<uint8_t[]> picture;  // owned; `pictureLength` bytes
  uint32_t pictureLength = 0;
};

class KGMIvsAlarmPicResponse : public CompleteFrameResponse {};

// The url is wide, but a received one is cut to what the 128-byte token
// buffer holds behind "url=" (123 characters).
class KGMGetIvsAlarmPicRequest : public FormRequest<KGMGetIvsAlarmPicRequest> {
 public:
  char DeviceID[64] = {};
  char url[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMGetIvsAlarmPicResponse : public FrameOnlyResponse {
 public:
  std::unique_ptr<uint8_t[]> picture;  // owned; `pictureLength` bytes
  uint32_t pictureLength = 0;
  std::unique_ptr<uint8_t[]> info;  // owned; `infoLength` bytes
  uint32_t infoLength = 0;
};

#endif  // MESSAGES_CU_IVSMESSAGES_H
