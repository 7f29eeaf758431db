// Disc recording of interrogations: the job parameters
// ("CU_DiskRecordParam", 2094), tags on a recording
// ("CU_P_OperateRecordTag", 2097), and a burn record's format and status
// ("CU_SET_BurnRecordFormat", 2098; "CU_SET_BurnRecordStatus", 2099).
#ifndef MESSAGES_MANAGEMENT_DISCRECORDMESSAGES_H
#define MESSAGES_MANAGEMENT_DISCRECORDMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMCUDiskRecordParamRequest : public FormRequest<KGMCUDiskRecordParamRequest> {
 public:
  char _devId[32] = {};
  char _password[32] = {};
  uint32_t _expectTime = 0;
  uint32_t _dataCheckOsdEn = 0;
  uint32_t _multiBurnerDataCheck = 0;
  uint32_t _multiBurnerDataCheckSpeed = 0;
  uint32_t _appendFile = 0;
  uint32_t _dbOper = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Needs only a complete HTTP text.
class KGMCUDiskRecordParamResponse : public CompleteFrameResponse {};

// On the wire `_tagtime` comes before `_caseid` and `_content` last.
class KGMCUQrnpOperateRecordTagRequest : public FormRequest<KGMCUQrnpOperateRecordTagRequest> {
 public:
  uint32_t _operateType = 0;
  uint32_t _trialseq = 0;
  char _caseid[128] = {};
  int64_t _tagtime = 0;
  char _content[256] = {};
  char _depCode[256] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQrnpOperateRecordTagResponse : public CompleteFrameResponse {};

class KGMCUSetBurnRecordFormatRequest : public FormRequest<KGMCUSetBurnRecordFormatRequest> {
 public:
  char id[32] = {};
  char format[32] = {};
  char reserved[1024] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUSetBurnRecordFormatResponse : public UselessResponse {};

class KGMCUSetBurnRecordStatusRequest : public FormRequest<KGMCUSetBurnRecordStatusRequest> {
 public:
  char deviceId[32] = {};
  char burnerName[256] = {};
  char status[256] = {};  // a text
  uint32_t totalSpace = 0;
  uint32_t remainSpace = 0;
  char reserved[1024] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUSetBurnRecordStatusResponse : public UselessResponse {};

#endif  // MESSAGES_MANAGEMENT_DISCRECORDMESSAGES_H
