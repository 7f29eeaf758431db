// A client user's phone subscription for pushed messages
// ("cuPhoneSubscribe" 2216), a function right asked by user name and
// password ("cuGetFunRight" 2219) and the user's leaders ("cuGetLeadIds"
// 2220, answered as an XML document). Form bodies through a UrlHelper.
#ifndef MESSAGES_TRAFFIC_CLIENTUSERMESSAGES_H
#define MESSAGES_TRAFFIC_CLIENTUSERMESSAGES_H

#include <cstdint>
#include <string>
#include <vector>

#include "messages/traffic/TrafficFrameShapes.h"

class KGMCUPhoneSubscribeRequest : public FormRequest<KGMCUPhoneSubscribeRequest> {
 public:
  uint32_t userId = 0;
  char phoneId[256] = {};
  int32_t appId = 0;
  char push_type[64] = {};
  int32_t is_subscribe = 0;
  char language[32] = {};
  char timefmt[32] = {};
  int32_t dbOper = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUPhoneSubscribeResponse : public FrameOnlyResponse {};

// The password travels as the other values do; no log line carries it.
class KGMCUGetFunRightRequest : public FormRequest<KGMCUGetFunRightRequest> {
 public:
  char userName[64] = {};
  char password[64] = {};
  int32_t right = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// A short body below 8192 bytes decodes to -2 (wait for more).
class KGMCUGetFunRightResponse : public FormResponse<KGMCUGetFunRightResponse> {
 public:
  int32_t right = 0;
  int32_t enable = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetLeaderIdsRequest : public FormRequest<KGMCUGetLeaderIdsRequest> {
 public:
  uint32_t userId = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// <body><isLeader>..</isLeader><leader>..</leader>...</body>, one
// "leader" element per entry. A document over 8191 characters is not
// sent (Encode -1); a body that is not XML decodes to 0 and no leaders.
class KGMCUGetLeaderIdsResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  int32_t isLeader = 0;
  std::vector<std::string> leader;
};

#endif  // MESSAGES_TRAFFIC_CLIENTUSERMESSAGES_H
