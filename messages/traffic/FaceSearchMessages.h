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

#include "messaging/MessageShapes.h"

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

// A page fetch: "_devId", "_querySequence", "_beginNum", "_needCount".
// Decode: -1 broken; -2 for a short body below 8192 bytes.
class KGMFindFetchRequest : public FormRequest<KGMFindFetchRequest> {
 public:
  char _devId[64] = {};
  uint32_t _querySequence = 0;
  uint32_t _beginNum = 0;
  uint32_t _needCount = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The end of a search: "_devId", "_querySequence".
class KGMFindStopRequest : public FormRequest<KGMFindStopRequest> {
 public:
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

class KGMCUFaceCongnitionRegRequest : public PlacedBodyRequest, public OwnedByteBlocks {
 public:
  char devId[64] = {};
};

class KGMCUFaceCongnitionRegResponse : public CompleteFrameResponse {};

class KGMCUStartFindFaceRequest : public PlacedBodyRequest, public OwnedByteBlocks {
 public:
  char devId[64] = {};
  uint32_t findParam = 0;
};

class KGMCUStartFindFaceReponese : public KGMFindStartResponse {};

class KGMCUDoFindFaceRequest : public KGMFindFetchRequest {};

class KGMCUDoFindFaceResponse : public FrameOnlyResponse, public OwnedByteBlocks {};

class KGMCUStopFindFaceRequest : public KGMFindStopRequest {};

class KGMCUStopFindFaceResponse : public CompleteFrameResponse {};

class KGMCUDetectFaceRequest : public PlacedBodyRequest, public OwnedByteBlocks {
 public:
  char devId[64] = {};
};

class KGMCUDetectFaceResponse : public FrameOnlyResponse, public OwnedByteBlocks {};

#endif  // MESSAGES_TRAFFIC_FACESEARCHMESSAGES_H
