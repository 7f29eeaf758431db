// The paged IVSF alarm search of a device: "CU_StartFindIvsfAlarm" (2182),
// "CU_DoFindIvsfAlarm" (2183), "CU_StopFindIvsfAlarm" (2184), and the alarm
// picture "CU_GetIvsfAlarmPic" (2185). Fetch, stop and the start answer
// are the face search's codecs; the picture classes carry owned byte
// blocks that no codec touches.
#ifndef MESSAGES_TRAFFIC_IVSFSEARCHMESSAGES_H
#define MESSAGES_TRAFFIC_IVSFSEARCHMESSAGES_H

#include <cstdint>

#include "messages/traffic/FaceSearchMessages.h"
#include "messaging/MessageShapes.h"

// Encode: 0, or -1 when `_devId` or `_address` holds "&". Decode: -1
// broken; -2 for a short body below 8192 bytes.
class KGMCUStartFindIvsfAlarmRequest : public FormRequest<KGMCUStartFindIvsfAlarmRequest> {
 public:
  char _devId[64] = {};
  char _address[64] = {};
  int64_t _startTime = 0;
  int64_t _endTime = 0;
  uint32_t _alarmType = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUStartFindIvsfAlarmResponse : public KGMFindStartResponse {};

class KGMCUDoFindIvsfAlarmRequest : public KGMFindFetchRequest {};

class KGMCUDoFindIvsfAlarmResponse : public FrameOnlyResponse, public OwnedByteBlocks {};

class KGMCUStopFindIvsfAlarmRequest : public KGMFindStopRequest {};

class KGMCUStopFindIvsfAlarmResponse : public CompleteFrameResponse {};

class KGMCUGetIvsfAlarmPicRequest : public PlacedBodyRequest, public OwnedByteBlocks {
 public:
  char devId[64] = {};
};

class KGMCUGetIvsfAlarmPicResponse : public FrameOnlyResponse, public OwnedByteBlocks {};

#endif  // MESSAGES_TRAFFIC_IVSFSEARCHMESSAGES_H
