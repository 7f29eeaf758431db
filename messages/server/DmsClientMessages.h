// Clients of a DMS unit: adding and removing a client, granting it rights
// on a device's channels and cancelling a grant (operations 58 to 61).
#ifndef MESSAGES_SERVER_DMSCLIENTMESSAGES_H
#define MESSAGES_SERVER_DMSCLIENTMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/GrantCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

class KGMDeleteDMSClientRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t clientid = 0;
  uint32_t session = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMDeleteDMSClientResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMAddDMSClientRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t clientid = 0;
  uint32_t token = 0;
  char clientname[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The addresses a new client is to use. The first six elements are
// required in an answer; the rest are optional.
class KGMAddDMSClientResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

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

class KGMCancelGrantRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t session = 0;
  uint32_t clientid = 0;
  char cameraid[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCancelGrantResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

// The full grant of a client on a device: the device-grant form body.
class KGMGrantClientRequest : public KGMMessageRequest, public DeviceGrantFields {
 public:
  using DeviceGrantFields::id;
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMGrantClientResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  uint32_t session = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_SERVER_DMSCLIENTMESSAGES_H
