// A user's rights on one channel ("getChnRight", 2008), the status batch
// whose body the sender fills ("batchGetStatus", 2009) and the e-map
// address ("getEmapInfo", 355).
#ifndef MESSAGES_VEHICLE_CHANNELRIGHTMESSAGES_H
#define MESSAGES_VEHICLE_CHANNELRIGHTMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMGetChnRightRequest : public FormRequest<KGMGetChnRightRequest> {
 public:
  char id[64] = {};
  uint32_t type = 0;
  uint32_t unitId = 0;
  uint32_t channelno = 0;
  uint32_t userId = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Written time, level, statusRight, useless; read with statusRight required.
class KGMGetChnRightResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kWriteSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kReadSpec, text, length);
  }
  uint64_t statusRight = 0;
  uint32_t time = 0;
  uint32_t level = 0;
  static const CodecField kWriteFields[];
  static const CodecField kReadFields[];
  static const XmlSpec kWriteSpec;
  static const XmlSpec kReadSpec;
};

// Sends the body text the sender put in, under content type 5.
class KGMCUBatchGetStatusRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrl, &DecodeCheckLength> {
 public:
  DataBlock ownedBuffers;
};

class KGMCUBatchGetStatusResponse : public FrameOnlyResponse {
 public:
  DataBlock ownedBuffers;
};

class KGMCUGetEmapInfoRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeUrlOnlyRequest, &DecodeRequireBody> {};

class KGMCUGetEmapInfoResponse : public XmlMessage<KGMCUGetEmapInfoResponse> {
 public:
  uint32_t port = 0;
  char ip[64] = {};
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_VEHICLE_CHANNELRIGHTMESSAGES_H
