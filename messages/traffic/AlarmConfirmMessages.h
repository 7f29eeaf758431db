// "CU_AlarmUpdateConfirm" (2196): a user confirms an alarm (form body);
// "CU_UserPwdUpdate" (2195): a user changes a password (UrlHelper body).
// Neither answer carries data. The passwords are carried, never logged.
#ifndef MESSAGES_TRAFFIC_ALARMCONFIRMMESSAGES_H
#define MESSAGES_TRAFFIC_ALARMCONFIRMMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

constexpr uint32_t kOperationCUAlarmUpdateConfirm = 2196;

class KGMCUAlarmUpdateConfirmRequest : public FormRequest<KGMCUAlarmUpdateConfirmRequest> {
 public:
  KGMCUAlarmUpdateConfirmRequest() {
    operation = kOperationCUAlarmUpdateConfirm;
    method = METHOD_POST;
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

class KGMCUAlarmUpdateConfirmResponse : public FrameOnlyResponse {};

// Encode: 0, or -1 when a password holds "&" or "=" (the log names the key
// only).
class KGMCUUserPwdUpdateRequest : public FormRequest<KGMCUUserPwdUpdateRequest> {
 public:
  uint32_t userId = 0;
  char oldPwd[50] = {};
  char newPwd[50] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUUserPwdUpdateResponse : public FrameOnlyResponse {};

#endif  // MESSAGES_TRAFFIC_ALARMCONFIRMMESSAGES_H
