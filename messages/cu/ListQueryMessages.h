// Directory queries of a client unit: "cuGetFile" (44), "cuGetUserGroups"
// (48), "cuGetServerList" (156), "cuGetGroup" (173), "cuGetDomainADSInfos"
// (323) and "cuGetDomainADSAddress" (324). All requests are form bodies;
// only the user-group answer has a body (a list of group ids). The other
// answers hold containers that the caller fills and reads; the message
// owns and frees them.
#ifndef MESSAGES_CU_LISTQUERYMESSAGES_H
#define MESSAGES_CU_LISTQUERYMESSAGES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "messaging/MessageShapes.h"

class KGMCUGetFileRequest : public FormRequest<KGMCUGetFileRequest> {
 public:
  uint32_t id = 0;
  uint32_t type = 0;
  char filename[256] = {};
  uint32_t compresstype = 0;
  char _orgCode[256] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetFileResponse : public FrameOnlyResponse {
 public:
  // One entry of the second map; its list comes last.
  struct FileRecord {
    std::string name;
    uint32_t type = 0;
    std::vector<uint32_t> values;
  };

  // Handles the message does not own: plain integers, never freed here.
  std::map<std::string, uint64_t> handles;
  std::map<std::string, FileRecord> records;
};

class KGMCUGetUsergroupRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeNumericIdParam(*this, id); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeNumericIdParam(*this, text, length, id);
  }

  uint32_t id = 0;
};

// <body><groups><groupid>3</groupid>...</groups></body>; at most 32 ids.
class KGMCUGetUsergroupResponse : public KGMMessageResponse {
 public:
  static constexpr uint32_t kMaxGroups = 32;

  int Encode() override;
  // Content-Length below 8192 with a short body gives -2; a missing
  // "groups" is an empty list.
  int Decode(const char* text, uint32_t length) override;

  uint32_t count = 0;  // <= kMaxGroups
  uint32_t groupid[kMaxGroups] = {};
};

class KGMCUGetServerListRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeServerListType(*this, type); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeServerListTypeParam(*this, text, length, type);
  }

  uint32_t type = 0;
};

class KGMCUGetServerListResponse : public FrameOnlyResponse {
 public:
  std::map<std::string, std::vector<std::string>> servers;
  std::map<std::string, std::string> attributes;
};

class KGMCUGetGroupRequest : public FormRequest<KGMCUGetGroupRequest> {
 public:
  uint32_t id = 0;
  uint32_t type = 0;
  int32_t subType = 0;  // sent "%d", read back by its bits
  char code[256] = {};
  uint32_t reserved = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetGroupResponse : public FrameOnlyResponse {};

// No pairs: the URL and whatever body the caller left.
class KGMCUGetDomainInfoRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeUrlOnlyRequest, &DecodeRequireBody> {};

class KGMCUGetDomainInfoResponse : public FrameOnlyResponse {
 public:
  std::vector<uint64_t> domains;  // plain integers, not owned
};

class KGMCUGetDomainADSByIdRequest : public FormRequest<KGMCUGetDomainADSByIdRequest> {
 public:
  uint32_t type = 0;
  uint32_t id = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetDomainADSByIdResponse : public FrameOnlyResponse {
 public:
  std::map<std::string, std::vector<std::string>> addresses;
};

#endif  // MESSAGES_CU_LISTQUERYMESSAGES_H
