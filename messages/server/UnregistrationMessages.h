// "unregister": a unit asks the server it registered with to drop the
// registration. The request has no body; the answer carries a time.
#ifndef MESSAGES_SERVER_UNREGISTRATIONMESSAGES_H
#define MESSAGES_SERVER_UNREGISTRATIONMESSAGES_H

#include <cstdint>

#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"

class KGMUnregisterFromBlsRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
};

class KGMUnregisterFromBlsResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlTimeResponse(*this, time); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlTimeResponse(*this, text, length, time);
  }
  uint32_t time = 0;
};

#endif  // MESSAGES_SERVER_UNREGISTRATIONMESSAGES_H
