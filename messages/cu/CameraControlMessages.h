// A client unit driving a camera or a device: a camera operation
// ("cuCameraOperation", 75), a device setting ("cuDevSet", 80), a device
// status change ("cuDeviceStatus", 64) and a control output
// ("cuControlOut", 115). The answers of the camera operation, the device
// setting and the control output name the client and its level.
#ifndef MESSAGES_CU_CAMERACONTROLMESSAGES_H
#define MESSAGES_CU_CAMERACONTROLMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

class KGMCUDeviceStatusRequest : public FormRequest<KGMCUDeviceStatusRequest> {
 public:
  char id[64] = {};
  uint8_t status = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUDeviceStatusResponse : public UselessResponse {};

class KGMCUCameraOperationRequest : public FormRequest<KGMCUCameraOperationRequest> {
 public:
  uint32_t clientid = 0;
  char id[64] = {};
  uint8_t operationCode = 0;  // wire key "operation"; `operation` is the message's id
  uint8_t type = 0;
  uint8_t step = 0;
  uint32_t channelno = 0;
  char cameraid[64] = {};
  uint32_t stop = 0;
  uint32_t extend = 0;
  char sn[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUCameraOperationResponse : public ClientLevelResponse {};

class KGMCUDeviceSetRequest : public FormRequest<KGMCUDeviceSetRequest> {
 public:
  uint32_t clientid = 0;
  char cameraid[64] = {};
  uint32_t channelno = 0;
  char devid[64] = {};
  uint8_t rate = 0;
  uint8_t quality = 0;
  uint8_t size = 0;
  uint8_t stream = 0;
  uint32_t extend = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Reports a body still arriving below 8192 bytes with -2.
class KGMCUDeviceSetResponse : public ClientLevelAnswer<uint8_t, XmlComplete::Lenient> {};

class KGMCUControlOutRequest : public FormRequest<KGMCUControlOutRequest> {
 public:
  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t clientid = 0;
  uint32_t command = 0;
  uint32_t type = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The client-level answer with a 32-bit level.
class KGMCUControlOutResponse : public ClientLevelAnswer<uint32_t> {};

#endif  // MESSAGES_CU_CAMERACONTROLMESSAGES_H
