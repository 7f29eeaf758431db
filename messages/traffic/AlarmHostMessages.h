// Alarm-host requests sent as UrlHelper bodies: "CU_VqdsAlarm" (2157), an
// alarm of the VQDS unit; "CU_ControlAlarmHost" (2158), a control command
// to an alarm host's channel; and the user's queries for a customer
// ("CU_QueryCustomer", 2159), a video alarm device
// ("CU_QueryVideoAlarmDevice", 2160) or a contact ("CU_QueryContact",
// 2161). No answer carries data.
#ifndef MESSAGES_TRAFFIC_ALARMHOSTMESSAGES_H
#define MESSAGES_TRAFFIC_ALARMHOSTMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"

// Encode: 0, or -1 when a text holds "&" or "=" (FormStyle::UrlHelper).
class KGMVqdsAlarmRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  int32_t channel = 0;
  char deviceId[64] = {};
  int32_t type = 0;
  int32_t status = 0;
  uint32_t alarmTime = 0;
  int32_t deviceType = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMVqdsAlarmResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
};

class KGMCUControlAlarmHostRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char deviceId[64] = {};
  int32_t channel = 0;
  int32_t controlType = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUControlAlarmHostResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
};

class KGMCUQueryCustomerRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  char customerCode[64] = {};
  uint32_t userId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryVideoAlarmDeviceRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  char deviceId[64] = {};
  uint32_t userId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryContactRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  char customerId[64] = {};
  uint32_t userId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The three query answers: no data, the lenient length rule.
class KGMCUQueryCustomerResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

class KGMCUQueryVideoAlarmDeviceResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

class KGMCUQueryContactResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

#endif  // MESSAGES_TRAFFIC_ALARMHOSTMESSAGES_H
