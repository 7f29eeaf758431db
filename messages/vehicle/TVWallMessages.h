// TV walls: the configuration queries "getTVWallConfigInfo" (356), its twin
// "getTVWallConfigInfoVMS" (357) and "getTVWallConfigList" (358), and the
// tasks of a wall: "querytvwalltasklist" (372), "gettvwalltaskinfo" (373)
// and its twin "gettvwalltaskinfocms" (374), "deletuserfile" (375) and
// "updatetvwalltask" (376).
#ifndef MESSAGES_VEHICLE_TVWALLMESSAGES_H
#define MESSAGES_VEHICLE_TVWALLMESSAGES_H

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

// ---- Configuration ---------------------------------------------------------

class KGMCUGetTVWallConfigRequest : public FrameOnlyRequest {
 public:
  DataBlock ownedBuffers;
  char config[3072] = {};
};

// "strmsg1" is required on receipt, "parm1" optional.
class KGMCUGetTVWallConfigResponse : public XmlMessage<KGMCUGetTVWallConfigResponse> {
 public:
  uint32_t parm1 = 0;
  char strmsg1[3072] = {};
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMFunGetTVWallConfigRequest : public FrameOnlyRequest {
 public:
  DataBlock ownedBuffers;
};

class KGMFunGetTVWallConfigResponse : public UselessResponse {};

// Goes out as the one-element XML body, without a URL unless the sender
// sets one.
class KGMCuGetTVWallListRequest : public UselessRequest {};

// One wall of a list reply, as its receiver reads it from the body.
struct TVWallListEntry {
  uint32_t id = 0;
  char name[256] = {};
};

class KGMCuGetTVWallListResponse : public XmlBodyResponse {
 public:
  std::list<TVWallListEntry> walls;
  std::vector<uint8_t> buffer;
  uint32_t bufferLength = 0;
};

// ---- Tasks -------------------------------------------------------------------

// Appends its piece behind any body text the sender put first.
class KGMCUQueryTVWallTaskListRequest : public FormRequest<KGMCUQueryTVWallTaskListRequest> {
 public:
  uint32_t tvwallId = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

struct TVWallTaskEntry {
  uint32_t taskId = 0;
  std::string name;
  std::string desc;
};

class KGMCUQueryTVWallTaskListResponse : public XmlBodyResponse {
 public:
  std::vector<uint8_t> buffer;
  uint32_t bufferLength = 0;
  std::vector<TVWallTaskEntry> tasks;
};

// The body both task-info requests share; they differ only in operation.
class TVWallTaskParamRequest : public FormRequest<TVWallTaskParamRequest> {
 public:
  uint32_t taskId = 0;
  uint32_t tvwallId = 0;
  char deviceCode[64] = {};
  uint32_t type = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetTVWallTaskInfoRequest : public TVWallTaskParamRequest {};
class KGMFunGetTVWallTaskInfoRequest : public TVWallTaskParamRequest {};

class KGMCUGetTVWallTaskInfoResponse : public FrameOnlyResponse {
 public:
  DataBlock ownedBuffers;
};
class KGMFunGetTVWallTaskInfoResponse : public FrameOnlyResponse {
 public:
  DataBlock ownedBuffers;
};

class KGMCUDeleteUserfileRequest : public FormRequest<KGMCUDeleteUserfileRequest> {
 public:
  char filename[256] = {};
  uint32_t tvwallId = 0;
  uint32_t taskId = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "result" is optional on receipt.
class KGMCUDeleteUserfileResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlResultResponse(*this, result); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }
  uint32_t result = 0;
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUTVWallTaskUpdateRequest : public FormRequest<KGMCUTVWallTaskUpdateRequest> {
 public:
  uint32_t taskId = 0;
  uint32_t tvwallId = 0;
  char name[256] = {};
  char desc[512] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUTVWallTaskUpdateResponse : public UselessResponse {};

#endif  // MESSAGES_VEHICLE_TVWALLMESSAGES_H
