// "funGetDeviceAreaInfos" (operation 1017): the area type and area version
// of one device.
#ifndef MESSAGES_SERVER_DEVICEAREAMESSAGES_H
#define MESSAGES_SERVER_DEVICEAREAMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

class KGMGetDeviceAreaInfosRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char devid[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// All three elements are required.
class KGMGetDeviceAreaInfosResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  char devid[64] = {};
  char areaType[1024] = {};
  char areaVersion[1024] = {};

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_SERVER_DEVICEAREAMESSAGES_H
