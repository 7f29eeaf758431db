// Door access control from a client unit: granting a card access to a
// door ("cuSetDoorAuth", 164), listing the time rules of a door and card
// ("cuGetDoorAuth", 165), deleting one ("cuDelDoorAuth", 166) and sending a
// door programme ("cuDoorProgram", 135), a large request whose document is
// written and read through a CXmlDoc.
#ifndef MESSAGES_CU_DOORMESSAGES_H
#define MESSAGES_CU_DOORMESSAGES_H

#include <cstdint>
#include <vector>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

class KGMCUSetDoorAuthRequest : public FormRequest<KGMCUSetDoorAuthRequest> {
 public:
  char doorID[64] = {};
  char cardID[64] = {};
  uint32_t tgID = 0;
  uint32_t status = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUSetDoorAuthResponse : public UselessResponse {};

// The door and card of a rule; the list query and the delete share it
// (the operation name tells them apart).
class DoorCardRequest : public FormRequest<DoorCardRequest> {
 public:
  char doorID[64] = {};
  char cardID[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetDoorAuthRequest : public DoorCardRequest {};
class KGMCUDelDoorAuthRequest : public DoorCardRequest {};

struct DoorAuthItem {
  int32_t tgId = 0;
  char tgName[128] = {};
  char subName[128] = {};
  int32_t weekDay = 0;
  char BT[64] = {};
  char ET[64] = {};
  int32_t HS = 0;
};

// "DAList" of "DAInfo" items; the first item is required on reading.
class KGMCUGetDoorAuthResponse : public KGMLargeMessageResponse {
 public:
  int WriteItems(CXmlDoc& doc) override;
  int ReadItems(CXmlDoc& doc) override;

  std::vector<DoorAuthItem> items;
};

class KGMCUDelDoorAuthResponse : public UselessResponse {};

// One "DoorProgram" element with five children; the numbers travel as
// 64-bit values and keep their low 32 bits on reading.
class KGMCUDoorProgramRequest : public KGMLargeMessageRequest {
 public:
  int WriteItems(CXmlDoc& doc) override;
  int ReadItems(CXmlDoc& doc) override;

  uint32_t UserId = 0;
  char DeviceId[64] = {};
  uint32_t Type = 0;
  uint32_t StartTime = 0;
  uint32_t EndTime = 0;
};

class KGMCUDoorProgramResponse : public UselessResponse {};

#endif  // MESSAGES_CU_DOORMESSAGES_H
