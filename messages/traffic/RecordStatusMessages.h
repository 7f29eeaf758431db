// "kgm_queryRecordStatus" (2146) asks whether a camera records and since
// when (answered with two numbers in XML); "kgm_matrixplaypack" (2147)
// controls a playback on a video matrix (answered without data). Both
// requests are form bodies.
#ifndef MESSAGES_TRAFFIC_RECORDSTATUSMESSAGES_H
#define MESSAGES_TRAFFIC_RECORDSTATUSMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMCUQueryRecordStatusRequest : public FormRequest<KGMCUQueryRecordStatusRequest> {
 public:
  uint32_t id = 0;
  char cameraid[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryRecordStatusResponse : public XmlMessage<KGMCUQueryRecordStatusResponse> {
 public:
  uint32_t recordingStatus = 0;
  uint64_t begintime = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUMatrixPlaybackControlRequest : public FormRequest<KGMCUMatrixPlaybackControlRequest> {
 public:
  float speed = 0;
  uint32_t port = 0;
  char devid[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUMatrixPlaybackControlResponse : public CompleteFrameResponse {};

#endif  // MESSAGES_TRAFFIC_RECORDSTATUSMESSAGES_H
