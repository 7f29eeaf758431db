// "funSystemAlarm" (a system alarm with disk capacities and a message) and
// "funUpdateStoragePlan" (a storage plan of a device channel).
#ifndef MESSAGES_SERVER_SYSTEMALARMMESSAGES_H
#define MESSAGES_SERVER_SYSTEMALARMMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMFUNSystemAlarmRequest : public FormRequest<KGMFUNSystemAlarmRequest> {
 public:
  uint32_t id = 0;
  uint32_t type = 0;
  uint32_t subType = 0;
  uint32_t alarmLevel = 0;
  uint32_t alarmTime = 0;
  uint32_t status = 0;
  uint64_t diskCapacity = 0;
  uint64_t usedCapacity = 0;
  char message[4096] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMFUNSystemAlarmResponse : public UselessResponse {};

class KGMUpdatePlanStorageRequest : public FormRequest<KGMUpdatePlanStorageRequest> {
 public:
  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t planId = 0;
  uint32_t enable = 0;
  uint32_t type = 0;
  char weekday[14] = {};
  uint64_t startTime = 0;
  uint64_t endtime = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMUpdatePlanStorageResponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_SYSTEMALARMMESSAGES_H
