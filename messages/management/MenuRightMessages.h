// User and access settings: a user's menu rights ("getMenuRight" and
// "getMenuRightEx", whose answer belongs to the traffic family), a door
// overtime rule of five levels with five times, and the digest login
// "SafeLogin". Requests are form text in a UrlHelper; the answers with
// fields are XML written and read through an XmlHelper.
#ifndef MESSAGES_MANAGEMENT_MENURIGHTMESSAGES_H
#define MESSAGES_MANAGEMENT_MENURIGHTMESSAGES_H

#include <cstdint>
#include <vector>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

class KGMDoorOvertimeRuleRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  int32_t level1 = 0;
  int32_t level2 = 0;
  int32_t level3 = 0;
  int32_t level4 = 0;
  int32_t level5 = 0;
  uint64_t time1 = 0;
  uint64_t time2 = 0;
  uint64_t time3 = 0;
  uint64_t time4 = 0;
  uint64_t time5 = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMDoorOvertimeRuleResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

// The one pair "userId" of both menu-right requests.
class UserIdRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char userId[128] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetMenuRightRequest : public UserIdRequest {};
class KGMCUGetMenuRightExRequest : public UserIdRequest {};

// The right numbers as "type" elements, in list order.
class KGMCUGetMenuRightResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  std::vector<uint32_t> types;
};

// The digest travels as the sender gives it; it is never logged.
class KGMSafeLoginRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char username[128] = {};
  char digest[128] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMSafeLoginResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char username[128] = {};
  char random[64] = {};
  char version[128] = {};
  uint32_t id = 0;
};

#endif  // MESSAGES_MANAGEMENT_MENURIGHTMESSAGES_H
