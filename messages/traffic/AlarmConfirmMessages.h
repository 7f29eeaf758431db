// "CU_AlarmUpdateConfirm" (2196): a user confirms an alarm (form body);
// "CU_UserPwdUpdate" (2195): a user changes a password (UrlHelper body).
// Neither answer carries data. The passwords are carried, never logged.
#ifndef MESSAGES_TRAFFIC_ALARMCONFIRMMESSAGES_H
#define MESSAGES_TRAFFIC_ALARMCONFIRMMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"

constexpr uint32_t kOperationCUAlarmUpdateConfirm = 2196;

class KGMCUAlarmUpdateConfirmRequest : public KGMMessageRequest {
 public:
  KGMCUAlarmUpdateConfirmRequest() {
    operation = kOperationCUAlarmUpdateConfirm;
    method = METHOD_POST;
  }
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t channel = 0;
  char deviceId[64] = {};
  uint32_t type = 0;
  uint8_t status = 0;
  uint32_t alarmLevel = 0;
  uint32_t alarmNewLevel = 0;
  uint32_t alarmTime = 0;
  uint32_t userId = 0;
  uint32_t confirmTime = 0;
  char message[4096] = {};
  char alarmId[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUAlarmUpdateConfirmResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

// Encode: 0, or -1 when a password holds "&" or "=" (the log names the key
// only).
class KGMCUUserPwdUpdateRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t userId = 0;
  char oldPwd[50] = {};
  char newPwd[50] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUUserPwdUpdateResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

#endif  // MESSAGES_TRAFFIC_ALARMCONFIRMMESSAGES_H
