// "kgm_queryRecordStatus" (2146) asks whether a camera records and since
// when (answered with two numbers in XML); "kgm_matrixplaypack" (2147)
// controls a playback on a video matrix (answered without data). Both
// requests are form bodies.
#ifndef MESSAGES_TRAFFIC_RECORDSTATUSMESSAGES_H
#define MESSAGES_TRAFFIC_RECORDSTATUSMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlCodec.h"

class KGMCUQueryRecordStatusRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t id = 0;
  char cameraid[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryRecordStatusResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  uint32_t recordingStatus = 0;
  uint64_t begintime = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUMatrixPlaybackControlRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  float speed = 0;
  uint32_t port = 0;
  char devid[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUMatrixPlaybackControlResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
};

#endif  // MESSAGES_TRAFFIC_RECORDSTATUSMESSAGES_H
