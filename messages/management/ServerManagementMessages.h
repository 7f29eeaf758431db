// Server management: a server's description, the status of a domain's
// servers, restarting a server, the redirect server list and resetting a
// device channel from a client. A server is named by the text `domainID`
// with the numbers `serverCode` and `serverType`.
#ifndef MESSAGES_MANAGEMENT_SERVERMANAGEMENTMESSAGES_H
#define MESSAGES_MANAGEMENT_SERVERMANAGEMENTMESSAGES_H

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "QZ_API/TextBuf.h"
#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

// "cuResetDevice": device `id`, its channel and the command, pair by pair.
class KGMCUResetDeviceRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t command = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The XML answer with one "useless" element.
class KGMCUResetDeviceResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

// The body of "GetServerDesc" and "RestartServer": serverCode, serverType
// and domainID, built and read in a UrlHelper. A domainID holding "&" or
// "=" is refused.
class ServerCodeRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  TextBuf domainID;
  uint32_t serverCode = 0;
  uint32_t serverType = 0;
};

class KGMGetServerDescRequest : public ServerCodeRequest {};
class KGMRestartServerRequest : public ServerCodeRequest {};

// "GetServersStatus": level and domainID in a UrlHelper.
class KGMGetServersStatusRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  TextBuf domainID;
  uint32_t level = 0;
};

// "GetRedirectServerList": the list type as one form pair.
class KGMFunGetServerListRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t type = 0;
};

// Answers of bare HTTP text: finished as they stand, read for framing only.
class BareManagementResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMGetServerDescResponse : public BareManagementResponse {};
class KGMGetServersStatusResponse : public BareManagementResponse {};
class KGMRestartServerResponse : public BareManagementResponse {};

// One server of a redirect list; held for the receiver's own use.
struct RedirectServerRecord {
  uint32_t serverType = 0;
  uint32_t serverCode = 0;
  uint32_t port = 0;
  char address[64] = {};
};

class KGMFunGetServerListResponse : public BareManagementResponse {
 public:
  // No codec fills or reads it: the answer keeps its body text only.
  std::map<std::string, std::list<RedirectServerRecord>> keyedLists;
};

#endif  // MESSAGES_MANAGEMENT_SERVERMANAGEMENTMESSAGES_H
