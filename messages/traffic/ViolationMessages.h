// Traffic violations: "QRNTWriteTrafficViolation" (2138) sends one
// violation as a form body and is answered with its id and stored picture
// names; "QRNTQueryTrafficViolation" (2139) asks for one violation by id
// and is answered with the violation as one flat XML record.
#ifndef MESSAGES_TRAFFIC_VIOLATIONMESSAGES_H
#define MESSAGES_TRAFFIC_VIOLATIONMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

constexpr uint32_t kOperationWriteTrafficViolation = 2138;
constexpr uint32_t kOperationQueryTrafficViolation = 2139;

// One violation: the whole write request and the tail of the query answer.
struct TrafficViolationRecord {
  char DeviceID[64] = {};
  uint32_t channelno = 0;
  char channelid[64] = {};
  uint32_t type = 0;
  char devName[256] = {};
  char chnlname[256] = {};
  char carNum[32] = {};
  uint32_t carNumType = 0;
  uint32_t carNumColor = 0;
  uint32_t carColor = 0;
  uint32_t carType = 0;
  uint32_t logo = 0;
  uint32_t wayNo = 0;
  uint32_t carSpeed = 0;
  uint32_t carLen = 0;
  uint32_t carDirect = 0;
  uint32_t maxSpeed = 0;
  uint32_t minSpeed = 0;
  char captureDate[128] = {};
  char optNote[255] = {};
  uint32_t serianum = 0;
  char picName1[256] = {};
  char picName2[256] = {};
  char picName3[256] = {};
  char picName4[256] = {};
  char picName5[256] = {};
  char picName6[256] = {};
  uint32_t url = 0;
  uint32_t url2 = 0;
  uint32_t url3 = 0;
  uint32_t url4 = 0;
  uint32_t dataType = 0;
};

class KGMWriteTrafficViolationRequest : public FormRequest<KGMWriteTrafficViolationRequest> {
 public:
  KGMWriteTrafficViolationRequest() {
    operation = kOperationWriteTrafficViolation;
    method = METHOD_POST;
  }

  TrafficViolationRecord record;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMWriteTrafficViolationResponse : public XmlMessage<KGMWriteTrafficViolationResponse> {
 public:
  char id[128] = {};
  char picName1[256] = {};
  char picName2[256] = {};
  char picName3[256] = {};
  char picName4[256] = {};
  char picName5[256] = {};
  char picName6[256] = {};
  uint32_t picNum = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMQueryTrafficViolationRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  // Key "id" into `id` (128-byte token buffer).
  int Decode(const char* text, uint32_t length) override;

  char id[128] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMQueryTrafficViolationResponse : public XmlMessage<KGMQueryTrafficViolationResponse> {
 public:
  KGMQueryTrafficViolationResponse() { operation = kOperationQueryTrafficViolation; }

  char id[128] = {};
  TrafficViolationRecord record;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_TRAFFIC_VIOLATIONMESSAGES_H
