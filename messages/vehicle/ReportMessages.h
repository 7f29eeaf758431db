// Reports of the platform: one organisation record ("cuOrgMessage", 1028),
// one user operation ("cuOperationReport", 1026), a device change
// ("cuDeviceModifyMessage", 1027) and the IVS alarm with pictures
// ("cuIVSAlarmWithPic", 352). The last two send the URL and body their
// sender prepared; their members are the sender's to use.
#ifndef MESSAGES_VEHICLE_REPORTMESSAGES_H
#define MESSAGES_VEHICLE_REPORTMESSAGES_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "messages/vehicle/OrganisationMessages.h"
#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

// The organisation record of "cuOrgMessage".
struct OrgRecord {
  uint32_t parentId = 0;
  uint32_t id = 0;
  char name[64] = {};
  char type[32] = {};
  char coding[64] = {};
  char encode[32] = {};
  char lastencode[32] = {};
  char parentencode[32] = {};
  char mem[400] = {};
};

class KGMCUOrgMessageRequest : public KGMMessageRequest {
 public:
  KGMCUOrgMessageRequest();
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  std::unique_ptr<OrgRecord> org;  // created zeroed with the message
  uint32_t regionOpt = 0;
  uint32_t op = 0;
};

class KGMCUOperationReportRequest : public FormRequest<KGMCUOperationReportRequest> {
 public:
  uint32_t userId = 0;
  char username[64] = {};
  char ip[64] = {};
  uint32_t logintime = 0;
  uint32_t optime = 0;
  uint32_t optype = 0;
  uint32_t opvalue = 0;
  char message[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// One change entry a sender may keep beside the body.
struct DeviceModifyEntry {
  uint32_t kind = 0;
  uint32_t value = 0;
};

class KGMCUDeviceModifyMessageRequest : public FrameOnlyRequest {
 public:
  KGMCUDeviceModifyMessageRequest() { unit = kUnitOpClient; }

  std::unique_ptr<uint8_t[]> data;
  uint32_t dataLength = 0;
  std::unique_ptr<std::string> object;
  std::map<uint32_t, DeviceModifyEntry> entries;
  uint32_t count = 0;
};

class KGMIvsAlarmWithPicRequest : public FrameOnlyRequest {
 public:
  uint32_t alarmType = 0;
  char cameraId[64] = {};
  uint32_t alarmTime = 0;
  uint32_t alarmLevel = 0;
  uint32_t regionX = 0;
  uint32_t regionY = 0;
  uint32_t regionWidth = 0;
  uint32_t regionHeight = 0;
  char ruleName[64] = {};
  DataBlock ownedBuffers;
  std::unique_ptr<uint8_t[]> picture;
  uint32_t pictureLength = 0;
};

// The answers of the organisation, operation and device-change reports:
// <body><useless/></body>.
class KGMCUReportAnswer : public UselessResponse {};
class KGMCUOrgMessageResponse : public KGMCUReportAnswer {};
class KGMCUOperationReportResponse : public KGMCUReportAnswer {};
class KGMCUDeviceModifyMessageResponse : public KGMCUReportAnswer {};

class KGMIvsAlarmWithPicResponse : public CompleteFrameResponse {};

#endif  // MESSAGES_VEHICLE_REPORTMESSAGES_H
