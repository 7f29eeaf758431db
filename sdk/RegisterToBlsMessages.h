// "register" (operation 38): the library's registration with PCS, and its
// answer, which carries the expiry time the heartbeat period comes from.
#ifndef SDK_REGISTERTOBLSMESSAGES_H
#define SDK_REGISTERTOBLSMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

constexpr uint32_t kOperationRegister = 38;

class KGMRegisterToBlsRequest : public KGMMessageRequest {
 public:
  // Form body type, id, capability, session, path, sn; then proxyPort when
  // above 0 (as a signed number), marryip when not empty, and tcpAddr (the
  // only pair without a trailing "&") when not empty.
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t type = 0;
  uint32_t id = 0;
  uint32_t capability = 0;
  uint32_t session = 0;
  char path[256] = {};
  char sn[256] = {};
  char tcpAddr[1024] = {};
  char marryip[64] = {};
  uint32_t proxyPort = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMRegisterToBlsResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  uint32_t time = 0;
  uint32_t expires = 0;  // seconds
  uint32_t id = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

KGMMessage* CreateRegisterToBlsRequest();
KGMMessage* CreateRegisterToBlsResponse();

#endif  // SDK_REGISTERTOBLSMESSAGES_H
