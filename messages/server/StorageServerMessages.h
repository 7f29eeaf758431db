// Storage servers and device streams (operations 338, 339, 344 to 347):
// ESS information and its notice, storage blocks of a stream, device
// streams and their notice, MDS login information. The list-carrying
// classes hold lists and buffers for the host; their bodies are what the
// sender wrote.
#ifndef MESSAGES_SERVER_STORAGESERVERMESSAGES_H
#define MESSAGES_SERVER_STORAGESERVERMESSAGES_H

#include <cstdint>
#include <vector>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

// Records of the lists below, for the host's own use.
struct EssInfoRecord {
  uint32_t id = 0;
  char ip[64] = {};
  uint32_t port = 0;
};
struct DevStreamRecord {
  char deviceId[64] = {};
  uint32_t channelno = 0;
  uint32_t streamid = 0;
};
struct BlockInfoRecord {
  uint32_t blockId = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
};

// "body" holding "useless", with no URL of its own.
class KGMGetEssInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMGetEssInfoResponse : public KGMMessageResponse {
 public:
  ~KGMGetEssInfoResponse() override;
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  std::vector<EssInfoRecord> items;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMEssInfoNotifyRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  // The body's "operation" value; the message's operation id stays
  // KGMMessage::operation, which names the operation on the head.
  uint32_t essOperation = 0;
  uint32_t id = 0;
  char ip[64] = {};
  uint32_t port = 0;  // the ESS's port (the destination is KGMMessageRequest::port)
  char username[64] = {};
  char password[64] = {};  // protocol field, sent as the caller sets it

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMEssInfoNotifyResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMGetBlockInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t streamid = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  char diskid[128] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMGetBlockInfoResponse : public KGMMessageResponse {
 public:
  ~KGMGetBlockInfoResponse() override;
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
  std::vector<BlockInfoRecord> items;
};

class KGMGetDevStreamInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMGetDevStreamInfoResponse : public KGMMessageResponse {
 public:
  ~KGMGetDevStreamInfoResponse() override;
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  std::vector<DevStreamRecord> items;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMDevStreamInfoNotifyRequest : public KGMMessageRequest {
 public:
  ~KGMDevStreamInfoNotifyRequest() override;
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char infoText[64] = {};
  std::vector<DevStreamRecord> items;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMDevStreamInfoNotifyResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMGetMdsInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint32_t id = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "clientname" and "password" optional, "useless" required.
class KGMGetMdsInfoResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

  char clientname[128] = {};
  char password[64] = {};  // protocol field, sent as the caller sets it

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_SERVER_STORAGESERVERMESSAGES_H
