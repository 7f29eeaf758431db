// Client-unit messages between users: a user's state ("userStat"), user
// relations naming a user and a domain with a flag ("CU_NotifyRelation",
// "CU_GetUserCameraId"), a free-form document from one client to another
// ("CU_CUToCU") and news ("CU_GetNews", "CU_NotifyNewsRequest").
#ifndef MESSAGES_MANAGEMENT_NEWSMESSAGES_H
#define MESSAGES_MANAGEMENT_NEWSMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/KeyValueXml.h"

// "userStat": the single pair "status" (4224-byte pair and token buffers),
// the body cleared first.
class KGMCUUserStatRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t status = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUUserStatResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

// The flag, user and domain of both relation requests, in a UrlHelper.
class UserDomainRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  int32_t _flag = 0;
  char _userId[3072] = {};
  char _domainId[512] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCU_NotifyRelationRequest : public UserDomainRequest {};
class KGMCU_GetUserCameraIdRequest : public UserDomainRequest {};

// "CU_CUToCU": the body is `document`, whose root name and other entries
// the sender sets; the classes fill and read the elements "from", "to"
// (and, in the request, "grade"). Entries stay across Encode and Decode.
class KGMCUToCURequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char from[1024] = {};
  char to[1024] = {};
  uint32_t grade = 0;
  KeyValueXml document;
};

class KGMCUToCUResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char from[1024] = {};
  char to[1024] = {};
  KeyValueXml document;
};

class KGMCU_GetNewsRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  int32_t _type = 0;
  char _new[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCU_NotifyNewsRequestRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  int32_t _flag = 0;
  char _newsId[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Answers of bare HTTP text; "CU_NotifyNewsRequest" requires its body
// whole, the others only below 8192 bytes.
class LenientNewsResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMCU_NotifyRelationResponse : public LenientNewsResponse {};
class KGMCU_GetUserCameraIdResponse : public LenientNewsResponse {};
class KGMCU_GetNewsResponse : public LenientNewsResponse {};

class KGMCU_NotifyNewsRequestResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

#endif  // MESSAGES_MANAGEMENT_NEWSMESSAGES_H
