// "funNotifyPtsPictureInfo" (operation 252): a PTS server reports one
// vehicle picture: device and channel, plate and vehicle attributes,
// capture time and store flags, operator data, picture paths and the
// plate's rectangle. The library never answers it.
#ifndef SDK_NOTIFYPTSPICTUREINFOMESSAGES_H
#define SDK_NOTIFYPTSPICTUREINFOMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

constexpr uint32_t kOperationNotifyPtsPictureInfo = 252;

class KGMNotifyPtsPictureInfoRequest : public KGMMessageRequest {
 public:
  KGMNotifyPtsPictureInfoRequest();
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  // Texts are read only up to their first NUL (decode fills behind the
  // text with NUL), so construction clears just their first byte.
  char devid[50];
  uint32_t devChnId = 0;
  char chnId[50];
  char devName[256];
  char devChnName[256];
  char carNum[32];
  uint32_t carNumType = 0;
  uint32_t carNumColor = 0;
  uint32_t carSpeed = 0;
  uint32_t carType = 0;
  uint32_t carColor = 0;
  uint32_t carLen = 0;
  uint32_t carDirect = 0;
  uint32_t wayId = 0;
  uint64_t captureTime = 0;
  uint32_t picGroupStoreID = 0;
  uint32_t isNeedStore = 1;
  uint32_t isStored = 0;
  char captureOrg[256];
  char optOrg[256];
  char opteUser[50];
  char optNote[255];
  char img0Path[256];
  char img1Path[256];
  char img2Path[256];
  char img3Path[256];
  char img4Path[256];
  char img5Path[256];
  char imgPlatePath[256];
  uint32_t carLog = 0;
  uint32_t iLeft = 0;
  uint32_t iTop = 0;
  uint32_t iRight = 0;
  uint32_t iBottom = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMNotifyPtsPictureInfoResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t result = 0;
};

KGMMessage* CreateNotifyPtsPictureInfoRequest();
KGMMessage* CreateNotifyPtsPictureInfoResponse();

#endif  // SDK_NOTIFYPTSPICTUREINFOMESSAGES_H
