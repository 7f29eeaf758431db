// Video matrices driven between server units: "stopMatrix", "startMatrix",
// "closeMatrix" and "controlMatrix". Start and control keep their fields
// in memory; their sender sets URL and body.
#ifndef MESSAGES_SERVER_MATRIXCONTROLMESSAGES_H
#define MESSAGES_SERVER_MATRIXCONTROLMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMMatrixStopRequest : public FormRequest<KGMMatrixStopRequest> {
 public:
  uint32_t clientid = 0;
  char matrixId[64] = {};
  uint32_t session = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMMatrixStopResponse : public UselessResponse {};

// The 32 output flags travel as one number: bit i is the lowest bit of
// `output[i]`.
class KGMMatrixCloseRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t clientid = 0;
  char matrixId[64] = {};
  uint8_t output[32] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMMatrixCloseResponse : public UselessResponse {};

class KGMMatrixStartRequest : public FrameOnlyRequest {
 public:
  uint32_t clientid = 0;
  char matrixId[64] = {};
  DataBlock ownedBlock;  // firstLength, firstData, secondData, secondLength
};

class KGMMatrixStartResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t session = 0;
};

class KGMMatrixControlRequest : public FrameOnlyRequest {
 public:
  uint32_t clientid = 0;
  char matrixId[64] = {};
  uint32_t input = 0;
  uint32_t outputChannel = 0;
  uint32_t monitor = 0;
  uint32_t camera = 0;
  uint32_t command = 0;
  uint32_t param1 = 0;
  uint32_t param2 = 0;
  uint32_t param3 = 0;
  uint32_t param4 = 0;
  uint32_t speed = 0;
  uint32_t reserved = 0;
  DataBlock ownedBlock;  // firstLength, firstData, secondData, secondLength
};

class KGMMatrixControlResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t session = 0;
};

#endif  // MESSAGES_SERVER_MATRIXCONTROLMESSAGES_H
