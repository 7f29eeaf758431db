// Five-union lists and waste labels: a list abandoned by its id
// ("FiveUnionListAbandon", 2111, answered with a result), a list carried
// in as a small key-value document ("FiveUnionListIn", 2112, answered with
// a status), waste labels asked for by code, time window, scanner and form
// ("GetWasteLabel", 2113) and five-union information by code, time window
// and form ("GetFiveUnionInfo", 2114). Form bodies go through a UrlHelper.
#ifndef MESSAGES_MANAGEMENT_FIVEUNIONMESSAGES_H
#define MESSAGES_MANAGEMENT_FIVEUNIONMESSAGES_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "messaging/DataBlock.h"
#include "messaging/KeyValueXml.h"
#include "messaging/MessageShapes.h"

// An absent text keeps its value; an absent number reads as 0.
class KGMFiveUnionListAbandonRequest : public FormRequest<KGMFiveUnionListAbandonRequest> {
 public:
  char Id[10] = {};
  char domianInfo[32] = {};  // spelled so on the wire
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMFiveUnionListAbandonResponse : public FormResponse<KGMFiveUnionListAbandonResponse> {
 public:
  int32_t result = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The document's root and child names are the sender's; an empty root
// name sends an empty body.
class KGMFiveUnionListInRequest : public KGMMessageRequest {
 public:
  KGMFiveUnionListInRequest();
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  std::unique_ptr<KeyValueXml> keyValueDocument;
  std::map<std::string, std::string> extraValues;  // kept beside the document
};

// <body><status>%d</status></body>; any root is read, a body that is not
// XML reads as status 0.
class KGMFiveUnionListInResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  int32_t status = 0;
};

class KGMGetWasteLabelRequest : public FormRequest<KGMGetWasteLabelRequest> {
 public:
  int32_t code = 0;
  int64_t beginTime = 0;
  int64_t endTime = 0;
  char scannerId[256] = {};
  char formCode[256] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Held for the sender's own use; no codec touches them.
class KGMGetWasteLabelResponse : public FrameOnlyResponse {
 public:
  uint32_t numberA = 0;
  DataBlock ownedBuffers;
};

class KGMGetFiveUnionInfoRequest : public FormRequest<KGMGetFiveUnionInfoRequest> {
 public:
  int32_t code = 0;
  int64_t beginTime = 0;
  int64_t endTime = 0;
  char formCode[256] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMGetFiveUnionInfoResponse : public FrameOnlyResponse {
 public:
  uint32_t numberA = 0;
  DataBlock ownedBuffers;
};

#endif  // MESSAGES_MANAGEMENT_FIVEUNIONMESSAGES_H
