// Clients of a DMS unit: adding and removing a client, granting it rights
// on a device's channels and cancelling a grant (operations 58 to 61).
#ifndef MESSAGES_SERVER_DMSCLIENTMESSAGES_H
#define MESSAGES_SERVER_DMSCLIENTMESSAGES_H

#include <cstdint>

#include "messaging/GrantCodec.h"
#include "messaging/MessageShapes.h"

class KGMDeleteDMSClientRequest : public FormRequest<KGMDeleteDMSClientRequest> {
 public:
  uint32_t clientid = 0;
  uint32_t session = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMDeleteDMSClientResponse : public UselessResponse {};

class KGMAddDMSClientRequest : public FormRequest<KGMAddDMSClientRequest> {
 public:
  uint32_t clientid = 0;
  uint32_t token = 0;
  char clientname[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The addresses a new client is to use. The first six elements are
// required in an answer; the rest are optional.
class KGMAddDMSClientResponse : public XmlMessage<KGMAddDMSClientResponse> {
 public:
  char ip[1024] = {};
  uint16_t port = 0;
  char devip[64] = {};
  uint16_t devport = 0;
  uint8_t prot = 0;
  uint32_t session = 0;
  uint32_t clientid = 0;
  uint32_t token = 0;
  char ip2[64] = {};
  uint16_t port2 = 0;
  char ip3[64] = {};
  uint16_t port3 = 0;
  char ip4[64] = {};
  uint16_t port4 = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCancelGrantRequest : public FormRequest<KGMCancelGrantRequest> {
 public:
  uint32_t session = 0;
  uint32_t clientid = 0;
  char cameraid[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCancelGrantResponse : public UselessResponse {};

// The full grant of a client on a device: the device-grant form body.
class KGMGrantClientRequest : public KGMMessageRequest, public DeviceGrantFields {
 public:
  using DeviceGrantFields::id;
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMGrantClientResponse : public XmlMessage<KGMGrantClientResponse> {
 public:
  uint32_t session = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_SERVER_DMSCLIENTMESSAGES_H
