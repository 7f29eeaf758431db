// Face recognition: registration ("CUFaceRecongnitionReg", 2128), the paged
// face search ("CU_StartFindFace" 2129, "CU_DoFindFace" 2130,
// "CU_StopFindFace" 2131) and detection ("CU_DetectFace", 2132).
//
// The fetch and stop requests and the start answer are form bodies; their
// codecs (the Find* bases below) serve the IVSF alarm search as well. The
// other classes carry what the sender put into the body and two owned
// byte blocks that no codec touches.
#ifndef MESSAGES_TRAFFIC_FACESEARCHMESSAGES_H
#define MESSAGES_TRAFFIC_FACESEARCHMESSAGES_H

#include <cstddef>
#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"

// Two owned byte arrays (new[]) with their lengths, filled and read by the
// message's user; freed with the message.
struct OwnedByteBlocks {
  OwnedByteBlocks() = default;
  OwnedByteBlocks(const OwnedByteBlocks&) = delete;
  OwnedByteBlocks& operator=(const OwnedByteBlocks&) = delete;
  ~OwnedByteBlocks() {
    delete[] firstBuffer;
    firstBuffer = nullptr;
    firstLength = 0;
    delete[] secondBuffer;
    secondBuffer = nullptr;
    secondLength = 0;
  }

  uint8_t* firstBuffer = nullptr;
  uint32_t firstLength = 0;
  uint8_t* secondBuffer = nullptr;
  uint32_t secondLength = 0;
};

// ---- Search codecs shared with the IVSF alarm search ----------------------

// A pair-buffer form spec whose decode is lenient: a short body below 8192
// bytes is -2 (more may come), a larger one is read from the bytes kept.
template <size_t N>
FormSpec MakeLenientFormSpec(const CodecField (&fields)[N], int pairBufferSize,
                             int tokenBufferSize) {
  FormSpec spec = MakeFormSpec(fields, pairBufferSize, tokenBufferSize, false);
  spec.lenient = true;
  return spec;
}

// A page fetch: "_devId", "_querySequence", "_beginNum", "_needCount".
class KGMFindFetchRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  // -1 broken; -2 for a short body below 8192 bytes.
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char _devId[64] = {};
  uint32_t _querySequence = 0;
  uint32_t _beginNum = 0;
  uint32_t _needCount = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The end of a search: "_devId", "_querySequence".
class KGMFindStopRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char _devId[64] = {};
  uint32_t _querySequence = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The start answer: "_querySequence=<n>&_totalCount=<n>" without a URL.
// The sequence is read as a 64-bit number of which the low 32 bits stay.
class KGMFindStartResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t _totalCount = 0;
  uint32_t _querySequence = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// ---- Face classes ------------------------------------------------------------

class KGMCUFaceCongnitionRegRequest : public KGMMessageRequest, public OwnedByteBlocks {
 public:
  int Encode() override { return EncodeOperationUrl(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }

  char devId[64] = {};
};

class KGMCUFaceCongnitionRegResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
};

class KGMCUStartFindFaceRequest : public KGMMessageRequest, public OwnedByteBlocks {
 public:
  int Encode() override { return EncodeOperationUrl(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }

  char devId[64] = {};
  uint32_t findParam = 0;
};

class KGMCUStartFindFaceReponese : public KGMFindStartResponse {};

class KGMCUDoFindFaceRequest : public KGMFindFetchRequest {};

class KGMCUDoFindFaceResponse : public KGMMessageResponse, public OwnedByteBlocks {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

class KGMCUStopFindFaceRequest : public KGMFindStopRequest {};

class KGMCUStopFindFaceResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
};

class KGMCUDetectFaceRequest : public KGMMessageRequest, public OwnedByteBlocks {
 public:
  int Encode() override { return EncodeOperationUrl(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }

  char devId[64] = {};
};

class KGMCUDetectFaceResponse : public KGMMessageResponse, public OwnedByteBlocks {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

#endif  // MESSAGES_TRAFFIC_FACESEARCHMESSAGES_H
