// Disc-burner traffic between client units and burner servers: the data
// check's progress ("NotifyBurnerDataCheckStatus", 2101), the logo picture
// changed since a time ("DownLoadLogoPic", 2102, sent with GET), a burned
// file and its upload progress ("UploadFileBurned", 2103;
// "NotifyUploadFileBurnedStatus", 2104) and a burner's full-disc
// configuration ("SetBurnerFullConfig", 2108).
#ifndef MESSAGES_MANAGEMENT_BURNERNOTICEMESSAGES_H
#define MESSAGES_MANAGEMENT_BURNERNOTICEMESSAGES_H

#include <cstdint>
#include <memory>

#include "messaging/MessageShapes.h"

class KGMCUNotifyBurnerDataCheckStatusRequest
    : public FormRequest<KGMCUNotifyBurnerDataCheckStatusRequest> {
 public:
  char deviceId[32] = {};
  char status[256] = {};  // a text here
  uint32_t percent = 0;
  char reserved[1024] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUNotifyBurnerDataCheckStatusResponse : public UselessResponse {};

// GET behind a URL ending in "?", its one pair in the body; the body is
// cleared first, so encoding twice sends one pair.
class KGMCUDownLoadLogoPicRequest : public FormRequest<KGMCUDownLoadLogoPicRequest> {
 public:
  uint32_t m_lastUpdateTime = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// A picture body of 8192 bytes or more arrives through the large-body path.
class KGMCUDownLoadLogoPicResponse : public FrameOnlyResponse {};

// The caller places URL and body.
class KGMCUUploadFileBurnedRequest : public FrameOnlyRequest {
 public:
  std::unique_ptr<uint8_t[]> dataBuffer;
  uint32_t dataLength = 0;
  char fileName[64] = {};
  uint32_t fileType = 0;
  char filePath[256] = {};
  uint32_t fileFlags = 0;
};

class KGMCUUploadFileBurnedResponse : public UselessResponse {};

class KGMCUNotifyUploadFileBurnedStatusRequest
    : public FormRequest<KGMCUNotifyUploadFileBurnedStatusRequest> {
 public:
  char id[64] = {};
  uint32_t burnerId = 0;
  char burnerName[256] = {};
  uint32_t status = 0;  // a number here
  uint32_t totalSize = 0;
  uint32_t sendSize = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUNotifyUploadFileBurnedStatusResponse : public UselessResponse {};

class KGMCUSetBurnerFullConfigRequest : public FormRequest<KGMCUSetBurnerFullConfigRequest> {
 public:
  char id[64] = {};
  uint32_t burnerId = 0;
  bool isEnable = false;
  uint32_t lowerLimit = 0;
  char reserve[1024] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUSetBurnerFullConfigResponse : public UselessResponse {};

#endif  // MESSAGES_MANAGEMENT_BURNERNOTICEMESSAGES_H
