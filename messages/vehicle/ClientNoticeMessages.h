// A client's notice ("cuOptNotify", 2010), stream redirection ("redirect",
// 2011), the FTP settings for one kind of picture ("queryFTPConfig", 371,
// answered under "cuQueryPoint"), and three operations without fields:
// "notify" (2012), "linkedResource" (2013) and "cuQueryLogPoints" (2154).
#ifndef MESSAGES_VEHICLE_CLIENTNOTICEMESSAGES_H
#define MESSAGES_VEHICLE_CLIENTNOTICEMESSAGES_H

#include <cstdint>
#include <string>

#include "messaging/MessageShapes.h"

// Texts of any length: each pair is written whole, only the body bound
// cuts it.
class KGMCUOptNotifyRequest : public FormRequest<KGMCUOptNotifyRequest> {
 public:
  std::string channelid;
  std::string userId;
  std::string time;
  std::string type;
  std::string msg1;
  std::string ip;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUOptNotifyResponse : public UselessResponse {};

class KGMRedirectRequest : public FormRequest<KGMRedirectRequest> {
 public:
  char cameraid[64] = {};
  uint32_t devtype = 0;
  char devip[64] = {};
  uint16_t devport = 0;
  char username[64] = {};
  char userpsw[64] = {};
  uint32_t streamtype = 0;
  char regid[128] = {};
  char ip[64] = {};
  uint16_t proxyPort = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMRedirectResponse : public UselessResponse {};

// "picType" is 0 unless the body names it.
class KGMCUQueryFTPConfigRequest : public FormRequest<KGMCUQueryFTPConfigRequest> {
 public:
  uint32_t picType = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// A form answer: no URL; -2 while a body under 8192 bytes is incomplete.
class KGMCUQueryFTPConfigResponse : public FormResponse<KGMCUQueryFTPConfigResponse> {
 public:
  uint32_t picType = 0;
  char url[1024] = {};
  char username[64] = {};
  char userpsw[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMNotifyRequest : public FrameOnlyRequest {};
class KGMNotifyResponse : public UselessResponse {};

// Sends the body text it holds, behind the operation's URL.
class KGMGetLinkedResourceRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrlOnly, &DecodeRequireBody> {};
class KGMGetLinkedResourceResponse : public FrameOnlyResponse {};

class KGMCuQueryLotPointsRequest : public FrameOnlyRequest {};
class KGMCuQueryLotPointsResponse : public FrameOnlyResponse {};

#endif  // MESSAGES_VEHICLE_CLIENTNOTICEMESSAGES_H
