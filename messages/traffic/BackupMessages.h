// "cuWriteBackupRecord" (2144) registers one recording backed up to
// storage; "cuQueryBackupRecord" (2145) asks for the backups of a channel
// within a time span. Both are form bodies whose every pair, the last one
// included, ends with "&"; neither answer carries data.
#ifndef MESSAGES_TRAFFIC_BACKUPMESSAGES_H
#define MESSAGES_TRAFFIC_BACKUPMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"

constexpr uint32_t kOperationCUWriteBackupRecord = 2144;

class KGMCUWriteBackupRecordRequest : public KGMMessageRequest {
 public:
  KGMCUWriteBackupRecordRequest() {
    operation = kOperationCUWriteBackupRecord;
    method = METHOD_POST;
  }
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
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

class KGMCUWriteBackupRecordResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

class KGMCUQueryBackupRecordRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char channelid[50] = {};
  uint32_t begintime = 0;
  uint32_t endtime = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryBackupRecordResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

#endif  // MESSAGES_TRAFFIC_BACKUPMESSAGES_H
