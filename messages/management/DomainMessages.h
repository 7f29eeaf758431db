// A picture of a device channel with its operator, reason and address
// ("UploadPicture", answered with a record id), an oil-field code and
// address ("OilFieldInfoRequest"), the description of all domains
// ("CUGetAllDomainInfo", answered with one XML text) and the status of one
// domain ("CU_NotifyDomainStatus").
#ifndef MESSAGES_MANAGEMENT_DOMAINMESSAGES_H
#define MESSAGES_MANAGEMENT_DOMAINMESSAGES_H

#include <cstdint>

#include "messages/management/ManagementBodies.h"
#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

class KGMUploadPictureRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char deviceId[32] = {};
  char deviceName[256] = {};
  int32_t unit_seq = 0;
  int32_t chn_seq = 0;
  char chnName[256] = {};
  int64_t operateTime = 0;
  char opratorId[32] = {};  // the wire keys are spelled so
  char opratorName[64] = {};
  char operateReason[256] = {};
  char alarmCode[64] = {};
  char remark[256] = {};
  char picUrl[512] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMUploadPictureResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFormAnswer(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char dbId[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMOilFieldInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char _oilCode[64] = {};
  char _ip[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "CUGetAllDomainInfo": the URL from the operation name, content type and
// body as the sender left them.
class KGMCUGetAllDomainInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

// The whole answer text (an XML document the answering server writes).
class KGMCUGetAllDomainInfoResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char domainInfo[8192] = {};
};

class KGMCU_NotifyDomainStatusRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  int32_t _domainID = 0;
  int32_t _status = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Answers of bare HTTP text, the body required whole.
class DomainBareResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMOilFieldInfoResponse : public DomainBareResponse {};
class KGMCU_NotifyDomainStatusResponse : public DomainBareResponse {};

#endif  // MESSAGES_MANAGEMENT_DOMAINMESSAGES_H
