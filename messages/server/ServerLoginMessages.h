// A server unit's login to a peer server and its logout: "loginSvr",
// "logoutSvr". Both requests carry only the short result text.
#ifndef MESSAGES_SERVER_SERVERLOGINMESSAGES_H
#define MESSAGES_SERVER_SERVERLOGINMESSAGES_H

#include "messaging/MessageShapes.h"

class KGMLoginFunServerRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeUselessParam, &DecodeUselessParam> {};

class KGMLoginFunServerResponse : public XmlMessage<KGMLoginFunServerResponse> {
 public:
  static const CodecField kFields[];
  static const XmlSpec kSpec;
  uint32_t sessionkey = 0;
  uint32_t heartbeat = 0;
};

class KGMLogoutFunServerRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeUselessParam, &DecodeUselessParam> {};

class KGMLogoutFunServerResponse : public OptionalUselessResponse {};

#endif  // MESSAGES_SERVER_SERVERLOGINMESSAGES_H
