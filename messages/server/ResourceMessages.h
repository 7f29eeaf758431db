// Resources, unit login and server information (operations 316 to 320):
// fetching and sending a resource, logging a unit in, announcing a change
// of the server information and asking for it. The answer to
// "GetServerInfo" lists the units with their addresses.
#ifndef MESSAGES_SERVER_RESOURCEMESSAGES_H
#define MESSAGES_SERVER_RESOURCEMESSAGES_H

#include <cstdint>
#include <map>
#include <string>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

// The Decode of a "GetServerInfo" answer that meets a unit without its
// "unitID" attribute; the receive path drops such a message.
constexpr int kDecodeServerInfoWithoutUnit = -202;

class KGMGetResourceRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  std::string ResURL;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMGetResourceResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

// Sent with the body its sender wrote.
class KGMSendResourceRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMSendResourceResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMLoginRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t Expires = 0;
  uint32_t Param = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMLoginResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMNotifyServerInfoChangeRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  // "Type" with a 4224-byte token buffer, as both server-information
  // requests read it.
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t Type = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMNotifyServerInfoChangeResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMGetServerInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  // "Type" with a 4224-byte token buffer, as both server-information
  // requests read it.
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t Type = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMGetServerInfoResponse : public KGMMessageResponse {
 public:
  // Unit id -> (IP text -> port), both in ascending order.
  typedef std::map<std::string, int32_t> AddressMap;
  typedef std::map<int32_t, AddressMap> UnitMap;

  // "ServerType", then one "ServerInfo" per unit with its "Address"
  // elements ("ip:port"). 0, or -1 when the document does not fit.
  int Encode() override;
  // Adds the received units to `serverInfo` (a unit with addresses replaces
  // its entry); -1 on a broken text, -2 for a short body below 8192 bytes,
  // kDecodeServerInfoWithoutUnit for a unit without "unitID" (units before
  // it are kept). A body without "ServerType" leaves `ServerType`.
  int Decode(const char* text, uint32_t length) override;

  uint32_t ServerType = 0;
  UnitMap serverInfo;
};

#endif  // MESSAGES_SERVER_RESOURCEMESSAGES_H
