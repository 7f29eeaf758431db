// "peccancyAlarm" (operation 1019): the platform's violation alarm for a
// vehicle and its driver. Known so that a received one parses into a typed
// object; the service core neither sends nor acts on it.
#ifndef SDK_PECCANCYALARMMESSAGES_H
#define SDK_PECCANCYALARMMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

constexpr uint32_t kOperationPeccancyAlarm = 1019;

class KGMPeccancyAlarmRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t type = 0;
  uint32_t alarmTime = 0;
  char id[64] = {};
  uint32_t areaId = 0;
  uint32_t areaType = 0;
  char driverId[64] = {};
  uint32_t currentSpeed = 0;
  char message[4096] = {};
  uint32_t diffSpeed = 0;
  uint32_t diffAlarmTime = 0;
  uint32_t limitSpeed = 0;
  char code[64] = {};
  char longitude[32] = {};
  char latidude[32] = {};
  uint32_t State = 0;
  uint32_t chnId = 0;
  char devName[64] = {};
  char AlarmID[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMPeccancyAlarmResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

KGMMessage* CreatePeccancyAlarmRequest();
KGMMessage* CreatePeccancyAlarmResponse();

#endif  // SDK_PECCANCYALARMMESSAGES_H
