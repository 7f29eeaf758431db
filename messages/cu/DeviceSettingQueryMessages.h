// Single-record queries by camera: "cuQueryDevSetting" (81), the settings
// of a device channel, and "cuQueryCarInfo" (161), a person record. Form
// requests appended behind the body's current text; XML answers that
// report a short body below 8192 bytes with -2.
#ifndef MESSAGES_CU_DEVICESETTINGQUERYMESSAGES_H
#define MESSAGES_CU_DEVICESETTINGQUERYMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMCUQueryDeviceSettingRequest : public FormRequest<KGMCUQueryDeviceSettingRequest> {
 public:
  uint32_t clientid = 0;
  char cameraid[64] = {};
  uint32_t channelno = 0;
  char devid[64] = {};
  uint32_t extend = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// All four elements required.
class KGMCUQueryDeviceSettingResponse : public XmlMessage<KGMCUQueryDeviceSettingResponse> {
 public:
  uint8_t rate = 0;
  uint8_t quality = 0;
  uint8_t size = 0;
  uint8_t stream = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUQueryCarInfoRequest : public FormRequest<KGMCUQueryCarInfoRequest> {
 public:
  char cameraid[64] = {};
  uint32_t QueryType = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The first seven elements required, the last three optional.
class KGMCUQueryCarInfoResponse : public XmlMessage<KGMCUQueryCarInfoResponse> {
 public:
  char name[64] = {};
  uint32_t gender = 0;
  char department[64] = {};
  char mobile[64] = {};
  char phone[64] = {};
  char remark[1024] = {};
  char url[1024] = {};
  char identification[64] = {};
  char addr[128] = {};
  char position[128] = {};

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_CU_DEVICESETTINGQUERYMESSAGES_H
