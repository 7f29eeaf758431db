// Recording and snapshot work one server asks of another: "startRecord",
// "stopRecord", "TaskStartSnap", "recordPlanStop".
#ifndef MESSAGES_SERVER_RECORDINGMESSAGES_H
#define MESSAGES_SERVER_RECORDINGMESSAGES_H

#include "messages/server/ServerCoreSlots.h"

class KGMStartRecordRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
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

class KGMStartRecordResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_XML_SLOTS;
  uint64_t id = 0;
  uint32_t type = 0;
  char cameraid[64] = {};
  uint32_t alarmTime = 0;
};

class KGMStopRecordRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
  uint64_t id = 0;
  uint32_t type = 0;
  char cameraid[64] = {};
  uint32_t alarmTime = 0;
  uint8_t _isRepair = 0;
  uint32_t _endTime = 0;
};

// Accepts an answer without "useless".
class KGMStopRecordResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_OPTIONAL_USELESS_ANSWER_SLOTS
};

class KGMStartSnapTaskRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
  uint32_t reserved = 0;
  uint32_t snapPixel = 0;
  char cameraid[64] = {};
  char snapStorePath[256] = {};
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  uint32_t interval = 0;
};

class KGMStartSnapTaskResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_USELESS_ANSWER_SLOTS
};

class KGMStopRecordPlanRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
  uint64_t id = 0;
};

class KGMStopRecordPlanResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_USELESS_ANSWER_SLOTS
};

#endif  // MESSAGES_SERVER_RECORDINGMESSAGES_H
