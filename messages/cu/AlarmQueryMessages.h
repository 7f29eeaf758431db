// Searching the stored alarms: one page of records matching a filter
// ("cuQueryAlarm", 109), the same with filters on how an alarm was handled
// ("cuQueryAlarmEx", 2192), and the count of matching alarms with the
// plans they belong to ("cuQueryAlarmCount", 171). The record answers are
// passed through as received; the count answer is an XML document of its
// own, built and read through a CXmlDoc.
#ifndef MESSAGES_CU_ALARMQUERYMESSAGES_H
#define MESSAGES_CU_ALARMQUERYMESSAGES_H

#include <cstdint>
#include <string>
#include <vector>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/MessageShapes.h"

class KGMCUQueryAlarmRequest : public FormRequest<KGMCUQueryAlarmRequest> {
 public:
  uint32_t userId = 0;
  char devid[64] = {};
  uint32_t channelno = 0xFFFFFFFFu;  // all channels
  uint32_t startTime = 0;
  uint32_t endtime = 0xFFFFFFFFu;  // no end
  uint32_t alarmLevel = 0;
  uint32_t source = 0;
  uint32_t type = 0;
  uint32_t devtype = 0xFFFFFFFFu;  // any device type
  uint32_t handle = 0xFFFFFFFFu;   // handled or not
  uint32_t channelAlarmType = 0;
  uint32_t firstNo = 0;
  uint32_t count = 0;
  char planname[512] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryAlarmResponse : public FrameOnlyResponse {};

class KGMCUQueryAlarmExRequest : public FormRequest<KGMCUQueryAlarmExRequest> {
 public:
  uint32_t userId = 0;
  char devid[64] = {};
  uint32_t channelno = 0xFFFFFFFFu;
  uint32_t startTime = 0;
  uint32_t endtime = 0xFFFFFFFFu;
  uint32_t alarmLevel = 0;
  uint32_t source = 0;
  uint32_t type = 0;
  uint32_t devtype = 0xFFFFFFFFu;
  uint32_t handle = 0xFFFFFFFFu;
  uint32_t channelAlarmType = 0;
  uint32_t firstNo = 0;
  uint32_t count = 0;
  char planname[512] = {};
  char handle_user[50] = {};
  uint64_t handle_date = 0;
  char handle_message[128] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The caller's buffer and records; no codec reads or writes them.
class KGMCUQueryAlarmExResponse : public FrameOnlyResponse {
 public:
  struct Record {
    std::vector<uint8_t> data;
    uint64_t value = 0;
  };

  std::vector<uint8_t> data;
  std::vector<Record> records;
};

class KGMCUQueryAlarmCountRequest : public FormRequest<KGMCUQueryAlarmCountRequest> {
 public:
  uint32_t userId = 0;
  char devid[64] = {};
  uint32_t channelno = 0;
  uint32_t startTime = 0;
  uint32_t endtime = 0;
  uint32_t alarmLevel = 0;
  uint32_t source = 0;
  uint32_t alarmtype = 0;
  uint32_t devtype = 0;
  uint32_t type = 0;
  char planname[512] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// <result count="%d"><plan name=".." />...</result>. A document that does
// not fit the body whole is not sent (a cut one would not parse).
class KGMCUQueryAlarmCountResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  int32_t count = -1;  // not counted yet
  std::vector<std::string> plans;
};

#endif  // MESSAGES_CU_ALARMQUERYMESSAGES_H
