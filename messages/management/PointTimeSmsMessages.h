// A camera's time points ("queryPointTime", 2155, answered with fixed
// 100-byte binary records) and the record of a short message sent to a
// phone ("CU_SaveSMS", 2191).
#ifndef MESSAGES_MANAGEMENT_POINTTIMESMSMESSAGES_H
#define MESSAGES_MANAGEMENT_POINTTIMESMSMESSAGES_H

#include <cstdint>
#include <string>

#include "messaging/MessageShapes.h"

class KGMCUQueryPointTimeRequest : public KGMMessageRequest {
 public:
  int Encode() override {
    return EncodeQueryPointParams(*this, clientid, cameraid, channelno, devid);
  }
  int Decode(const char* text, uint32_t length) override {
    return DecodeQueryPointParams(*this, text, length, clientid, cameraid, channelno, devid);
  }
  uint32_t clientid = 0;
  char cameraid[64] = {};
  uint32_t channelno = 0;
  char devid[64] = {};
};

// 100 bytes the system carries without reading them.
struct PointTimeRecord {
  uint8_t bytes[100];
};

// The records travel as raw bytes in the inline body: at most 81 whole
// records fit it. Encode refuses more; Decode copies no more than the bytes
// received and takes none from a body of 8192 bytes or more (those arrive
// through the large-body path).
class KGMCUQueryPointTimeResponse : public KGMMessageResponse {
 public:
  static constexpr int kRecordSize = 100;
  static constexpr int kMaxRecords = 128;
  static constexpr int kMaxInlineRecords = kHttpBodyCapacity / kRecordSize;  // 81

  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
  uint8_t recordCount = 0;
  PointTimeRecord records[kMaxRecords] = {};
};

class KGMCUSaveSMSRequest : public FormRequest<KGMCUSaveSMSRequest> {
 public:
  uint32_t id = 0;
  uint32_t userId = 0;
  uint32_t msgtype = 0;
  std::string content;
  std::string deviceCode;
  std::string devName;
  std::string phone;
  uint64_t time = 0;  // travels as its low 32 bits
  uint32_t IsSucceed = 0;
  uint32_t IsDelivery = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUSaveSMSResponse : public CompleteFrameResponse {};

#endif  // MESSAGES_MANAGEMENT_POINTTIMESMSMESSAGES_H
