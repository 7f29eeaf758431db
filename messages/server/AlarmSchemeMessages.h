// Alarm schemes and alarm reports between servers: asking for a scheme,
// announcing a scheme and its changes, switching alarms on or off,
// reporting, querying and closing alarms (operations 309 to 315). Their
// wire keys are capitalised words.
#ifndef MESSAGES_SERVER_ALARMSCHEMEMESSAGES_H
#define MESSAGES_SERVER_ALARMSCHEMEMESSAGES_H

#include <cstdint>
#include <string>
#include <vector>

#include "messaging/MessageShapes.h"

// A data block the host may hang on an alarm message; no body carries it.
struct AlarmDataBlock {
  AlarmDataBlock() = default;
  AlarmDataBlock(const AlarmDataBlock&) = delete;
  AlarmDataBlock& operator=(const AlarmDataBlock&) = delete;
  ~AlarmDataBlock();

  uint64_t value = 0;
  uint32_t flags = 0;
  uint8_t* dataBuffer = nullptr;  // owned, array delete
  uint32_t dataLength = 0;
};

class KGMGetAlarmSchemeRequest : public FormRequest<KGMGetAlarmSchemeRequest> {
 public:
  int64_t Time = 0;
  uint32_t SchemeID = 0;
  uint32_t Type = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMGetAlarmSchemeResponse : public FrameOnlyResponse {};

class KGMNotifyAlarmSchemeInfoRequest : public FormRequest<KGMNotifyAlarmSchemeInfoRequest> {
 public:
  uint32_t SchemeID = 0;
  std::string NotifyType;
  uint32_t State = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMNotifyAlarmSchemeInfoResponse : public UselessResponse {};

class KGMNotifyAlarmSchemeChangeRequest : public FormRequest<KGMNotifyAlarmSchemeChangeRequest> {
 public:
  int64_t SchemeID = 0;
  uint32_t NotifyType = 0;
  uint32_t State = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMNotifyAlarmSchemeChangeResponse : public UselessResponse {};

// Sent with its URL only; the body is what the host put there.
class KGMSetAlarmEnableRequest : public PlacedBodyRequest {
 public:
  AlarmDataBlock data;
};

class KGMSetAlarmEnableResponse : public UselessResponse {};

// One record of a reported alarm's list.
struct ReportAlarmRecord {
  std::string text;
  uint8_t data[16] = {};
};

// Everything the host fills in memory; the message itself goes out with
// the head only (the host writes URL and body).
class KGMReportAlarmRequest : public FrameOnlyRequest {
 public:
  ~KGMReportAlarmRequest() override;

  std::string alarmId;
  std::string deviceId;
  std::string deviceName;
  uint32_t alarmType = 0;
  int32_t channel = -1;
  int32_t subChannel = -1;
  std::string alarmText;
  std::string alarmSource;
  uint32_t level = 0;
  uint32_t status = 0;
  uint32_t state = 0;
  uint32_t schemeId = 0;
  uint64_t time = 0;
  uint32_t reportType = 0;
  uint32_t reportFlags = 0;
  std::string detail;
  std::string message;
  std::string extend;
  std::vector<ReportAlarmRecord> records;
  uint32_t recordCount = 0;
  uint32_t reserved = 0;
  std::string remark;
  uint8_t* picture1 = nullptr;  // owned, array delete
  uint32_t picture1Length = 0;
  uint8_t* picture2 = nullptr;  // owned, array delete
  uint32_t picture2Length = 0;
  uint8_t* picture3 = nullptr;  // owned, array delete
  uint32_t picture3Length = 0;
  uint32_t pictureCount = 0;
};

class KGMReportAlarmResponse
    : public SharedBodyMessage<KGMMessageResponse, &EncodeXmlUselessResponse,
                               &DecodeXmlUselessResponse> {};

class KGMQueryAlarmRequest : public FormRequest<KGMQueryAlarmRequest> {
 public:
  uint32_t Action = 0;
  std::string DeviceID;
  int32_t Channel = 0;
  uint32_t Type = 0;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  uint32_t MaxCount = 100;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMQueryAlarmResponse : public FrameOnlyResponse {
 public:
  uint32_t count = 0;
  AlarmDataBlock data;
};

// No fields: the decode checks only that the text is whole.
class KGMNotifyReportAlarmCloseRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeEmptyBody, &DecodeRequireBody> {};

class KGMNotifyReportAlarmCloseResponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_ALARMSCHEMEMESSAGES_H
