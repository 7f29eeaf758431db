// The interrogation rooms of a client: a login answered with the room
// list ("CU_LoginInterrogation", 2085), the client's state announced and
// answered with the online users ("CU_NotifyAll", 2089), user groups
// ("CU_GetInterrogationUserGroups", 2082), a room's case
// ("CU_GetSingleCaseInfo", 2083), a case's sequence number
// ("CU_InterrogationSeq", 2084) and the time ("CU_SyncTime", 2090).
// Requests are form pairs that all end in "&", most behind a URL ending
// in "?" whatever the method; the lists travel as items of a large body.
#ifndef MESSAGES_MANAGEMENT_INTERROGATIONROOMMESSAGES_H
#define MESSAGES_MANAGEMENT_INTERROGATIONROOMMESSAGES_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

// The form spec of the interrogation requests: pair buffer `pairSize`,
// token buffer `tokenSize`, the URL "http://%s:%d/%s?" unless `url` says
// otherwise.
template <size_t N>
FormSpec InterrogationFormSpec(const CodecField (&fields)[N], int pairSize, int tokenSize,
                               bool clearBody, FormUrl url = FormUrl::OperationQuery) {
  FormSpec spec = MakeFormSpec(fields, pairSize, tokenSize, clearBody);
  spec.url = url;
  return spec;
}

class KGMCUGetInterrogationUserGroupsRequest
    : public FormRequest<KGMCUGetInterrogationUserGroupsRequest> {
 public:
  uint32_t m_userId = 0;
  uint32_t m_role = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetInterrogationUserGroupsResponse : public FrameOnlyResponse {};

class KGMCUGetSingleCaseInfoRequest : public FormRequest<KGMCUGetSingleCaseInfoRequest> {
 public:
  uint32_t m_roomId = 0;
  uint32_t m_iParam1 = 0;
  uint32_t m_iParam2 = 0;
  char m_strMsg1[64] = {};
  char m_strMsg2[128] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetSingleCaseInfoResponse : public KGMLargeMessageResponse {};

// Its pairs follow the text the sender left in the body; the URL has no
// "?".
class KGMCUInterrogationSeqRequest : public FormRequest<KGMCUInterrogationSeqRequest> {
 public:
  char m_caseId[128] = {};
  uint32_t m_dbOperator = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "m_caseId" optional, "m_seq" required.
class KGMCUInterrogationSeqResponse : public XmlMessage<KGMCUInterrogationSeqResponse> {
 public:
  char m_caseId[128] = {};
  uint32_t m_seq = 0;
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCULoginInterrogationRequest : public FormRequest<KGMCULoginInterrogationRequest> {
 public:
  char m_loginUserName[256] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

struct InterrogationRoomInfo {
  uint32_t interrogationRoomId = 0;
  char interrogationRoomName[64] = {};
  char interrogationClientIP[32] = {};
  char deviceId[32] = {};
  char devIP[32] = {};
  uint32_t devPort = 0;
  char hostLoginName[32] = {};
  char hostLoginPSW[16] = {};  // a password: never logged
  uint32_t isOnline = 0;
};

// Items "InterrogationRoomInfo" under "InterrogationRoomList", written and
// read at the place the caller positioned the document. ReadItems lets
// the document's error text through when the list, an item or one of its
// elements is missing (an empty list cannot be read back); the rooms read
// before stay.
class KGMCULoginInterrogationResponse : public KGMLargeMessageResponse {
 public:
  int WriteItems(CXmlDoc& doc) override;
  int ReadItems(CXmlDoc& doc) override;

  std::vector<InterrogationRoomInfo> InterrogationRoomList;
};

class KGMCUNotifyAllRequest : public FormRequest<KGMCUNotifyAllRequest> {
 public:
  char m_userName[32] = {};
  char m_ip[32] = {};
  char m_roomName[32] = {};
  char m_roomId[32] = {};
  uint32_t m_status = 0;
  uint32_t m_firstTimeAsk = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

struct OnlineUserInfo {
  char userName[32] = {};
  char ip[32] = {};
  char roomName[32] = {};
  char roomId[32] = {};
  uint32_t status = 0;
};

// Items "OnlineUserInfo" under "OnlineUserList", as the room list; the
// reader keeps 30 characters of each text.
class KGMCUNotifyAllResponse : public KGMLargeMessageResponse {
 public:
  int WriteItems(CXmlDoc& doc) override;
  int ReadItems(CXmlDoc& doc) override;

  std::vector<OnlineUserInfo> OnlineUserList;
};

class KGMCUSyncTimeRequest : public FormRequest<KGMCUSyncTimeRequest> {
 public:
  char devid[32] = {};
  char devip[32] = {};
  uint32_t userId = 0;
  char username[32] = {};
  uint32_t flag1 = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// <body><time>%u</time></body>; "time" required.
class KGMCUSyncTimeResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlTimeResponse(*this, time); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlTimeResponse(*this, text, length, time);
  }
  uint32_t time = 0;
};

#endif  // MESSAGES_MANAGEMENT_INTERROGATIONROOMMESSAGES_H
