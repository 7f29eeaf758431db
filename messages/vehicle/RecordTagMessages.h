// Recordings of one alarm ("queryRecordByAlarmInfo", 359, answered under
// "cuRecQueryByAlarm"), and the tags that mark spans of a camera's
// recording: "queryRecordTag" (369) and "operateRecordTag" (370).
#ifndef MESSAGES_VEHICLE_RECORDTAGMESSAGES_H
#define MESSAGES_VEHICLE_RECORDTAGMESSAGES_H

#include <cstdint>
#include <list>
#include <vector>

#include "messaging/MessageShapes.h"

class KGMCUQueryRecordByAlarmInfoRequest
    : public FormRequest<KGMCUQueryRecordByAlarmInfoRequest> {
 public:
  char AlarmID[64] = {};
  char DeviceID[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryRecordByAlarmInfoResponse : public FrameOnlyResponse {
 public:
  uint16_t recordKind = 0;  // carried by neither codec
};

// "source" is 0 unless the body names it; "owner" keeps its value.
class KGMCUQueryRecordTagRequest : public FormRequest<KGMCUQueryRecordTagRequest> {
 public:
  char cameraid[64] = {};
  uint64_t begintime = 0;
  uint64_t endtime = 0;
  uint32_t source = 0;
  uint32_t owner = 0;
  char subject[128] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// One tag of a query reply, as its receiver reads it from the body.
struct RecordTagEntry {
  uint32_t id = 0;
  int64_t time = 0;
  int64_t endtime = 0;
  char subject[128] = {};
};

class KGMCUQueryRecordTagResponse : public XmlBodyResponse {
 public:
  std::list<RecordTagEntry> tags;
  std::vector<uint8_t> buffer;
  uint32_t bufferLength = 0;
};

// "operationType" and "source" are 0 unless the body names them.
class KGMCUOperateRecordTagRequest : public FormRequest<KGMCUOperateRecordTagRequest> {
 public:
  uint32_t operationType = 0;
  uint32_t id = 0;
  char cameraid[64] = {};
  uint32_t source = 0;
  int64_t time = 0;
  int64_t endtime = 0;
  char subject[128] = {};
  char content[256] = {};
  uint32_t owner = 0;
  int64_t ownerTime = 0;
  char url[1024] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "id", "operationType" and "result" are all required on receipt;
// "operationType" is stored only when all of them are there.
class KGMCUOperateRecordTagResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override;
  uint32_t id = 0;
  uint32_t operationType = 0;
  uint32_t result = 0;
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_VEHICLE_RECORDTAGMESSAGES_H
