// Recording start and stop of one device channel ("cuStartRecord",
// "cuStopRecord"). Both answers carry one 64-bit identifier and no
// "useless" element.
#ifndef MESSAGES_CU_RECORDINGMESSAGES_H
#define MESSAGES_CU_RECORDINGMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

// "cuStartRecord" (1002).
class KGMCUStartRecordRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char devid[64] = {};
  uint32_t channelno = 0;
  uint32_t streamtype = 1;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "cuStopRecord" (1003).
class KGMCUStopRecordRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char devid[64] = {};
  uint32_t channelno = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The record answer: <body><id>%llu</id></body>, "id" required, a short
// body refused.
class KGMCUStartRecordResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  uint64_t id = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUStopRecordResponse : public KGMCUStartRecordResponse {};

#endif  // MESSAGES_CU_RECORDINGMESSAGES_H
