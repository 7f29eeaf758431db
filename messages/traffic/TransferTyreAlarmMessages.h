// "cuTransferAlarm" (2221) hands an alarm to another unit and is answered
// with the alarm's id in XML; "TyreAlarm" (2250) reports a tyre alarm. The
// requests hold the alarm data for their user and send the body the sender
// placed.
#ifndef MESSAGES_TRAFFIC_TRANSFERTYREALARMMESSAGES_H
#define MESSAGES_TRAFFIC_TRANSFERTYREALARMMESSAGES_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messaging/DataBlock.h"
#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

// The HTTP text only; a short body below 8192 bytes decodes to -2.
class KGMTransferAlarmRequest : public FrameOnlyRequest {
 public:
  KGMTransferAlarmRequest();

  uint32_t alarmType = 0;
  char alarmId[64] = {};
  uint32_t sourceUnit = 0;
  uint32_t targetUnit = 0;
  char description[4096] = {};
  std::string deviceId;
  std::string channelId;
  std::string deviceName;
  uint32_t level = 0;
  std::string userName;
  std::string department;
  uint32_t status = 0;
  uint32_t channelNo = 0;
  uint32_t handleType = 0;
  uint32_t picNum = 0;
  uint64_t alarmTime = 0;
  uint32_t linkType = 0;
  uint32_t reserved = 0;
  std::string remark;
  std::vector<std::string> pictureUrls;
  std::unique_ptr<uint8_t[]> firstData;
  uint32_t firstLength = 0;
  std::unique_ptr<uint8_t[]> secondData;
  uint32_t secondLength = 0;
  std::unique_ptr<uint8_t[]> thirdData;
  uint32_t thirdLength = 0;
};

// <body><AlarmID>..</AlarmID></body>; a short body below 8192 bytes is -2.
class KGMTransferAlarmResponse : public XmlMessage<KGMTransferAlarmResponse> {
 public:
  char AlarmID[64] = {};
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMTyreAlarmRequest : public FrameOnlyRequest {
 public:
  char deviceId[64] = {};
  uint32_t tyreNo = 0;
  uint32_t alarmType = 0;
  DataBlock ownedBuffers;
};

class KGMTyreAlarmResponse : public KGMLargeMessageResponse {};

#endif  // MESSAGES_TRAFFIC_TRANSFERTYREALARMMESSAGES_H
