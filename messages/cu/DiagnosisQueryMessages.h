// Diagnosis queries: "cuQueryDiagId" (325) by one id text and
// "cuQueryDiagCount" (326) for the number of matching results. Neither
// answer reads its body: the buffer and the record queue are the
// caller's to fill and read, and the message frees them.
#ifndef MESSAGES_CU_DIAGNOSISQUERYMESSAGES_H
#define MESSAGES_CU_DIAGNOSISQUERYMESSAGES_H

#include <cstdint>
#include <deque>
#include <memory>

#include "messaging/MessageShapes.h"

// One diagnosis result as a caller keeps it in an answer's queue.
struct DiagnosisRecord {
  uint32_t diagnosisId = 0;
  uint32_t channelno = 0;
  uint32_t time = 0;
  uint32_t result = 0;
};

class KGMCUQueryDiagnosisIdRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeIdParam(*this, id); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeIdTextField64(*this, text, length, id);
  }

  char id[64] = {};
};

class KGMCUQueryDiagnosisIdResponse : public FrameOnlyResponse {
 public:
  std::unique_ptr<uint8_t[]> buffer;  // owned; `bufferLength` bytes
  uint32_t bufferLength = 0;
  std::deque<DiagnosisRecord> records;
};

class KGMCUQueryDiagnosisCountRequest : public FormRequest<KGMCUQueryDiagnosisCountRequest> {
 public:
  char id[64] = {};
  uint32_t diagnosisId = 0;
  char diagDeviceId[260] = {};
  uint32_t startTime = 0;
  uint32_t endtime = 0;
  uint32_t channelno = 0xFFFFFFFFu;  // every channel
  char diagType[260] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryDiagnosisCountResponse : public FrameOnlyResponse {
 public:
  std::unique_ptr<uint8_t[]> buffer;  // owned; `bufferLength` bytes
  uint32_t bufferLength = 0;
  std::deque<DiagnosisRecord> records;
};

#endif  // MESSAGES_CU_DIAGNOSISQUERYMESSAGES_H
