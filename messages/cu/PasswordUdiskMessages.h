// Three small client-unit requests: changing a unit's password
// ("cuChangePassword", 46), checking a U-disk id ("cuCheckUdisk", 159) and
// downloading a picture or record file from a device ("cuDownLoadPicFile",
// 1023), whose answer holds a DataBlock the caller fills and reads.
#ifndef MESSAGES_CU_PASSWORDUDISKMESSAGES_H
#define MESSAGES_CU_PASSWORDUDISKMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/DataBlock.h"
#include "messaging/FormCodec.h"
#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

class KGMCUChangePasswordRequest : public FormRequest<KGMCUChangePasswordRequest> {
 public:
  uint32_t unitId = 0;
  char oldpassword[64] = {};
  char newpassword[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "useless" is optional in this answer.
class KGMCUChangePasswordResponse
    : public SharedBodyMessage<KGMMessageResponse, &EncodeXmlUselessResponse, &DecodeXmlEmptyBody> {};

// At most 124 characters of the id travel: the 128-byte pair and token
// buffers hold "id=" too.
class KGMCUCheckUdiskIdRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeIdParam(*this, id); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeIdTextField(*this, text, length, id);
  }

  char id[128] = {};
};

class KGMCUCheckUdiskIdResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlStatusResponse(*this, status); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlStatusResponse(*this, text, length, status);
  }

  uint32_t status = 0xFFFFFFFFu;  // not checked yet
};

// The file path may hold 255 characters but a pair holds 127: a longer
// path is cut and keeps its "&", so the pairs behind it stay their own.
class KGMCUDownLoadPicFileRequest : public FormRequest<KGMCUDownLoadPicFileRequest> {
 public:
  uint32_t downLoadType = 0;
  char id[32] = {};
  char filePath[256] = {};
  uint32_t channelno = 0;
  uint32_t size = 0;
  uint32_t time = 0;
  uint32_t driveNo = 0;
  uint32_t startCluster = 0;
  uint32_t recordFileType = 0;
  uint32_t importantRecid = 0;
  uint32_t hint = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUDownLoadPicFileResponse : public FrameOnlyResponse {
 public:
  DataBlock data;
};

#endif  // MESSAGES_CU_PASSWORDUDISKMESSAGES_H
