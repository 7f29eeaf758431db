// Alarms of a client unit: reporting one ("cuAlarm", 62), updating or
// confirming one ("cuAlarmUpdate", 108), and the two list queries of alarm
// types ("alarmTypeQuery", 168) and date-time templates
// ("datetimeTempQuery", 169), whose answers carry item lists through a
// CXmlDoc.
#ifndef MESSAGES_CU_ALARMMESSAGES_H
#define MESSAGES_CU_ALARMMESSAGES_H

#include <cstdint>
#include <vector>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

// Not KGMAlarmRequest (the server family's alarm): another body.
class KGMCUAlarmRequest : public FormRequest<KGMCUAlarmRequest> {
 public:
  uint32_t channelno = 0;
  char id[64] = {};
  uint32_t type = 0;
  uint8_t status = 0;
  uint32_t alarmLevel = 0;
  uint32_t alarmTime = 0;
  uint32_t devtype = 0;
  char message[4096] = {};
  uint32_t gpsType = 0;
  char picPath[256] = {};
  uint32_t lastTime = 0xFFFFFFFFu;  // no last time yet

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUAlarmResponse : public UselessResponse {};

class KGMCUAlarmUpdateRequest : public FormRequest<KGMCUAlarmUpdateRequest> {
 public:
  uint32_t channelno = 0;
  char devid[64] = {};
  uint32_t type = 0;
  uint8_t status = 0;
  uint32_t alarmLevel = 0;
  uint32_t alarmTime = 0;
  uint32_t userId = 0;
  char username[64] = {};
  uint32_t confirmTime = 0;
  char message[1024] = {};
  uint32_t alarmNewLevel = 0;
  char alarmId[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUAlarmUpdateResponse : public UselessResponse {};

class KGMCUAlarmTypeQueryRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeUselessParam, &DecodeUselessParam> {};

struct AlarmTypeItem {
  int32_t ATId = 0;
  char ATName[64] = {};
  char DeviceType[128] = {};
  int32_t ATCategory = 0;
  char BaseTypes[128] = {};
  char RemarkInfo[256] = {};
  int32_t ATSys = 0;
};

// "ATList" of "AlarmType" items; the first item is required on reading.
class KGMCUAlarmTypeQueryResponse : public KGMLargeMessageResponse {
 public:
  int WriteItems(CXmlDoc& doc) override;
  int ReadItems(CXmlDoc& doc) override;

  std::vector<AlarmTypeItem> items;
};

// The answer is picked by a template id, read by the single-key decode.
class KGMCUDatetimeTemplateQueryRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override;

  uint32_t id = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

struct DatetimeTemplateItem {
  int32_t DTIId = 0;
  char DTIName[64] = {};
  char DTIRemark[256] = {};
  char DTIFlag[512] = {};
};

// "DTTList" of "DTT" items; the first item is required on reading.
class KGMCUDatetimeTemplateQueryResponse : public KGMLargeMessageResponse {
 public:
  int WriteItems(CXmlDoc& doc) override;
  int ReadItems(CXmlDoc& doc) override;

  std::vector<DatetimeTemplateItem> items;
};

#endif  // MESSAGES_CU_ALARMMESSAGES_H
