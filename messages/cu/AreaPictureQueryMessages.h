// Area, picture and record-status queries: "cuGetRecordStatus" (157),
// "cuLoadAreaInfo" (1010), "cuGetAreaPoints" (1016) and "cuGetPicInfo"
// (1022). Requests are form bodies appended behind the body's current
// text; the area and picture answers travel in a DataBlock the caller
// fills and reads, the record status in a one-element XML body.
#ifndef MESSAGES_CU_AREAPICTUREQUERYMESSAGES_H
#define MESSAGES_CU_AREAPICTUREQUERYMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMCUGetRecordStatusRequest : public FormRequest<KGMCUGetRecordStatusRequest> {
 public:
  uint32_t type = 0;
  char id[64] = {};
  uint32_t channelno = 0;
  char data[10] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetRecordStatusResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlDayResponse(*this, day); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlDayResponse(*this, text, length, day);
  }

  char day[128] = {};
};

class KGMCUGetAreaInfoRequest : public FormRequest<KGMCUGetAreaInfoRequest> {
 public:
  uint32_t type = 0;
  uint32_t AreaReqType = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetAreaInfoResponse : public FrameOnlyResponse {
 public:
  DataBlock data;
};

class KGMCUGetAreaPointsRequest : public FormRequest<KGMCUGetAreaPointsRequest> {
 public:
  char id[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetAreaPointsResponse : public FrameOnlyResponse {
 public:
  DataBlock data;
};

class KGMCUGetPicInfoRequest : public FormRequest<KGMCUGetPicInfoRequest> {
 public:
  char id[32] = {};
  uint32_t channelno = 0xFFFFFFFFu;  // every channel
  uint32_t begintime = 0;
  uint32_t endtime = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetPicInfoResponse : public FrameOnlyResponse {
 public:
  DataBlock data;
};

#endif  // MESSAGES_CU_AREAPICTUREQUERYMESSAGES_H
