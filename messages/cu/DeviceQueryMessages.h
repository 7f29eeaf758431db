// Queries about one device: "cuGetDeviceStatus" (63), "cuGetDevDms" (174),
// "cuGetDeviceStreamType" (353), "cuGetBusInfo" (1020) and
// "cuGetDeviceInfo" (1025). Requests are form bodies appended behind the
// body's current text; three answers are one-level XML bodies, the other
// two carry nothing of their own.
#ifndef MESSAGES_CU_DEVICEQUERYMESSAGES_H
#define MESSAGES_CU_DEVICEQUERYMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/DataBlock.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlCodec.h"

class KGMCUGetDeviceStatusRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  uint32_t type = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetDeviceStatusResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlStatusResponse(*this, status); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlStatusResponse(*this, text, length, status);
  }

  uint32_t status = 0;
  char statusText[64] = {};  // carried for the caller; not on the wire
};

class KGMCUGetDevDmsRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t id = 0;
  char devid[64] = {};
  uint32_t reserved = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetDevDmsResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  char dmsId[16] = {};
  char dmsAddr[512] = {};

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUGetDeviceStreamTypeRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeIdParam(*this, id); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeIdTextField64(*this, text, length, id);
  }

  char id[64] = {};
};

class KGMCUGetDeviceStreamTypeResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  uint32_t streamtype = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUGetBusInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char devid[64] = {};
  uint32_t type = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetBusInfoResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

// The id is wide, but a received one is cut to what the 128-byte token
// buffer holds behind "id=" (124 characters).
class KGMCUGetDeviceInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[7168] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The answer travels in `data`, which the caller fills and reads.
class KGMCUGetDeviceInfoResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }

  DataBlock data;
};

#endif  // MESSAGES_CU_DEVICEQUERYMESSAGES_H
