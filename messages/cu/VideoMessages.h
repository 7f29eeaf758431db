// Live video of a client unit: the video request and its stream
// description ("cuRequestVideo"), the monitor-playback upload
// ("cuUploadMonitorPlay") and intelligent tracking on a channel
// ("cuTracker").
#ifndef MESSAGES_CU_VIDEOMESSAGES_H
#define MESSAGES_CU_VIDEOMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

// "cuRequestVideo" (45). "msg1" is sent only when it is not empty.
class KGMCUVideoRequest : public FormRequest<KGMCUVideoRequest> {
 public:
  char cameraid[64] = {};
  uint32_t type = 0;
  uint32_t streamtype = 0;
  char msg1[1024] = {};
  uint32_t mobile = 0;
  uint64_t planId = 0;
  uint32_t _trackID = 701;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Where and how the video is served. The signed narrow fields travel as
// their 32-bit two's complement ("rate" -1 is written 4294967295).
class KGMCUVideoResponse : public XmlTwoOrderMessage<KGMCUVideoResponse> {
 public:
  int16_t rate = 0;
  uint32_t protocol = 0;
  char ip[64] = {};
  int16_t port = 0;
  int8_t stum = 0;
  int16_t stumport = 0;
  char url[1024] = {};
  int16_t type = 0;
  uint32_t session = 0;
  uint32_t token = 0;
  uint32_t trackID = 0;
  int16_t manufacturer = 0;
  int16_t model = 0;
  char username[64] = {};
  char password[64] = {};  // the device's password, a protocol field sent as stored

  static const CodecField kFields[];
  static const XmlSpec kSpec;
  static const CodecField kDecodeFields[];
  static const XmlSpec kDecodeSpec;
};

// "cuUploadMonitorPlay" (49): two data blocks held in memory; the request
// travels with the body its sender left in it.
class KGMCUUploadMonitorRequest : public FrameOnlyRequest {
 public:
  uint32_t param = 0;
  DataBlock data;  // first and second block with their lengths
};

// Its answer carries only the short result text, which may be absent.
class KGMCUUploadMonitorResponse : public OptionalUselessResponse {};

// "cuTracker" (176).
class KGMCUConIntelliTraclerRequest : public FormRequest<KGMCUConIntelliTraclerRequest> {
 public:
  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t object = 0;
  uint32_t left = 0;
  uint32_t top = 0;
  uint32_t right = 0;
  uint32_t bottom = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUConIntelliTraclerResponse : public UselessResponse {};

#endif  // MESSAGES_CU_VIDEOMESSAGES_H
