// The disc burners of a device: its burner information asked for and set
// ("CU_GetDevBurnerInfo", 2069; "CU_SetDevBurnerInfo", 2068), a burn
// controlled ("CU_ControlDevBurner", 2071) and the disc state of one
// burner ("CU_GetDevBurnerCDState", 2070). Requests are form pairs; the
// disc state answers as one XML element per number.
#ifndef MESSAGES_MANAGEMENT_DISCBURNERMESSAGES_H
#define MESSAGES_MANAGEMENT_DISCBURNERMESSAGES_H

#include <cstdint>
#include <deque>
#include <memory>

#include "messaging/MessageShapes.h"

// The one pair "_deviceId" (no "&"), pair and token buffers of 4224
// bytes; also the disk-information request's body.
class BurnerDeviceIdRequest : public FormRequest<BurnerDeviceIdRequest> {
 public:
  char _deviceId[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetDevBurnerInfoRequest : public BurnerDeviceIdRequest {};

// A plain item of the burner and disk lists the sender keeps beside the
// body.
struct BurnerDiskItem {
  uint32_t id = 0;
  uint32_t state = 0;
};

// Held for the sender's own use; no codec touches them.
class KGMCUGetDevBurnerInfoResponse : public FrameOnlyResponse {
 public:
  std::unique_ptr<uint8_t[]> payload;
  uint32_t payloadLength = 0;
  std::deque<BurnerDiskItem> items;
};

// Frame only: none of its members reaches the wire.
class KGMCUSetDevBurnerInfoRequest : public FrameOnlyRequest {
 public:
  KGMCUSetDevBurnerInfoRequest();

  std::unique_ptr<uint8_t[]> payload;
  uint32_t payloadLength = 0;
  char textA[64] = {};
  char longText1[1024] = {};
  char longText2[1024] = {};
  char longText3[1024] = {};
  char longText4[1024] = {};
  char longText5[1024] = {};
  char longText6[1024] = {};
  uint8_t byteA = 0;
  std::deque<BurnerDiskItem> items;
  uint8_t textB[64] = {};
  uint8_t byteB = 0;
  uint8_t byteC = 0;
  uint8_t byteD = 0;
  uint32_t numberA = 0;
  uint32_t numberB = 1;
};

class KGMCUSetDevBurnerInfoResponse : public UselessResponse {};

// `_burnerMask`, declared third, is the last pair.
class KGMCUControlDevBurnerRequest : public FormRequest<KGMCUControlDevBurnerRequest> {
 public:
  char _deviceId[64] = {};
  uint32_t _controlType = 0;
  uint32_t _channelMask = 0;
  uint32_t _burnerMask = 0;
  uint32_t _emMode = 0;
  uint32_t _emPack = 0;
  uint32_t _burntype = 1;
  int64_t _startTime = 0;
  int64_t _endTime = -1;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUControlDevBurnerResponse : public UselessResponse {};

class KGMCUGetDevBurnerCDStateRequest : public FormRequest<KGMCUGetDevBurnerCDStateRequest> {
 public:
  char _deviceId[64] = {};
  uint32_t _burnerId = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Every element is required on receipt; one without text leaves its
// number.
class KGMCUGetDevBurnerCDStateResponse : public XmlMessage<KGMCUGetDevBurnerCDStateResponse> {
 public:
  uint32_t _burnerId = 0;
  uint32_t _burnerState = 0;
  uint32_t _romType = 0;
  uint32_t _operateType = 0;
  uint32_t _processState = 0;
  uint32_t _startTime = 0;  // 32 bits here, 64 in the control request
  uint32_t _elapseTime = 0;
  uint32_t _totalSpace = 0;
  uint32_t _remainSpace = 0;
  uint32_t _burned = 0;
  uint32_t _channelMask = 0;
  uint32_t _emMode = 0;
  uint32_t _emPack = 0;
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_MANAGEMENT_DISCBURNERMESSAGES_H
