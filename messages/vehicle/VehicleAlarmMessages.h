// "cuWantedAlarm" (203), the wanted-vehicle alarm, and "cuMfAlarm" (218);
// both answers carry no data.
#ifndef MESSAGES_VEHICLE_VEHICLEALARMMESSAGES_H
#define MESSAGES_VEHICLE_VEHICLEALARMMESSAGES_H

#include <cstdint>

#include "messages/vehicle/CUAlarmHead.h"
#include "messaging/MessageShapes.h"

// Begins with the alarm head of "cuDpAlarm" (channelno, id, type, status,
// ptsIp, ptsIpy, alarmLevel, alarmTime, devtype).
class KGMCUWantedAlarmRequest : public FormRequest<KGMCUWantedAlarmRequest, KGMCUAlarmHeadRequest> {
 public:
  char surveyId[64] = {};
  char optOrg[256] = {};
  char captureOrg[128] = {};
  char opteUser[128] = {};
  uint32_t optAlart = 0;
  uint32_t optLevel = 0;
  uint32_t optState = 0;
  uint32_t carType = 0;
  char carTypeName[128] = {};
  char carNum[128] = {};
  uint32_t carNumColor = 0;
  char carLicenName[128] = {};
  uint32_t carNumType = 0;
  char carnoTypeName[128] = {};
  uint32_t carColor = 0;
  char carPower[128] = {};
  uint32_t carLen = 0;
  char frameNo[128] = {};
  uint32_t bckColor = 0;
  uint32_t optType = 0;
  uint64_t beginDate = 0;
  uint64_t endDate = 0;
  char identify[128] = {};
  char ownName[128] = {};
  char ownAddr[128] = {};
  char ownPhone[128] = {};
  char optNote[128] = {};
  char orderlyPhone[32] = {};
  char linkMan[16] = {};
  char linkmanPhone[32] = {};
  char oriUrl[1024] = {};
  // Written whole; a received path keeps at most 255 characters.
  char img0Path[1024] = {};
  char img1Path[1024] = {};
  char img2Path[1024] = {};
  char img3Path[1024] = {};
  char img4Path[1024] = {};
  char img5Path[1024] = {};
  uint32_t picGroupStoreID = 0;
  uint32_t isNeedStore = 1;
  uint32_t isStored = 0;
  uint32_t logo = 0;
  char message[4096] = {};
  uint32_t picPort = 0;
  uint32_t picPorty = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUWantedAlarmResponse : public UselessResponse {};

class KGMCUMfAlarmRequest : public FormRequest<KGMCUMfAlarmRequest> {
 public:
  uint8_t channelno = 0;
  char id[64] = {};
  uint8_t type = 0;
  uint8_t status = 0;
  uint32_t mfAlarmMsg1 = 0;
  uint32_t mfAlarmMsg2 = 0;
  uint32_t alarmLevel = 0;
  uint32_t alarmTime = 0;
  uint32_t devtype = 0;
  uint8_t omtype = 0;
  char message[4096] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUMfAlarmResponse : public UselessResponse {};

#endif  // MESSAGES_VEHICLE_VEHICLEALARMMESSAGES_H
