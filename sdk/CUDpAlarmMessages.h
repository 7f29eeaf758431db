// "cuDpAlarm" (operation 202): a vehicle alarm the library sends to PCS on
// the host's behalf, and its bare acknowledgement.
#ifndef SDK_CUDPALARMMESSAGES_H
#define SDK_CUDPALARMMESSAGES_H

#include <cstdint>

#include "messages/vehicle/CUAlarmHead.h"
#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

constexpr uint32_t kOperationCUDpAlarm = 202;

class KGMCUDpAlarmRequest : public KGMCUAlarmHeadRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t carNumColor = 0;
  uint32_t carColor = 0;
  uint32_t logo = 0;
  uint32_t wayNo = 0;
  char img0Path[1024] = {};
  char img1Path[1024] = {};
  char img2Path[1024] = {};
  char img3Path[1024] = {};
  char img4Path[1024] = {};
  char img5Path[1024] = {};
  uint32_t picGroupStoreID = 0;
  uint32_t isNeedStore = 1;
  uint32_t isStored = 0;
  char message[4096] = {};
  uint32_t picPort = 0;
  uint32_t picPorty = 0;
  char _szCameraId[64] = {};
  char _szDeviceName[256] = {};
  char _szDeviceChnName[256] = {};
  char _szCarNum[32] = {};
  uint32_t _nCarType = 0;
  uint32_t _nCarSpeed = 0;
  uint32_t _nCarLen = 0;
  uint32_t _nCardirect = 0;
  uint32_t _nMaxSpeed = 0;
  uint32_t _nMinSpeed = 0;
  uint32_t _nRtPlate0 = 0;
  uint32_t _nRtPlate1 = 0;
  uint32_t _nRtPlate2 = 0;
  uint32_t _nRtPlate3 = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUDpAlarmResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

KGMMessage* CreateCUDpAlarmRequest();
KGMMessage* CreateCUDpAlarmResponse();

#endif  // SDK_CUDPALARMMESSAGES_H
