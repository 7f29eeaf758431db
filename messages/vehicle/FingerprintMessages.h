// "GetDactylogram" (2000): fetches a fingerprint as text, named by two
// texts; the answer carries it in one element. All three texts are of any
// length.
#ifndef MESSAGES_VEHICLE_FINGERPRINTMESSAGES_H
#define MESSAGES_VEHICLE_FINGERPRINTMESSAGES_H

#include <cstdint>
#include <string>

#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

class KGMGetDactylogramRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  std::string rid;
  std::string did;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMGetDactylogramResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  std::string str;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_VEHICLE_FINGERPRINTMESSAGES_H
