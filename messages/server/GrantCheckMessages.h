// Grant and fingerprint checks between servers: "checkGrant" (an id and a
// session, answered with a right) and "CheckDactylogram" (two texts,
// answered with a state).
#ifndef MESSAGES_SERVER_GRANTCHECKMESSAGES_H
#define MESSAGES_SERVER_GRANTCHECKMESSAGES_H

#include <cstdint>
#include <string>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

class KGMCheckGrantRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t id = 0;
  uint32_t session = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "right" is required and a short body is refused.
class KGMCheckGrantResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  uint32_t right = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCheckDactylogramRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  std::string envID;
  std::string str;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "state" is optional and a short body below 8192 bytes is -2.
class KGMCheckDactylogramResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  uint32_t state = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_SERVER_GRANTCHECKMESSAGES_H
