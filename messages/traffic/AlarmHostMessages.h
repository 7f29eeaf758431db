// Alarm-host requests sent as UrlHelper bodies: "CU_VqdsAlarm" (2157), an
// alarm of the VQDS unit; "CU_ControlAlarmHost" (2158), a control command
// to an alarm host's channel; and the user's queries for a customer
// ("CU_QueryCustomer", 2159), a video alarm device
// ("CU_QueryVideoAlarmDevice", 2160) or a contact ("CU_QueryContact",
// 2161). No answer carries data.
#ifndef MESSAGES_TRAFFIC_ALARMHOSTMESSAGES_H
#define MESSAGES_TRAFFIC_ALARMHOSTMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

// Encode: 0, or -1 when a text holds "&" or "=" (FormStyle::UrlHelper).
class KGMVqdsAlarmRequest : public FormRequest<KGMVqdsAlarmRequest> {
 public:
  int32_t channel = 0;
  char deviceId[64] = {};
  int32_t type = 0;
  int32_t status = 0;
  uint32_t alarmTime = 0;
  int32_t deviceType = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMVqdsAlarmResponse : public CompleteFrameResponse {};

class KGMCUControlAlarmHostRequest : public FormRequest<KGMCUControlAlarmHostRequest> {
 public:
  char deviceId[64] = {};
  int32_t channel = 0;
  int32_t controlType = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUControlAlarmHostResponse : public CompleteFrameResponse {};

class KGMCUQueryCustomerRequest : public FormRequest<KGMCUQueryCustomerRequest> {
 public:
  char id[64] = {};
  char customerCode[64] = {};
  uint32_t userId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryVideoAlarmDeviceRequest : public FormRequest<KGMCUQueryVideoAlarmDeviceRequest> {
 public:
  char id[64] = {};
  char deviceId[64] = {};
  uint32_t userId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryContactRequest : public FormRequest<KGMCUQueryContactRequest> {
 public:
  char id[64] = {};
  char customerId[64] = {};
  uint32_t userId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The three query answers: no data, the lenient length rule.
class KGMCUQueryCustomerResponse : public FrameOnlyResponse {};

class KGMCUQueryVideoAlarmDeviceResponse : public FrameOnlyResponse {};

class KGMCUQueryContactResponse : public FrameOnlyResponse {};

#endif  // MESSAGES_TRAFFIC_ALARMHOSTMESSAGES_H
