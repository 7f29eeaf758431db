// Form posts to the web administration service of the PCS unit: adding,
// modifying and deleting organisations and devices under fixed
// "/admin/access_" paths ("pcsAddOrganization" 2229 to "pcsDeleteDevice"
// 2235), and "webJsonProto" (2263) posting to the request's own `path`.
// The add and modify posts send the body the sender placed; the delete
// posts build theirs. Each answer keeps the first 15 characters of the
// reply in `result`.
#ifndef MESSAGES_TRAFFIC_WEBPCSPOSTMESSAGES_H
#define MESSAGES_TRAFFIC_WEBPCSPOSTMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

// The members the add and modify posts hold for their sender; no codec
// reads them.
class WebPcsOrganizationPost : public KGMMessageRequest {
 public:
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
  uint32_t sessionId = 0;
  uint32_t domainId = 0;
  DataBlock ownedBuffers;
};

class WebPcsDevicePost : public KGMMessageRequest {
 public:
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
  uint32_t sessionId = 0;
  uint32_t domainId = 0;
  char deviceCode[4096] = {};
  DataBlock ownedBuffers;
};

class KGMWebPcsAddOrganizationRequest : public WebPcsOrganizationPost {
 public:
  int Encode() override { return EncodeWebPost(*this, "/admin/access_addOrg.action"); }
};

class KGMWebPcsAddALLOrganizationRequest : public WebPcsOrganizationPost {
 public:
  int Encode() override { return EncodeWebPost(*this, "/admin/access_addAllOrg.action"); }
};

class KGMWebPcsModifyOrganizationRequest : public WebPcsOrganizationPost {
 public:
  int Encode() override { return EncodeWebPost(*this, "/admin/access_modifyOrg.action"); }
};

class KGMWebPcsAddDeviceRequest : public WebPcsDevicePost {
 public:
  int Encode() override { return EncodeWebPost(*this, "/admin/access_addDev.action"); }
};

class KGMWebPcsModifyDeviceRequest : public WebPcsDevicePost {
 public:
  int Encode() override { return EncodeWebPost(*this, "/admin/access_modifyDev.action"); }
};

class KGMWebPcsDeleteOrganizationRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
  uint32_t sessionId = 0;
  uint32_t domainId = 0;
  char orgCode[4096] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMWebPcsDeleteDeviceRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
  uint32_t sessionId = 0;
  uint32_t domainId = 0;
  char deviceCode[4096] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Posts to "http://<host><path>"; a path holding a blank, CR or LF is
// refused (Encode -1), so no sender text can rewrite the request line.
class KGMWebJsonRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeWebPost(*this, path); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeRequireBody(*this, text, length);
  }
  DataBlock ownedBuffers;
  char path[1024] = {};
};

class KGMWebJsonResponse : public CompleteFrameResponse {};

// The reply of the web service: its first 15 characters.
class WebPcsAnswer : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeWebResult(*this, text, length, result);
  }
  char result[16] = {};
};

class KGMWebPcsAddOrganizationResponse : public WebPcsAnswer {};
class KGMWebPcsAddALLOrganizationResponse : public WebPcsAnswer {};
class KGMWebPcsModifyOrganizationResponse : public WebPcsAnswer {};
class KGMWebPcsDeleteOrganizationResponse : public WebPcsAnswer {};
class KGMWebPcsAddDeviceResponse : public WebPcsAnswer {};
class KGMWebPcsModifyDeviceResponse : public WebPcsAnswer {};
class KGMWebPcsDeleteDeviceResponse : public WebPcsAnswer {};

#endif  // MESSAGES_TRAFFIC_WEBPCSPOSTMESSAGES_H
