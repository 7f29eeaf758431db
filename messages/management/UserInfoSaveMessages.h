// A user's login name and password by user name and id ("CU_GetUserInfo",
// 2091), and the whole or partial interrogation saves
// ("CU_AllInterrogationInfo", 2092; "CU_PartInterrogationInfo", 2093),
// whose bodies the caller places.
#ifndef MESSAGES_MANAGEMENT_USERINFOSAVEMESSAGES_H
#define MESSAGES_MANAGEMENT_USERINFOSAVEMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMCUGetUserInfoRequest : public FormRequest<KGMCUGetUserInfoRequest> {
 public:
  char username[256] = {};
  char userId[256] = {};  // a text, not a number
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Both elements are required on receipt. The password is wire data only:
// nothing logs it.
class KGMCUGetUserInfoResponse : public XmlMessage<KGMCUGetUserInfoResponse> {
 public:
  char loginname[256] = {};
  char loginpwd[256] = {};
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUSaveAllInterrogationInfoRequest : public FrameOnlyRequest {
 public:
  DataBlock ownedBuffers;
  // The record the caller describes in the body; no codec reads it.
  struct Block {
    char caseId[128];
    uint32_t caseSeq;
    char caseTexts[4][256];
    char reserved1[32];
    char personTexts[4][256];
    uint32_t personSeq;
    char reserved2[96];
    char recordTexts[2][256];
    char shortText1[32];
    char mediumText1[128];
    char longText1[256];
    uint32_t values1[2];
    char shortText2[32];
    char reserved3[12];
    char longText2[256];
    uint32_t value2;
    char longTexts3[2][256];
    uint32_t values3[2];
    char longText4[256];
    char mediumTexts[2][128];
    uint32_t values4[2];
    char longText5[256];
    char tail[64];
  } block = {};
};

class KGMCUSaveAllInterrogationInfoResponse : public UselessResponse {};

class KGMCUSavePartInterrogationInfoRequest : public FrameOnlyRequest {
 public:
  DataBlock ownedBuffers;
  uint32_t values1[2] = {};
  char reserved[32] = {};
  char text[128] = {};
  uint32_t values2[5] = {};
};

class KGMCUSavePartInterrogationInfoResponse : public UselessResponse {};

#endif  // MESSAGES_MANAGEMENT_USERINFOSAVEMESSAGES_H
