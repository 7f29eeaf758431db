// "funLoginPts" (operation 250): the login a PTS connection sends once it
// stands, and the answer carrying the session key and the server's
// keep-alive time.
#ifndef SDK_LOGINPTSMESSAGES_H
#define SDK_LOGINPTSMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

constexpr uint32_t kOperationLoginPts = 250;

class KGMLoginPtsRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char username[64] = {};
  char password[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMLoginPtsResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  uint32_t sessionkey = 0;
  uint32_t heartbeat = 0;  // seconds

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

KGMMessage* CreateLoginPtsRequest();
KGMMessage* CreateLoginPtsResponse();

#endif  // SDK_LOGINPTSMESSAGES_H
