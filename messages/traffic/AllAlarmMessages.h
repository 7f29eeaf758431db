// Alarms of every kind under one set of filters: "CU_QueryAllAlarm" (2166)
// asks for them, "CU_QueryAllAlarmCount" (2188) for how many there are
// (answered with the count in XML). Both requests are form bodies; the
// seven "_n" filters are free texts sent as one value each.
#ifndef MESSAGES_TRAFFIC_ALLALARMMESSAGES_H
#define MESSAGES_TRAFFIC_ALLALARMMESSAGES_H

#include <cstdint>
#include <string>

#include "messaging/MessageShapes.h"

constexpr uint32_t kOperationCUQueryAllAlarm = 2166;
constexpr uint32_t kOperationCUQueryAllAlarmCount = 2188;

// Encode: 0, or -1 when a text filter holds "&" (it would reach the peer
// as further pairs).
class KGMCUQueryAllAlarmRequest : public FormRequest<KGMCUQueryAllAlarmRequest> {
 public:
  KGMCUQueryAllAlarmRequest() {
    operation = kOperationCUQueryAllAlarm;
    method = METHOD_POST;
  }

  uint32_t userId = 0;
  char devid[64] = {};
  uint32_t channelno = 0;
  uint32_t startTime = 0;
  uint32_t endtime = 0;
  uint32_t alarmLevel = 0;
  uint32_t source = 0;
  uint32_t type = 0;
  uint32_t devtype = 0;
  uint32_t channelAlarmType = 0;
  uint32_t firstNo = 0;
  uint32_t count = 0;
  char planname[512] = {};
  uint32_t dealState = 0;
  std::string devId_n;
  std::string alarmType_n;
  std::string channelAlarmType_n;
  std::string handleUser_n;
  std::string dealState_n;
  std::string level_n;
  std::string channelId_n;
  uint32_t orderType = 0;
  uint32_t structType = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryAllAlarmResponse : public FrameOnlyResponse {};

class KGMCUQueryAllAlarmCountRequest : public FormRequest<KGMCUQueryAllAlarmCountRequest> {
 public:
  KGMCUQueryAllAlarmCountRequest() {
    operation = kOperationCUQueryAllAlarmCount;
    method = METHOD_POST;
  }

  uint32_t userId = 0;
  uint32_t channelno = 0;
  uint32_t startTime = 0;
  uint32_t endtime = 0;
  uint32_t alarmLevel = 0;
  uint32_t source = 0;
  uint32_t devtype = 0;
  char planname[512] = {};
  uint32_t dealState = 0;
  std::string devId_n;
  std::string alarmType_n;
  std::string channelAlarmType_n;
  std::string handleUser_n;
  std::string dealState_n;
  std::string level_n;
  std::string channelId_n;
  uint32_t orderType = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The count as <body><count>%d</count></body> through XmlHelper.
class KGMCUQueryAllAlarmCountResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  // -1 broken, -2 short below 8192 bytes; otherwise `count` is the first
  // "count" under the root (0 when it is missing, empty or not a number,
  // or the body is not XML).
  int Decode(const char* text, uint32_t length) override;

  int32_t count = 0;
};

#endif  // MESSAGES_TRAFFIC_ALLALARMMESSAGES_H
