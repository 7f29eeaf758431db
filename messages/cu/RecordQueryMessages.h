// Recorded-video look-ups of a client unit: recordings of a camera in a
// time span ("cuQueryRecord"), of an alarm of a plan ("cuRecQueryByAlarm"),
// of an iSCSI store ("cuQueryIscsiRecord"), the addresses of one file
// ("cuQueryFile") and the video-tag search ("cuQueryVideoTag"). The answers
// of the record searches are kept as they arrive; the library reads no
// field from them.
#ifndef MESSAGES_CU_RECORDQUERYMESSAGES_H
#define MESSAGES_CU_RECORDQUERYMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

// "cuQueryRecord" (51). Not the server family's KGMQueryRecordRequest: the
// two differ in fields and order.
class KGMCUQueryRecordRequest : public FormRequest<KGMCUQueryRecordRequest> {
 public:
  uint32_t id = 0;
  char cameraid[64] = {};
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  uint8_t source = 0;
  uint32_t type = 0;
  char _queryDiskPath[32] = {};
  char cardinfo[32] = {};
  uint32_t _subStream = 0;
  uint32_t _beginIndex = 0;
  uint32_t _endIndex = 0;
  char _alarmId[64] = {};
  uint32_t flag = 0;
  uint32_t driveNo = 0;
  uint32_t startCluster = 0;
  uint32_t bHint = 0;
  uint32_t bStreamType = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryRecordResponse : public FrameOnlyResponse {
 public:
  uint64_t reserved = 0;  // carried for the peer's layout; nothing reads it
};

// "cuRecQueryByAlarm" (114).
class KGMCUQueryRecordByAlarmRequest : public FormRequest<KGMCUQueryRecordByAlarmRequest> {
 public:
  uint32_t id = 0;
  uint32_t alarmTime = 0;
  uint64_t planId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryRecordByAlarmResponse : public FrameOnlyResponse {
 public:
  uint16_t reserved = 0;  // set to 0 on creation; nothing else touches it
};

// "cuQueryIscsiRecord" (342).
class KGMCUQueryIscsiRecordRequest : public FormRequest<KGMCUQueryIscsiRecordRequest> {
 public:
  char id[64] = {};
  uint16_t channelno = 0;
  uint16_t streamtype = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryIscsiRecordResponse : public FrameOnlyResponse {};

// "cuQueryFile" (97): a file by its numeric id, answered with its LAN and
// WAN addresses.
class KGMCUQueryFileRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t id = 0;
};

class KGMCUQueryFileResponse : public XmlMessage<KGMCUQueryFileResponse> {
 public:
  char lanUrl[1024] = {};
  char wanUrl[1024] = {};

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

// "cuQueryVideoTag" (139).
class KGMCUQueryVideoTagRequest : public FormRequest<KGMCUQueryVideoTagRequest> {
 public:
  char department[64] = {};
  char devid[64] = {};
  char cameraid[64] = {};
  uint32_t tagTypeId = 0;
  uint32_t type = 0;
  uint32_t source = 0;
  uint32_t recordType = 0;
  uint64_t begintime = 0;
  uint64_t endtime = 0;
  uint64_t begintime2 = 0;
  uint64_t endtime2 = 0;
  uint32_t userId = 0;
  char keywords[128] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryVideoTagResponse : public FrameOnlyResponse {};

#endif  // MESSAGES_CU_RECORDQUERYMESSAGES_H
