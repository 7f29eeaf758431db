// Pictures and plans between server units: snapshots ("startSnap"), stored
// picture reports ("funPicInfo"), pausing a picture storage plan
// ("funPicStoragePlan"), path-plan addresses ("funModifyPathPlan") and area
// notices ("funAreasNotify", whose sender sets URL and body).
#ifndef MESSAGES_SERVER_PLANNOTICEMESSAGES_H
#define MESSAGES_SERVER_PLANNOTICEMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMSnapRequest : public FormRequest<KGMSnapRequest> {
 public:
  uint32_t snapType = 1;
  uint32_t snapPixel = 0;
  char cameraid[64] = {};
  char snapStorePath[256] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Held in memory for the host; the answer goes out with the head only.
class KGMSnapResponse : public FrameOnlyResponse {
 public:
  ~KGMSnapResponse() override;

  uint32_t result = 0;
  uint32_t snapCount = 1;
  uint32_t pictureType = 0;
  uint64_t snapTime = 0;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMFunSavePicInfoRequest : public FormRequest<KGMFunSavePicInfoRequest> {
 public:
  uint32_t time = 0;
  char id[32] = {};
  uint32_t channelno = 0;
  uint32_t type = 0;
  uint32_t size = 0;
  char filePath[256] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMFunSavePicInfoResponse : public UselessResponse {};

class KGMPlanStorageRequest : public FormRequest<KGMPlanStorageRequest> {
 public:
  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t bPause = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMPlanStorageResponse : public UselessResponse {};

class KGMModifyPathPlanRequest : public FormRequest<KGMModifyPathPlanRequest> {
 public:
  char id[64] = {};
  char address[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMModifyPathPlanResponse : public UselessResponse {};

class KGMNotifyAreasRequest : public FrameOnlyRequest {
 public:
  char infoText[64] = {};
  DataBlock ownedBlock;  // firstLength, firstData, secondData, secondLength
};

class KGMNotifyAreasReponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_PLANNOTICEMESSAGES_H
