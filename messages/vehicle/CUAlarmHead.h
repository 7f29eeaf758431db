// The alarm head that every vehicle alarm body begins with: the library's
// own "cuDpAlarm" (the service core's) and the wanted-vehicle alarm
// ("cuWantedAlarm") share its members and its nine pairs, in the same
// order, formats and widths.
#ifndef MESSAGES_VEHICLE_CUALARMHEAD_H
#define MESSAGES_VEHICLE_CUALARMHEAD_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/KGMMessage.h"

class KGMCUAlarmHeadRequest : public KGMMessageRequest {
 public:
  uint32_t channelno = 0;
  char id[64] = {};
  uint32_t type = 0;
  uint8_t status = 0;
  char ptsIp[64] = {};
  char ptsIpy[64] = {};
  uint32_t alarmLevel = 0;
  uint32_t alarmTime = 0;
  uint32_t devtype = 0;
};

// The head's pairs in wire order, for the front of a field table.
#define EAS_CU_ALARM_HEAD_FIELDS                         \
  Field<&KGMCUAlarmHeadRequest::type>("type"),           \
      Field<&KGMCUAlarmHeadRequest::status>("status"),   \
      Field<&KGMCUAlarmHeadRequest::channelno>("channelno"), \
      Field<&KGMCUAlarmHeadRequest::alarmLevel>("alarmLevel"), \
      Field<&KGMCUAlarmHeadRequest::alarmTime>("alarmTime"), \
      Field<&KGMCUAlarmHeadRequest::devtype>("devtype"), \
      Field<&KGMCUAlarmHeadRequest::id>("id"),           \
      Field<&KGMCUAlarmHeadRequest::ptsIp>("ptsIp"),     \
      Field<&KGMCUAlarmHeadRequest::ptsIpy>("ptsIpy")

#endif  // MESSAGES_VEHICLE_CUALARMHEAD_H
