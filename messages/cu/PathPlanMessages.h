// Changing stored plans: a route plan for a unit ("cuModifyPathPlan",
// 1007: a text message, a start point, five points to pass and five to
// avoid) and the device-to-area relation ("cuModifyDevAreaInfos", 1015,
// whose DataBlock the caller fills and reads).
#ifndef MESSAGES_CU_PATHPLANMESSAGES_H
#define MESSAGES_CU_PATHPLANMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/DataBlock.h"
#include "messaging/FormCodec.h"
#include "messaging/MessageShapes.h"

struct PathPlanPoint {
  int8_t logi = 0;
  int8_t lati = 0;
  double longitude = 0.0;
  double latitude = 0.0;
};

// The points travel as repeated keys: each point's four pairs with the
// latitude last, which moves the reading cursor of its kind on. Keys of a
// sixth point are dropped (logged), never stored.
class KGMCUModifyPathPlanRequest : public KGMMessageRequest {
 public:
  static constexpr int kPoints = 5;

  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char id[64] = {};
  char phoneNum[16] = {};
  uint32_t msgTime = 0;
  char msgType[32] = {};
  char smsContext[256] = {};
  int8_t stLogi = 0;
  int8_t stLati = 0;
  double stLongitude = 0.0;
  double stLatitude = 0.0;
  uint32_t flag = 0;
  char navigationType[16] = {};
  char address[32] = {};
  char navigationMode[32] = {};
  PathPlanPoint pass[kPoints];
  PathPlanPoint nopass[kPoints];

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUModifyPathPlanResponse : public UselessResponse {};

// Sent as its sender left URL and body; no field reaches the wire.
class KGMCUModifyDevAreaRelationRequest : public FrameOnlyRequest {
 public:
  DataBlock data;
};

class KGMCUModifyDevAreaRelationResponse : public UselessResponse {};

#endif  // MESSAGES_CU_PATHPLANMESSAGES_H
