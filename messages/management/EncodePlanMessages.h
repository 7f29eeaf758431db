// The encode plan of one channel of a device: asked for with an expected
// time and a capacity ("CU_GetEncodePlan", 2074, answered by an
// "EncodeInfo" document of attributes) and set with an encode type and a
// bit rate ("CU_SetEncodePlan", 2075). Requests are form pairs.
#ifndef MESSAGES_MANAGEMENT_ENCODEPLANMESSAGES_H
#define MESSAGES_MANAGEMENT_ENCODEPLANMESSAGES_H

#include <cstdint>
#include <deque>
#include <string>

#include "messaging/MessageShapes.h"

class KGMCUGetEncodePlanRequest : public FormRequest<KGMCUGetEncodePlanRequest> {
 public:
  char _devId[64] = {};
  uint32_t _channel = 0;
  uint32_t _expectTime = 0;
  uint32_t _capacity = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "EncodeInfo" holding "Encodes" (attribute "count", one "Encode" with
// attribute "type" per item), "CommEncode" ("encode"), "BitRate" ("bit")
// and "DevId" ("id"). Decode appends to `Encodes`; every element and
// attribute is required, and any fault of the document is -1.
class KGMCUGetEncodePlanResponse : public KGMMessageResponse {
 public:
  // -1 (body unchanged) when the document cannot be built or passes 8191
  // characters: a cut document would not parse on the other side.
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char DevId[32] = {};
  std::deque<std::string> Encodes;
  std::string CommEncode;
  int32_t BitRate = 0;
};

class KGMCUSetEncodePlanRequest : public FormRequest<KGMCUSetEncodePlanRequest> {
 public:
  char _devId[64] = {};
  uint32_t _channel = 0;
  uint32_t _expectTime = 0;
  std::string _encodeType;
  uint32_t _bitRate = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUSetEncodePlanResponse : public UselessResponse {};

#endif  // MESSAGES_MANAGEMENT_ENCODEPLANMESSAGES_H
