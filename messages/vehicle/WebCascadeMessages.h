// Posts to the web administration of a cascaded platform (360 to 368 and
// "webLinkedResource", 2016): the URL is the destination host and a fixed
// "/admin/cascade_..." path, the content type the form type. Only the two
// delete posts and the change-owner post build their body; the others
// send the form text the sender placed in the body. The answers of 360 to
// 368 keep the first 15 characters of the web side's reply.
#ifndef MESSAGES_VEHICLE_WEBCASCADEMESSAGES_H
#define MESSAGES_VEHICLE_WEBCASCADEMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

// Every post: the request decode only frames the text (the form stays in
// the body).
class KGMWebPostRequest : public KGMMessageRequest {
 public:
  int Decode(const char* text, uint32_t length) override;
};

// Posts whose body comes from the sender; no codec reads the fields.
class KGMWebNumbersPostRequest : public KGMWebPostRequest {
 public:
  uint32_t numberA = 0;
  uint32_t numberB = 0;
  DataBlock ownedBuffers;
};
class KGMWebNumbersTextPostRequest : public KGMWebPostRequest {
 public:
  uint32_t numberA = 0;
  uint32_t numberB = 0;
  char text[4096] = {};
  DataBlock ownedBuffers;
};

class KGMWebAddALLOrganizationRequest : public KGMWebNumbersPostRequest {
 public:
  int Encode() override;
};
class KGMWebAddOrganizationRequest : public KGMWebNumbersPostRequest {
 public:
  int Encode() override;
};
class KGMWebAddAllDeviceRequest : public KGMWebNumbersPostRequest {
 public:
  int Encode() override;
};
class KGMWebAddDeviceRequest : public KGMWebNumbersTextPostRequest {
 public:
  int Encode() override;
};
class KGMWebModifyOrganizationRequest : public KGMWebNumbersPostRequest {
 public:
  int Encode() override;
};
class KGMWebModifyDeviceRequest : public KGMWebNumbersTextPostRequest {
 public:
  int Encode() override;
};
class KGMWebLinkedResourceRequest : public KGMWebPostRequest {
 public:
  int Encode() override;
};

#define EAS_WEB_POST_SLOTS            \
  int Encode() override;              \
  static const CodecField kFields[];  \
  static const FormSpec kSpec

// The posts that build their body: two numbers and a code text, the code
// last and unescaped.
class KGMWebDeleteOrganizationRequest : public KGMWebPostRequest {
 public:
  EAS_WEB_POST_SLOTS;
  uint32_t sessionId = 0;
  uint32_t domainId = 0;
  char orgCode[4096] = {};
};
class KGMWebDeleteDeviceRequest : public KGMWebPostRequest {
 public:
  EAS_WEB_POST_SLOTS;
  uint32_t sessionId = 0;
  uint32_t domainId = 0;
  char deviceCode[4096] = {};
};
class KGMWebChangeChnOwerRequest : public KGMWebPostRequest {
 public:
  EAS_WEB_POST_SLOTS;
  uint32_t sessionId = 0;
  uint32_t domainId = 0;
  char channelId[4096] = {};
};

#undef EAS_WEB_POST_SLOTS

// The answer of 360 to 368: the reply text as it came, cut to 15.
class KGMWebResultResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char resultText[16] = {};
};
class KGMWebAddALLOrganizationResponse : public KGMWebResultResponse {};
class KGMWebAddOrganizationResponse : public KGMWebResultResponse {};
class KGMWebAddAllDeviceResponse : public KGMWebResultResponse {};
class KGMWebAddDeviceResponse : public KGMWebResultResponse {};
class KGMWebModifyOrganizationResponse : public KGMWebResultResponse {};
class KGMWebDeleteOrganizationResponse : public KGMWebResultResponse {};
class KGMWebModifyDeviceResponse : public KGMWebResultResponse {};
class KGMWebDeleteDeviceResponse : public KGMWebResultResponse {};
class KGMWebChangeChnOwerResponse : public KGMWebResultResponse {};

class KGMWebLinkedResourceResponse : public CompleteFrameResponse {};

#endif  // MESSAGES_VEHICLE_WEBCASCADEMESSAGES_H
