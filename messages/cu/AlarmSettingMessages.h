// Alarm-host and electric-net settings ("cuSetAlarmHost",
// "cuSetElectricNet") and the system alarm ("cuSystemAlarm").
//
// The two settings are large-body requests: the library's user supplies
// their body and moves their fields into and out of an XML document with
// WriteItems and ReadItems, whose CXmlDoc errors (thrown texts) reach the
// caller.
#ifndef MESSAGES_CU_ALARMSETTINGMESSAGES_H
#define MESSAGES_CU_ALARMSETTINGMESSAGES_H

#include <cstdint>

#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

// "cuSetAlarmHost" (134): item element "SetAlarmHost".
class KGMCUSetAlarmHostRequest : public KGMLargeMessageRequest {
 public:
  int WriteItems(CXmlDoc& doc) override;
  int ReadItems(CXmlDoc& doc) override;

  uint32_t UserId = 0;
  char DeviceId[64] = {};
  uint32_t Type = 0;
  uint32_t StartTime = 0;
  uint32_t EndTime = 0;
};

// "cuSetElectricNet" (2210): item element "SetElectricNet"; "ChnlId" is
// written last and read only when present.
class KGMCUSetElectricNetRequest : public KGMLargeMessageRequest {
 public:
  int WriteItems(CXmlDoc& doc) override;
  int ReadItems(CXmlDoc& doc) override;

  uint32_t UserId = 0;
  char DeviceId[64] = {};
  uint32_t ChnlId = 0;
  uint32_t Type = 0;
  uint32_t StartTime = 0;
  uint32_t EndTime = 0;
};

// The bare acknowledgement of both settings and of the system alarm.
class KGMCUSetAlarmHostResponse : public UselessResponse {};
class KGMCUSetElectricNetResponse : public KGMCUSetAlarmHostResponse {};
class KGMCUSystemAlarmResponse : public KGMCUSetAlarmHostResponse {};

// "cuSystemAlarm" (145). Not the server family's KGMFUNSystemAlarmRequest.
class KGMCUSystemAlarmRequest : public FormRequest<KGMCUSystemAlarmRequest> {
 public:
  uint32_t id = 0;
  uint32_t type = 0;
  uint32_t subType = 0;
  uint32_t alarmLevel = 0;
  uint32_t alarmTime = 0;
  uint32_t status = 0;
  char message[4096] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

#endif  // MESSAGES_CU_ALARMSETTINGMESSAGES_H
