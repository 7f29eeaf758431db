// The vehicle watch list ("survey"): a batch whose body the sender
// supplies ("funBatchSurvey", 207), a completion notice
// ("funSurveyComplete", 208) and one entry added ("funSingleSurAdd", 209)
// or modified ("funSingleSurMod", 210). The answers carry no data.
#ifndef MESSAGES_VEHICLE_SURVEYMESSAGES_H
#define MESSAGES_VEHICLE_SURVEYMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

// The sender places the whole body; no codec reads the fields.
class KGMFUNBatchSurveyRequest : public PlacedBodyRequest {
 public:
  char textA[30] = {};
  uint32_t numberA = 0;
  uint32_t numberB = 0;
  DataBlock ownedBuffers;
};

class KGMFUNSurveyCompleteRequest : public FormRequest<KGMFUNSurveyCompleteRequest> {
 public:
  uint32_t surComplete = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// One watch-list entry (32 pairs, declaration order = wire order); the
// add and the modify request differ only in the width of optOrg and in
// the token buffer of their decode.
template <int OrgWidth, int TokenBuffer>
class KGMFUNSingleSurveyRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char optSurvet[30] = {};
  uint32_t surveyId = 0;
  char optOrg[OrgWidth] = {};
  char captureOrg[128] = {};
  char opteUser[128] = {};
  uint32_t optAlart = 0;
  uint32_t optLevel = 0;
  uint32_t optState = 0;
  uint32_t carType = 0;
  char carTypeName[128] = {};
  char carNum[128] = {};
  uint32_t carNumColor = 0;
  char carLicenName[128] = {};
  uint32_t carNumType = 0;
  char carnoTypeName[128] = {};
  uint32_t carColor = 0;
  char carPower[128] = {};
  uint32_t carLen = 0;
  char frameNo[128] = {};
  uint32_t bckColor = 0;
  uint32_t optType = 0;
  uint64_t beginDate = 0;
  uint64_t endDate = 0;
  char identify[128] = {};
  char ownName[128] = {};
  char ownAddr[128] = {};
  char ownPhone[128] = {};
  char optNote[128] = {};
  char orderlyPhone[32] = {};
  char linkMan[16] = {};
  char linkmanPhone[32] = {};
  char oriUrl[1024] = {};

  static const CodecField kFields[32];
  static const FormSpec kSpec;
};

// A received piece of the add request is cut at 255 characters, so a long
// oriUrl arrives cut; the modify request takes pieces of 5127.
class KGMFUNSingleSurAddRequest : public KGMFUNSingleSurveyRequest<128, 256> {};
class KGMFUNSingleSurModRequest : public KGMFUNSingleSurveyRequest<256, 5128> {};

extern template class KGMFUNSingleSurveyRequest<128, 256>;
extern template class KGMFUNSingleSurveyRequest<256, 5128>;

// The four answers: <body><useless/></body>.
class KGMFUNSurveyAnswer : public UselessResponse {};
class KGMFUNBatchSurveyResponse : public KGMFUNSurveyAnswer {};
class KGMFUNSurveyCompleteResponse : public KGMFUNSurveyAnswer {};
class KGMFUNSingleSurAddResponse : public KGMFUNSurveyAnswer {};
class KGMFUNSingleSurModResponse : public KGMFUNSurveyAnswer {};

#endif  // MESSAGES_VEHICLE_SURVEYMESSAGES_H
