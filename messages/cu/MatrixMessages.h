// Driving a video matrix: "cuStopMatrix" (89), "cuStartMatrix" (90),
// "cuCloseMatrix" (95) and "cuControlMatrix" (147). "cuCloseMatrix" is
// answered by the stop answer, made with operation 89. The close request
// sends its 32 per-output flags packed into one number.
#ifndef MESSAGES_CU_MATRIXMESSAGES_H
#define MESSAGES_CU_MATRIXMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMCUMatrixStopRequest : public FormRequest<KGMCUMatrixStopRequest> {
 public:
  uint32_t clientid = 0;
  uint32_t session = 0;  // the matrix session, not the message's
  char matrixId[32] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUMatrixStopResponse : public UselessResponse {};

// "clientid", "output" (flag i is bit i), "matrixId".
class KGMCUMatrixCloseRequest : public KGMMessageRequest {
 public:
  static constexpr int kOutputs = 32;

  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t clientid = 0;
  char matrixId[32] = {};
  uint8_t output[kOutputs] = {};  // 0 or 1 each; other values send their lowest bit
};

class KGMCUMatrixStartRequest : public FrameOnlyRequest {
 public:
  uint32_t clientid = 0;
  char matrixId[64] = {};
  DataBlock data;
};

class KGMCUMatrixStartResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlSessionResponse(*this, session); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlSessionResponse(*this, text, length, session);
  }

  uint32_t session = 0;  // the matrix session
};

class KGMCUMatrixControlRequest : public FrameOnlyRequest {
 public:
  uint32_t clientid = 0;
  char matrixId[64] = {};
  uint32_t input = 0;
  uint32_t output = 0;
  uint32_t command = 0;
  uint32_t speed = 0;
  uint32_t mode = 0;
  uint32_t left = 0;
  uint32_t top = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t param1 = 0;
  uint32_t param2 = 0;
  uint32_t param3 = 0;
  DataBlock data;
};

class KGMCUMatrixControlResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlSessionResponse(*this, session); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlSessionResponse(*this, text, length, session);
  }

  uint32_t session = 0;  // the matrix session
};

#endif  // MESSAGES_CU_MATRIXMESSAGES_H
