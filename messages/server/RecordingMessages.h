// Recording and snapshot work one server asks of another: "startRecord",
// "stopRecord", "TaskStartSnap", "recordPlanStop".
#ifndef MESSAGES_SERVER_RECORDINGMESSAGES_H
#define MESSAGES_SERVER_RECORDINGMESSAGES_H

#include "messaging/MessageShapes.h"

class KGMStartRecordRequest : public FormRequest<KGMStartRecordRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  char cameraid[64] = {};
  uint32_t policy = 0;
  uint32_t policyValue = 0;
  uint32_t rectype = 0;
  uint32_t recmode = 0;
  uint32_t audioenable = 0;
  uint32_t type = 0;
  uint32_t protocol = 0;
  char url[1024] = {};
  uint32_t token = 0;
  uint64_t id = 0;
  char provider[8] = {};
  char model[16] = {};
  uint32_t alarmTime = 0;
  uint32_t preRecTime = 0;
  char AlarmID[64] = {};
  uint32_t streamid = 0;
  uint32_t _repairBeginTime = 0;
  uint32_t _repairEndTime = 0;
};

class KGMStartRecordResponse : public XmlMessage<KGMStartRecordResponse> {
 public:
  static const CodecField kFields[];
  static const XmlSpec kSpec;
  uint64_t id = 0;
  uint32_t type = 0;
  char cameraid[64] = {};
  uint32_t alarmTime = 0;
};

class KGMStopRecordRequest : public FormRequest<KGMStopRecordRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint64_t id = 0;
  uint32_t type = 0;
  char cameraid[64] = {};
  uint32_t alarmTime = 0;
  uint8_t _isRepair = 0;
  uint32_t _endTime = 0;
};

// Accepts an answer without "useless".
class KGMStopRecordResponse : public OptionalUselessResponse {};

class KGMStartSnapTaskRequest : public FormRequest<KGMStartSnapTaskRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t reserved = 0;
  uint32_t snapPixel = 0;
  char cameraid[64] = {};
  char snapStorePath[256] = {};
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  uint32_t interval = 0;
};

class KGMStartSnapTaskResponse : public UselessResponse {};

class KGMStopRecordPlanRequest : public FormRequest<KGMStopRecordPlanRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint64_t id = 0;
};

class KGMStopRecordPlanResponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_RECORDINGMESSAGES_H
