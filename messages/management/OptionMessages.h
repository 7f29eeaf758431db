// Client options (a small XML document of named texts), alarm-record
// extensions (plan, extension, camera, alarm code) and MCali information
// held in a named file.
#ifndef MESSAGES_MANAGEMENT_OPTIONMESSAGES_H
#define MESSAGES_MANAGEMENT_OPTIONMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/DataBlock.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/KeyValueXml.h"

// "cuOption" request and answer share this layout: while `attachedBody`
// is set both codecs leave the message body alone; otherwise the body is
// the document `options`.
class OptionDocument {
 public:
  OptionDocument() = default;
  OptionDocument(const OptionDocument&) = delete;
  OptionDocument& operator=(const OptionDocument&) = delete;
  ~OptionDocument() { delete[] attachedBody; }

  uint8_t* attachedBody = nullptr;  // owned (array delete)
  uint32_t attachedLength = 0;      // the sender's; no codec reads it
  KeyValueXml options;
};

class KGMOptionRequest : public KGMMessageRequest, public OptionDocument {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMOptionResponse : public KGMMessageResponse, public OptionDocument {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMAlarmRecordExtendRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint64_t planid = 0;
  uint64_t extendtime = 0;
  char cameraId[64] = {};
  char alarmCode[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The same four fields as an XML answer.
class KGMAlarmRecordExtendResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint64_t planid = 0;
  uint64_t extendtime = 0;
  char cameraId[64] = {};
  char alarmCode[64] = {};
};

// "SaveMCaliInfo": the sender sets URL, content type and body; its members
// are the sender's own.
class KGMSaveMCaliInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char fileName[256] = {};
  DataBlock buffers;
};

class KGMSaveMCaliInfoResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

// "LoadMCaliInfo": the one pair "filename" (384-byte pair buffer, 512-byte
// token buffer).
class KGMLoadMCaliInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char filename[256] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMLoadMCaliInfoResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  DataBlock buffers;  // the receiver's own
};

// "MCaliInfoNotify": the file under the key "_filename", in a UrlHelper.
class KGMMCaliInfoNotifyRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char _filename[256] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMMCaliInfoNotifyResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

#endif  // MESSAGES_MANAGEMENT_OPTIONMESSAGES_H
