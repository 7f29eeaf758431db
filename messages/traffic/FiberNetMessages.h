// "cuSetFiberNet" (2257) sets the fiber network of a device for a user, a
// type and a time window, as one "SetFiberNet" item of a large body that
// the caller builds with its own CXmlDoc; "funAddItcDeviceEx" (2259) adds
// a checkpoint device with an extended record (the body the sender
// placed), answered with a session number.
#ifndef MESSAGES_TRAFFIC_FIBERNETMESSAGES_H
#define MESSAGES_TRAFFIC_FIBERNETMESSAGES_H

#include <cstdint>

#include "QZ_API/TextBuf.h"
#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

class CXmlDoc;

class KGMCUSetFiberNetRequest : public KGMLargeMessageRequest {
 public:
  // Appends "SetFiberNet" with its five elements to the current node.
  int WriteItems(CXmlDoc& doc) override;
  // Reads the first "SetFiberNet" child of the current node. A missing
  // element throws CXmlDoc's error text; the caller catches it.
  int ReadItems(CXmlDoc& doc) override;

  uint32_t UserId = 0;
  char DeviceId[64] = {};
  uint32_t Type = 0;
  uint32_t StartTime = 0;
  uint32_t EndTime = 0;
};

class KGMCUSetFiberNetResponse : public UselessResponse {};

// The operation URL, content type 5 and the placed body; no codec reads
// the extended record, which the sender fills for its own use.
class KGMAddITCDeviceExRequset
    : public SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrl, &DecodeCheckLength> {
 public:
  char deviceId[64] = {};
  char deviceName[256] = {};
  char deviceInfo[192] = {};
  char configBlock[16384] = {};
  char channelBlock[4096] = {};
  uint32_t channelValues[64] = {};
  char laneBlocks[2][2048] = {};
  char pointBlocks[4][4096] = {};
  uint32_t pointValues[64] = {};
  uint32_t settings[9] = {};
  char extraBlocks[2][2048] = {};
  char remark[128] = {};
  TextBuf text;
};

class KGMAddITCDeviceExResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlSessionResponse(*this, session); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlSessionResponse(*this, text, length, session);
  }
  uint32_t session = 0;
};

#endif  // MESSAGES_TRAFFIC_FIBERNETMESSAGES_H
