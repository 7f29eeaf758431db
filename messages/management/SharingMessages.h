// Video sharing: two sharing orders whose XML body the sender writes whole
// ("shareVideo", "funShareVideo"), and two shares of a camera's RTSP
// stream named by source, target, address and shared camera
// ("CU_VideoShare", "ShareRtspUrl"), in UrlHelper form text.
#ifndef MESSAGES_MANAGEMENT_SHARINGMESSAGES_H
#define MESSAGES_MANAGEMENT_SHARINGMESSAGES_H

#include <cstdint>
#include <list>

#include "messages/management/ManagementBodies.h"
#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

// A 96-byte record of a sharing order; the sender's own.
struct ShareVideoRecord {
  char cameraId[64];
  uint32_t values[8];
};
static_assert(sizeof(ShareVideoRecord) == 96, "a sharing record is 96 bytes");

// The orders go out with the URL and body the sender stored, as XML; their
// members never reach the wire.
class ShareOrderRequest : public KGMMessageRequest {
 public:
  ShareOrderRequest() = default;
  ShareOrderRequest(const ShareOrderRequest&) = delete;
  ShareOrderRequest& operator=(const ShareOrderRequest&) = delete;
  ~ShareOrderRequest() override { delete[] payload; }

  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  std::list<ShareVideoRecord> recordList;
  char longText[256] = {};
  char shortText[64] = {};
  uint8_t* payload = nullptr;  // owned (array delete)
  uint32_t payloadLength = 0;
};

class KGMCUShareVideoRequest : public ShareOrderRequest {
 public:
  std::list<uint64_t> valueList;
};
class KGMFunShareVideoRequest : public ShareOrderRequest {};

// The XML answer with one "useless" element.
class ShareOrderResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMCUShareVideoResponse : public ShareOrderResponse {};
class KGMFunShareVideoResponse : public ShareOrderResponse {};

class KGMCU_VideoShareRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  int32_t _operateCode = 0;
  char _fromCameraID[1024] = {};
  char _toCameraID[1024] = {};
  char _rtspUrl[1024] = {};
  char _shareCameraID[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCU_VideoShareResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFormAnswer(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char _fromCameraID[1024] = {};
  char _toCameraID[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMShareRtspUrlRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  int32_t _operateCode = 0;
  char _fromCameraID[1024] = {};
  char _toCameraID[1024] = {};
  char _rtspUrl[1024] = {};
  char _shareCameraID[1024] = {};
  uint32_t _token = 0;
  int32_t _grade = 0;
  uint32_t _sessionId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMShareRtspUrlResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFormAnswer(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char _fromCameraID[1024] = {};
  char _toCameraID[1024] = {};
  uint32_t _sessionId = 0;
  int32_t _operateCode = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

#endif  // MESSAGES_MANAGEMENT_SHARINGMESSAGES_H
