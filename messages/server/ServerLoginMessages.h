// A server unit's login to a peer server and its logout: "loginSvr",
// "logoutSvr". Both requests carry only the short result text.
#ifndef MESSAGES_SERVER_SERVERLOGINMESSAGES_H
#define MESSAGES_SERVER_SERVERLOGINMESSAGES_H

#include "messages/server/ServerCoreSlots.h"

class KGMLoginFunServerRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeUselessParam(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeUselessParam(*this, text, length);
  }
};

class KGMLoginFunServerResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_XML_SLOTS;
  uint32_t sessionkey = 0;
  uint32_t heartbeat = 0;
};

class KGMLogoutFunServerRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeUselessParam(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeUselessParam(*this, text, length);
  }
};

class KGMLogoutFunServerResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_OPTIONAL_USELESS_ANSWER_SLOTS
};

#endif  // MESSAGES_SERVER_SERVERLOGINMESSAGES_H
