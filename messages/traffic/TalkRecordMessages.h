// Records of recorded talks between a client and a device channel:
// "cuSaveTalkeRecord" (2217, wire name spelled so) stores one record,
// "cuQueryTalkRecord" (2218) asks for the records of a span, a channel and
// an alarm. Form bodies through a UrlHelper; texts of any length.
#ifndef MESSAGES_TRAFFIC_TALKRECORDMESSAGES_H
#define MESSAGES_TRAFFIC_TALKRECORDMESSAGES_H

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "messaging/MessageShapes.h"

struct TalkRecord {
  std::string szTalkRecId;
  std::string szChnlId;
  std::string szFileName;
  std::string szFileFtpPath;
  int32_t nProvider = 0;
  int32_t nRecLength = 0;
  uint64_t nRecStartTime = 0;
  uint64_t nRecEndTime = 0;
  std::string szDeptID;
  std::string szDevId;
  std::string szAudioFile;
  int32_t nRecType = 0;
  std::string szAlarmId;
  uint32_t nUserId = 0;
  uint64_t nUploadTime = 0;
  std::string szRemark;
  std::string szChannelName;
  std::string szDeviceName;
};

class KGMCUSaveTalkRecordRequest : public FormRequest<KGMCUSaveTalkRecordRequest> {
 public:
  TalkRecord record;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUSaveTalkRecordResponse : public FrameOnlyResponse {};

class KGMCUQueryTalkRecordRequest : public FormRequest<KGMCUQueryTalkRecordRequest> {
 public:
  uint64_t startTime = 0;
  uint64_t endTime = 0;
  std::string chnlId;
  std::string alarmId;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Framed only: the records travel in a body its sender composes.
class KGMCUQueryTalkRecordResponse : public FrameOnlyResponse {
 public:
  std::unique_ptr<uint8_t[]> firstBuffer;
  uint32_t firstLength = 0;
  std::list<TalkRecord> records;
};

#endif  // MESSAGES_TRAFFIC_TALKRECORDMESSAGES_H
