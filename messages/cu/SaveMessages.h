// Client-unit saves: area information and device-area relations
// ("cuSaveAreaInfo", "cuSaveDeviceAreaRelation"), configuration, cruise and
// data ("cuSaveConfig", "cuSaveCruise", "cuSaveData"), car information and
// video tags ("cuSaveCarInfo", "cuSaveVideoTag").
//
// The area, relation and data requests carry their data in memory only:
// they travel with the body the sender placed in them.
#ifndef MESSAGES_CU_SAVEMESSAGES_H
#define MESSAGES_CU_SAVEMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

// "cuSaveAreaInfo" (1011).
class KGMCUSaveAreaInfoRequest : public FrameOnlyRequest {
 public:
  char areaId[64] = {};
  uint32_t areaType = 0;
  char areaName[96] = {};
  uint32_t parentType = 0;
  uint32_t level = 0;
  uint64_t createTime = 0;
  char parentId[64] = {};
  uint32_t flags = 0;
  uint32_t reserved = 0;
  DataBlock data;  // two owned arrays with their lengths
};

class KGMCUSaveAreaInfoResponse : public XmlMessage<KGMCUSaveAreaInfoResponse> {
 public:
  char id[64] = {};

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

// "cuSaveDeviceAreaRelation" (1014).
class KGMCUSaveDevAreaRelationRequest : public FrameOnlyRequest {
 public:
  DataBlock data;
};

class KGMCUSaveDevAreaRelationResponse : public UselessResponse {};

// "cuSaveConfig" (1004).
class KGMCUSaveConfigRequest : public FormRequest<KGMCUSaveConfigRequest> {
 public:
  char id[64] = {};
  char config[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "cuSaveCruise" (77): the cruise is an XML text carried raw in the form.
class KGMCUSaveCruiseRequest : public FormRequest<KGMCUSaveCruiseRequest> {
 public:
  uint32_t clientid = 0;
  char devid[64] = {};
  uint32_t channelno = 0;
  char cameraid[64] = {};
  char xml[7168] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "cuSaveData" (86): in-memory data only.
class KGMCUSaveDataRequest : public FrameOnlyRequest {
 public:
  uint32_t dataType = 0;
  char name[256] = {};
  uint32_t value1 = 0;
  uint32_t value2 = 0;
  char text[256] = {};
  uint32_t value3 = 0;
  char owner[64] = {};
  DataBlock data;
};

// The bare acknowledgement of the saves above and of "cuSaveCarInfo".
class KGMCUSaveConfigResponse : public UselessResponse {};
class KGMCUSaveCruiseResponse : public KGMCUSaveConfigResponse {};
class KGMCUSaveDataResponse : public KGMCUSaveConfigResponse {};
class KGMCUSaveCarInfoResponse : public KGMCUSaveConfigResponse {};

// "cuSaveCarInfo" (162): "time" and "operation" travel as their low 32 bits.
class KGMCUSaveCarInfoRequest : public FormRequest<KGMCUSaveCarInfoRequest> {
 public:
  char doorID[64] = {};
  char doorName[256] = {};
  char orgCode[2048] = {};
  char orgName[256] = {};
  char cardID[32] = {};
  char swipeName[64] = {};
  uint64_t time = 0;
  char username[64] = {};
  uint32_t open = 0;
  uint64_t operation_ = 0;  // wire key "operation" (the base has `operation`)
  char url[256] = {};
  char url2[256] = {};
  char url3[256] = {};
  char url4[256] = {};
  char remark[256] = {};
  uint32_t type = 0;
  char itcId[32] = {};
  char carNum[32] = {};
  char carColor[32] = {};
  char state[32] = {};
  char authorizerName[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "cuSaveVideoTag" (138).
class KGMCUSaveVideoTagRequest : public FormRequest<KGMCUSaveVideoTagRequest> {
 public:
  uint32_t type = 0;
  uint32_t id = 0;
  char department[64] = {};
  char devid[64] = {};
  char cameraid[64] = {};
  uint32_t source = 0;
  uint32_t recordType = 0;
  uint64_t videoTime = 0;
  uint64_t createTime = 0;
  uint32_t userId = 0;
  uint64_t modifyTime = 0;
  uint32_t modifyUser = 0;
  char subject[128] = {};
  char content[256] = {};
  char comment1[256] = {};
  char comment2[256] = {};
  char comment3[256] = {};
  uint32_t tagTypeId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUSaveVideoTagResponse : public XmlMessage<KGMCUSaveVideoTagResponse> {
 public:
  uint32_t result = 0;
  uint32_t id = 0;
  uint32_t type = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_CU_SAVEMESSAGES_H
