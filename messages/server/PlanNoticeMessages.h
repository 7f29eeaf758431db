// Pictures and plans between server units: snapshots ("startSnap"), stored
// picture reports ("funPicInfo"), pausing a picture storage plan
// ("funPicStoragePlan"), path-plan addresses ("funModifyPathPlan") and area
// notices ("funAreasNotify", whose sender sets URL and body).
#ifndef MESSAGES_SERVER_PLANNOTICEMESSAGES_H
#define MESSAGES_SERVER_PLANNOTICEMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/DataBlock.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

class KGMSnapRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t snapType = 1;
  uint32_t snapPixel = 0;
  char cameraid[64] = {};
  char snapStorePath[256] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Held in memory for the host; the answer goes out with the head only.
class KGMSnapResponse : public KGMMessageResponse {
 public:
  ~KGMSnapResponse() override;
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t result = 0;
  uint32_t snapCount = 1;
  uint32_t pictureType = 0;
  uint64_t snapTime = 0;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMFunSavePicInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t time = 0;
  char id[32] = {};
  uint32_t channelno = 0;
  uint32_t type = 0;
  uint32_t size = 0;
  char filePath[256] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMFunSavePicInfoResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMPlanStorageRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t bPause = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMPlanStorageResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMModifyPathPlanRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  char address[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMModifyPathPlanResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMNotifyAreasRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char infoText[64] = {};
  DataBlock ownedBlock;  // firstLength, firstData, secondData, secondLength
};

class KGMNotifyAreasReponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

#endif  // MESSAGES_SERVER_PLANNOTICEMESSAGES_H
