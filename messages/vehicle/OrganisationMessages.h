// Lookups between a client unit and the platform: manufacturer by id
// ("cuGetManuFacByID", 1031), organisation by code ("cuGetOrgByID", 1030),
// device by channel ("cuGetDeviceByChannelID", 1029), the device tree
// ("cuGetDevTree", 2002) and the organisation tree ("cuGetOrgTree", 2003).
// The trees and lists of the answers travel as bare HTTP text that these
// classes neither write nor read.
#ifndef MESSAGES_VEHICLE_ORGANISATIONMESSAGES_H
#define MESSAGES_VEHICLE_ORGANISATIONMESSAGES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

// Unit kind "OP_CLIENT", which four lookup and report objects start with.
constexpr uint32_t kUnitOpClient = 7;

class KGMCUGetManuFacByIDRequest : public KGMMessageRequest {
 public:
  KGMCUGetManuFacByIDRequest() { unit = kUnitOpClient; }
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override;

  char id[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetManuFacByIDResponse : public XmlMessage<KGMCUGetManuFacByIDResponse> {
 public:
  char devid[64] = {};
  char model[32] = {};

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

// One "vrpi" record: five numbers, sent as value3|value1|value2|value4|value5|,
struct VrpiEntry {
  int32_t value1 = 0;
  int32_t value2 = 0;
  int32_t value3 = 0;
  int32_t value4 = 0;
  int32_t value5 = 0;
};

class KGMCUGetOrgByIDRequest : public KGMMessageRequest {
 public:
  KGMCUGetOrgByIDRequest() { unit = kUnitOpClient; }
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char encode[32] = {};
  char root_encode[32] = {};
  std::vector<VrpiEntry> vrpi;  // a received list is appended to it
};

// Holds what a receiver may put beside the bare answer; no codec fills it.
class KGMCUGetOrgByIDResponse : public FrameOnlyResponse {
 public:
  KGMCUGetOrgByIDResponse() { unit = kUnitOpClient; }

  DataBlock ownedBuffers;
  std::vector<std::string> records;
};

// Sends the form text the sender placed in the body.
class KGMCUGetDeviceByChannelIDRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrlForm, &DecodeRequireBody> {
 public:
  char textA[100] = {};
  char textB[100] = {};
};

class KGMCUGetDeviceByChannelIDResponse : public FrameOnlyResponse {
 public:
  std::map<std::string, uint64_t> entries;
};

constexpr int kDeviceTreeIds = 300;

class KGMCUGetDeviceTreeRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t id = 0;
  uint32_t count = 0;  // entries of devid in use (at most 300 are sent)
  uint32_t compresstype = 0;
  char devid[kDeviceTreeIds][64] = {};
};

class KGMCUGetOrgTreeRequest : public FormRequest<KGMCUGetOrgTreeRequest> {
 public:
  uint32_t id = 0;
  uint32_t type = 0;
  int32_t subType = 0;
  char code[256] = {};
  uint32_t reserved = 0;
  uint64_t time = 0;
  uint32_t compresstype = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The tree answers: bare HTTP text.
class KGMCUTreeAnswer : public FrameOnlyResponse {};
class KGMCUGetDeviceTreeResponse : public KGMCUTreeAnswer {};
class KGMCUGetOrgTreeResponse : public KGMCUTreeAnswer {};

#endif  // MESSAGES_VEHICLE_ORGANISATIONMESSAGES_H
