// The points of one camera: "cuQueryPoint" answers with raw 36-byte point
// records, "cuQueryPointEx" with a JSON list of items.
#ifndef MESSAGES_CU_POINTQUERYMESSAGES_H
#define MESSAGES_CU_POINTQUERYMESSAGES_H

#include <cstdint>

#include "messaging/KGMMessage.h"

// "cuQueryPoint" (74) and "cuQueryPointEx" (2262) ask alike.
class KGMCUQueryPointRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t clientid = 0;
  char cameraid[64] = {};
  uint32_t channelno = 0;
  char devid[64] = {};
};

class KGMCUQueryPointExRequest : public KGMCUQueryPointRequest {};

constexpr uint32_t kQueryPointMaxRecords = 128;

// One point as it travels: the library carries its 36 bytes unchanged.
struct QueryPointInfo {
  uint8_t bytes[36];
};
static_assert(sizeof(QueryPointInfo) == 36, "a point record is 36 bytes on the wire");

struct QueryPointExInfo {
  uint8_t Code;
  char Name[32];
  uint32_t WatchPoint;
  uint32_t LeisureTime;
  uint32_t Enable;
};

// The raw answer: `count` records back to back, nothing around them.
class KGMCUQueryPointResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint8_t count = 0;
  QueryPointInfo points[kQueryPointMaxRecords] = {};
};

// The JSON answer: {"params": {"QueryPointList": [items] or null}}.
class KGMCUQueryPointExResponse : public KGMMessageResponse {
 public:
  // -1 when the document would exceed the 8191-character body.
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint8_t count = 0;
  QueryPointExInfo points[kQueryPointMaxRecords] = {};
};

#endif  // MESSAGES_CU_POINTQUERYMESSAGES_H
