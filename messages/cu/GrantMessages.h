// Bringing a client unit to a device: "cuConnectToDMS" (66), answered with
// a session, and "cuDeviceGrant" (67), the client's rights on a device
// channel by channel, answered with the session, addresses and ports
// through which the client reaches the device and its helpers.
#ifndef MESSAGES_CU_GRANTMESSAGES_H
#define MESSAGES_CU_GRANTMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/GrantCodec.h"
#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

class KGMCUConnectToDMSRequest : public FormRequest<KGMCUConnectToDMSRequest> {
 public:
  uint32_t clientid = 0;
  uint32_t token = 0;
  char clientname[64] = {};
  uint32_t extend = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUConnectToDMSResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlSessionResponse(*this, session); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlSessionResponse(*this, text, length, session);
  }

  uint32_t session = 0;  // the DMS session, not the message's
};

// The grant's fields and body are shared with the server's grant request.
class KGMCUDeviceGrantRequest : public KGMMessageRequest, public DeviceGrantFields {
 public:
  using DeviceGrantFields::id;
  int Encode() override { return EncodeDeviceGrantRequest(*this, *this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeDeviceGrantRequest(*this, text, length, *this);
  }
};

class KGMCUDeviceGrantResponse : public XmlMessage<KGMCUDeviceGrantResponse> {
 public:
  uint32_t session = 0;
  char ip[1024] = {};
  uint16_t port = 0;
  uint32_t token = 0;
  char devip[64] = {};
  uint32_t devport = 0;
  char ip1[64] = {};
  uint16_t port1 = 0;
  char ip3[64] = {};
  uint16_t port3 = 0;
  char ip4[64] = {};
  uint16_t port4 = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_CU_GRANTMESSAGES_H
