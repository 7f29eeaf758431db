// Playback of recorded video for a client unit: by file
// ("cuStartPlayBack"), by time ("cuStartTimePlayback") and by time from an
// iSCSI store ("cuIssciTimePlayback"), and the end of a running video
// session ("cuStopVideo").
#ifndef MESSAGES_CU_PLAYBACKMESSAGES_H
#define MESSAGES_CU_PLAYBACKMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

// "cuStartPlayBack" (52). Its form text is built and read as a key-value
// map: a key the body lacks reads as 0 or the empty text, so every field
// is rewritten by each decode.
class KGMCUStartPlayBackRequest : public FormRequest<KGMCUStartPlayBackRequest> {
 public:
  uint32_t id = 0;
  char cameraid[64] = {};
  char filename[512] = {};
  uint8_t source = 0;
  uint32_t ssId = 0;
  char diskid[32] = {};
  uint32_t handle = 0;
  uint32_t playbackMode = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The playback answer of the three playback requests: where the stream is
// served and how.
class KGMCUStartPlayBackResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char url[1024] = {};
  uint32_t session = 0;
  uint8_t prot = 0;
  uint32_t token = 0;
};

class KGMCUTimePlayResponse : public KGMCUStartPlayBackResponse {};
class KGMCUIscsiPlaybackByTimeResponse : public KGMCUStartPlayBackResponse {};

// "cuStopVideo" (50).
class KGMCUStopVideoRequest : public FormRequest<KGMCUStopVideoRequest> {
 public:
  uint32_t session = 0;
  uint64_t planId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Its answer carries only the short result text, which may be absent.
class KGMCUStopVideoResponse : public OptionalUselessResponse {};

// "cuStartTimePlayback" (84). Not the server family's KGMTimePlayRequest.
class KGMCUTimePlayRequest : public FormRequest<KGMCUTimePlayRequest> {
 public:
  uint32_t id = 0;
  char cameraid[64] = {};
  uint8_t source = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  uint32_t streamtype = 0;
  uint32_t recordType = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "cuIssciTimePlayback" (340). Not the server family's
// KGMIscsiPlaybackByTimeRequest.
class KGMCUIscsiPlaybackByTimeRequest : public FormRequest<KGMCUIscsiPlaybackByTimeRequest> {
 public:
  uint32_t id = 0;
  char cameraid[64] = {};
  uint16_t streamtype = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  char diskid[128] = {};
  uint32_t size = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

#endif  // MESSAGES_CU_PLAYBACKMESSAGES_H
