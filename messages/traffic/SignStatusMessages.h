// Small client-unit forms: a user's sign status ("cuSignStatus" 2222), a
// page and the count of PE data of a device channel over a date range
// ("cuGetPeData" 2224, "cuGetPeDataCount" 2225), a recording order for a
// video-wall camera ("cuVideoWallRecord" 2226) and the entries and exits
// through a department's doors ("QueryDoorInAndOut" 2255, answered in XML).
#ifndef MESSAGES_TRAFFIC_SIGNSTATUSMESSAGES_H
#define MESSAGES_TRAFFIC_SIGNSTATUSMESSAGES_H

#include <cstdint>
#include <string>
#include <vector>

#include "messages/traffic/TrafficFrameShapes.h"

class KGMCUSignStatusRequest : public FormRequest<KGMCUSignStatusRequest> {
 public:
  uint32_t userId = 0;
  char userName[256] = {};
  char userJobNum[64] = {};
  char msgContent[512] = {};
  int32_t signStatus = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUSignStatusResponse : public FrameOnlyResponse {};

class KGMCUGetPeDataRequest : public FormRequest<KGMCUGetPeDataRequest> {
 public:
  char _devCode[64] = {};
  int32_t _unitSeq = 0;
  int32_t _channelSeq = -1;
  int64_t _beginDate = 0;
  int64_t _endDate = 0;
  int32_t _type = -1;
  int32_t _startIndex = 0;
  uint32_t _count = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

struct PeDataRecord {
  int64_t date;
  int32_t type;
  float value;
};

// The XML body travels as the sender placed it; no codec fills these.
class KGMCUGetPeDataResponse : public XmlBodyStrictResponse {
 public:
  std::string resultText;
  std::vector<PeDataRecord> resultItems;
};

class KGMCUGetPeDataCountRequest : public FormRequest<KGMCUGetPeDataCountRequest> {
 public:
  char _devCode[64] = {};
  int32_t _unitSeq = 0;
  int32_t _channelSeq = -1;
  int64_t _beginDate = 0;
  int64_t _endDate = 0;
  int32_t _type = -1;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetPeDataCountResponse : public FormResponse<KGMCUGetPeDataCountResponse> {
 public:
  int32_t _count = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUVideoWallRecordRequest : public FormRequest<KGMCUVideoWallRecordRequest> {
 public:
  int32_t recordFlag = 0;
  char cameraId[64] = {};
  char devId[64] = {};
  int32_t subStream = 0;
  uint32_t duration = 0;
  int32_t type = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUVideoWallRecordResponse : public FrameOnlyResponse {};

// The times travel as their low 32 bits; a new request asks up to
// "4294967295".
class KGMCUQueryDoorInAndOutRequest : public FormRequest<KGMCUQueryDoorInAndOutRequest> {
 public:
  char szDepId[64] = {};
  uint64_t timeBegin = 0;
  uint64_t timeEnd = ~uint64_t{0};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Both counts are required, and a body shorter than Content-Length is -1.
class KGMCUQueryDoorInAndOutResponse : public XmlMessage<KGMCUQueryDoorInAndOutResponse> {
 public:
  uint32_t inDoorCount = 0;
  uint32_t outDoorCount = 0;
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_TRAFFIC_SIGNSTATUSMESSAGES_H
