// "cuWriteBackupRecord" (2144) registers one recording backed up to
// storage; "cuQueryBackupRecord" (2145) asks for the backups of a channel
// within a time span. Both are form bodies whose every pair, the last one
// included, ends with "&"; neither answer carries data.
#ifndef MESSAGES_TRAFFIC_BACKUPMESSAGES_H
#define MESSAGES_TRAFFIC_BACKUPMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

constexpr uint32_t kOperationCUWriteBackupRecord = 2144;

class KGMCUWriteBackupRecordRequest : public FormRequest<KGMCUWriteBackupRecordRequest> {
 public:
  KGMCUWriteBackupRecordRequest() {
    operation = kOperationCUWriteBackupRecord;
    method = METHOD_POST;
  }

  char deviceid[50] = {};
  char devicename[256] = {};
  char channelid[50] = {};
  char channelname[256] = {};
  uint32_t provider = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  char storagepath[256] = {};
  char storagefilename[256] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUWriteBackupRecordResponse : public FrameOnlyResponse {};

class KGMCUQueryBackupRecordRequest : public FormRequest<KGMCUQueryBackupRecordRequest> {
 public:
  char channelid[50] = {};
  uint32_t begintime = 0;
  uint32_t endtime = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryBackupRecordResponse : public FrameOnlyResponse {};

#endif  // MESSAGES_TRAFFIC_BACKUPMESSAGES_H
