// Device operations of the client units: a device's state controlled
// ("CU_ControlDevState", 2072), a sign added ("CU_AddSign", 2073), its
// disk information asked for ("CU_GetDiskInfo", 2076, the device-id body
// of the burner requests) and one disk commanded ("CU_ControlDisk", 2077).
#ifndef MESSAGES_MANAGEMENT_DEVICESTATEMESSAGES_H
#define MESSAGES_MANAGEMENT_DEVICESTATEMESSAGES_H

#include <cstdint>
#include <deque>
#include <memory>

#include "messages/management/DiscBurnerMessages.h"
#include "messaging/MessageShapes.h"

// The body is cleared first, so earlier text never reaches the wire.
class KGMCUControlDevStateRequest : public FormRequest<KGMCUControlDevStateRequest> {
 public:
  char _deviceId[64] = {};
  uint32_t _control = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUControlDevStateResponse : public UselessResponse {};

class KGMCUAddSignRequest : public FormRequest<KGMCUAddSignRequest> {
 public:
  char _deviceId[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUAddSignResponse : public UselessResponse {};

class KGMCUGetDiskInfoRequest : public BurnerDeviceIdRequest {};

// Held for the sender's own use; no codec touches them.
class KGMCUGetDiskInfoResponse : public FrameOnlyResponse {
 public:
  std::unique_ptr<uint8_t[]> payload;
  uint32_t payloadLength = 0;
  std::deque<BurnerDiskItem> items;
};

class KGMCUControlDiskRequest : public FormRequest<KGMCUControlDiskRequest> {
 public:
  char _deviceId[64] = {};
  uint32_t _diskId = 0;
  uint32_t _cmd = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUControlDiskResponse : public UselessResponse {};

#endif  // MESSAGES_MANAGEMENT_DEVICESTATEMESSAGES_H
