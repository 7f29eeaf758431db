// Scheme files kept by the platform: "cuGetSchemeList" (1032),
// "cuGetSchemeInfo" (1033), "saveSchemeFile" (1034) and "deleteSchemeInfo"
// (1035). The scheme data themselves travel in bodies the sender fills and
// the receiver reads for itself; the members no codec touches are there for
// those users.
#ifndef MESSAGES_VEHICLE_SCHEMEMESSAGES_H
#define MESSAGES_VEHICLE_SCHEMEMESSAGES_H

#include <cstdint>
#include <list>
#include <vector>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

// Starts from an empty body on every Encode.
class KGMCuGetSchemeListRequest : public FormRequest<KGMCuGetSchemeListRequest> {
 public:
  uint32_t Param = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// One scheme of a list reply, as its receiver reads it from the body.
struct SchemeListEntry {
  uint32_t id = 0;
  char name[256] = {};
};

class KGMCuGetSchemeListResponse : public XmlBodyResponse {
 public:
  std::list<SchemeListEntry> schemes;
  std::vector<uint8_t> buffer;
  uint32_t bufferLength = 0;
};

class KGMCUGetSchemeInfoRequest : public FormRequest<KGMCUGetSchemeInfoRequest> {
 public:
  uint32_t id = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetSchemeInfoResponse : public FrameOnlyResponse {
 public:
  std::vector<uint8_t> data;
  uint32_t type = 0;
  char name[256] = {};
  uint32_t flags = 0;
  char description[512] = {};
  uint32_t reserved = 0;
  std::vector<uint8_t> extra;
};

// The sender fills URL, content type and body of the scheme file itself.
class KGMCUSaveSchemeFileRequest : public FrameOnlyRequest {
 public:
  uint32_t type = 0;
  char name[256] = {};
  uint32_t flags = 0;
  char description[512] = {};
  uint32_t fileType = 0;
  uint32_t reserved = 0;
  DataBlock ownedBuffers;
};

class KGMCUSaveSchemeFileResponse : public XmlMessage<KGMCUSaveSchemeFileResponse> {
 public:
  uint32_t id = 0;  // the scheme saved
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUDeleteSchemeInfoRequest : public FormRequest<KGMCUDeleteSchemeInfoRequest> {
 public:
  uint32_t id = 0;
  uint32_t Param = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUDeleteSchemeInfoResponse : public UselessResponse {};

#endif  // MESSAGES_VEHICLE_SCHEMEMESSAGES_H
