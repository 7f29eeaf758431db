// Queries about one device: "cuGetDeviceStatus" (63), "cuGetDevDms" (174),
// "cuGetDeviceStreamType" (353), "cuGetBusInfo" (1020) and
// "cuGetDeviceInfo" (1025). Requests are form bodies appended behind the
// body's current text; three answers are one-level XML bodies, the other
// two carry nothing of their own.
#ifndef MESSAGES_CU_DEVICEQUERYMESSAGES_H
#define MESSAGES_CU_DEVICEQUERYMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMCUGetDeviceStatusRequest : public FormRequest<KGMCUGetDeviceStatusRequest> {
 public:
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

class KGMCUGetDevDmsRequest : public FormRequest<KGMCUGetDevDmsRequest> {
 public:
  uint32_t id = 0;
  char devid[64] = {};
  uint32_t reserved = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetDevDmsResponse : public XmlMessage<KGMCUGetDevDmsResponse> {
 public:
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

class KGMCUGetDeviceStreamTypeResponse : public XmlMessage<KGMCUGetDeviceStreamTypeResponse> {
 public:
  uint32_t streamtype = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUGetBusInfoRequest : public FormRequest<KGMCUGetBusInfoRequest> {
 public:
  char devid[64] = {};
  uint32_t type = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetBusInfoResponse : public FrameOnlyResponse {};

// The id is wide, but a received one is cut to what the 128-byte token
// buffer holds behind "id=" (124 characters).
class KGMCUGetDeviceInfoRequest : public FormRequest<KGMCUGetDeviceInfoRequest> {
 public:
  char id[7168] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The answer travels in `data`, which the caller fills and reads.
class KGMCUGetDeviceInfoResponse : public FrameOnlyResponse {
 public:
  DataBlock data;
};

#endif  // MESSAGES_CU_DEVICEQUERYMESSAGES_H
