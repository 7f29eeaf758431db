// Recorded video between server units: "queryRecord" asks for a camera's
// records, "funRecordFileNotify" reports one recorded file, and
// "queryIscsiRunningRecord" asks which iSCSI recordings of a channel run.
#ifndef MESSAGES_SERVER_RECORDQUERYMESSAGES_H
#define MESSAGES_SERVER_RECORDQUERYMESSAGES_H

#include <list>
#include <string>
#include <vector>

#include "messaging/MessageShapes.h"

class KGMQueryRecordRequest : public FormRequest<KGMQueryRecordRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t id = 0;
  char cameraid[64] = {};
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  uint8_t source = 0;
  uint8_t type = 0;
  char _queryDiskPath[32] = {};
  char cardinfo[32] = {};
  uint32_t _subStream = 0;
  uint32_t _beginIndex = 0;
  uint32_t _endIndex = 0;
  uint32_t flag = 0;
};

// Its body belongs to the sender and the receiver; only its length is
// checked on receipt.
class KGMQueryRecordResponse : public FrameOnlyResponse {};

// One "AlarmID" pair per entry of the alarm list, just before the last
// pair; the three times travel as their low 32 bits.
class KGMFunRecordFileNotifyRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
  uint32_t isPreSSRecord = 0;
  int64_t recordDBID = 0;  // written signed, read unsigned: the same 64 bits
  uint64_t planId = 0;
  char cameraid[64] = {};
  uint32_t rectype = 0;
  uint32_t recmode = 0;
  int64_t begintime = 0;
  int64_t endtime = 0;
  uint32_t handle = 0;
  char filename[256] = {};
  uint32_t ssId = 0;
  char diskid[32] = {};
  uint32_t fileLength = 0;
  int64_t alarmTime = 0;
  std::vector<std::string> AlarmID;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMFunRecordFileNotifyResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
  uint32_t isPreSSRecord = 0;
  int64_t recordDBID = 0;
  uint32_t dbId = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMQueryIscsiRunningRecordRequest : public FormRequest<KGMQueryIscsiRunningRecordRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  char id[64] = {};
  uint16_t channelno = 0;
  uint16_t streamtype = 0;
};

// One running recording, written as the attributes of an "ISCSIList"
// element.
struct IscsiRunningRecord {
  char devid[64] = {};
  uint16_t channelno = 0;
  uint16_t streamtype = 0;
  uint32_t streamid = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  char diskuuid[128] = {};
  char filename[256] = {};
  uint32_t totalsize = 0;
};

// `count` is what the answer announces; it is not derived from the list.
class KGMQueryIscsiRunningRecordResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
  std::list<IscsiRunningRecord> ISCSIList;
  uint32_t count = 0;
};

#endif  // MESSAGES_SERVER_RECORDQUERYMESSAGES_H
