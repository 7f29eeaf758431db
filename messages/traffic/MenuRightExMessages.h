// The answer of "getMenuRightEx" (2207): a user's menu rights as texts,
// one "type" element each. Its request is the user-id form of the plain
// menu-right request, built with the management messages.
#ifndef MESSAGES_TRAFFIC_MENURIGHTEXMESSAGES_H
#define MESSAGES_TRAFFIC_MENURIGHTEXMESSAGES_H

#include <cstdint>
#include <string>
#include <vector>

#include "messaging/KGMMessage.h"

// While `suppressList` is not empty, Encode sends the body, Content-Length
// and content type as they stand. A list whose document passes 8191
// characters is not sent (Encode -1). Decode replaces the list; a body that
// is not XML leaves it empty.
class KGMCUGetMenuRightExResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  std::vector<std::string> types;
  std::string suppressList;
};

#endif  // MESSAGES_TRAFFIC_MENURIGHTEXMESSAGES_H
