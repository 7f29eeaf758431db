// Resources, unit login and server information (operations 316 to 320):
// fetching and sending a resource, logging a unit in, announcing a change
// of the server information and asking for it. The answer to
// "GetServerInfo" lists the units with their addresses.
#ifndef MESSAGES_SERVER_RESOURCEMESSAGES_H
#define MESSAGES_SERVER_RESOURCEMESSAGES_H

#include <cstdint>
#include <map>
#include <string>

#include "messaging/MessageShapes.h"

// The Decode of a "GetServerInfo" answer that meets a unit without its
// "unitID" attribute; the receive path drops such a message.
constexpr int kDecodeServerInfoWithoutUnit = -202;

class KGMGetResourceRequest : public FormRequest<KGMGetResourceRequest> {
 public:
  std::string ResURL;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMGetResourceResponse : public FrameOnlyResponse {};

// Sent with the body its sender wrote.
class KGMSendResourceRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrlBody, &DecodeCheckLength> {};

class KGMSendResourceResponse : public FrameOnlyResponse {};

class KGMLoginRequest : public FormRequest<KGMLoginRequest> {
 public:
  uint32_t Expires = 0;
  uint32_t Param = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMLoginResponse : public SharedBodyMessage<KGMMessageResponse, &EncodeXmlUselessResponse,
                                                  &DecodeXmlUselessResponse> {};

// "Type" with a 4224-byte token buffer, as both server-information
// requests read it.
class KGMNotifyServerInfoChangeRequest : public FormRequest<KGMNotifyServerInfoChangeRequest> {
 public:
  uint32_t Type = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMNotifyServerInfoChangeResponse : public UselessResponse {};

// "Type" with a 4224-byte token buffer, as both server-information
// requests read it.
class KGMGetServerInfoRequest : public FormRequest<KGMGetServerInfoRequest> {
 public:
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
