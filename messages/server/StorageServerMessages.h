// Storage servers and device streams (operations 338, 339, 344 to 347):
// ESS information and its notice, storage blocks of a stream, device
// streams and their notice, MDS login information. The list-carrying
// classes hold lists and buffers for the host; their bodies are what the
// sender wrote.
#ifndef MESSAGES_SERVER_STORAGESERVERMESSAGES_H
#define MESSAGES_SERVER_STORAGESERVERMESSAGES_H

#include <cstdint>
#include <vector>

#include "messaging/MessageShapes.h"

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
class KGMGetEssInfoRequest : public UselessRequest {};

class KGMGetEssInfoResponse : public XmlBodyResponse {
 public:
  ~KGMGetEssInfoResponse() override;

  std::vector<EssInfoRecord> items;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMEssInfoNotifyRequest : public FormRequest<KGMEssInfoNotifyRequest> {
 public:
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

class KGMEssInfoNotifyResponse : public UselessResponse {};

class KGMGetBlockInfoRequest : public FormRequest<KGMGetBlockInfoRequest> {
 public:
  uint32_t streamid = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  char diskid[128] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMGetBlockInfoResponse : public XmlBodyResponse {
 public:
  ~KGMGetBlockInfoResponse() override;

  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
  std::vector<BlockInfoRecord> items;
};

class KGMGetDevStreamInfoRequest : public UselessRequest {};

class KGMGetDevStreamInfoResponse : public XmlBodyResponse {
 public:
  ~KGMGetDevStreamInfoResponse() override;

  std::vector<DevStreamRecord> items;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMDevStreamInfoNotifyRequest : public PlacedBodyRequest {
 public:
  ~KGMDevStreamInfoNotifyRequest() override;

  char infoText[64] = {};
  std::vector<DevStreamRecord> items;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMDevStreamInfoNotifyResponse : public UselessResponse {};

class KGMGetMdsInfoRequest : public FormRequest<KGMGetMdsInfoRequest> {
 public:
  uint32_t id = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "clientname" and "password" optional, "useless" required.
class KGMGetMdsInfoResponse : public XmlMessage<KGMGetMdsInfoResponse> {
 public:
  char clientname[128] = {};
  char password[64] = {};  // protocol field, sent as the caller sets it

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_SERVER_STORAGESERVERMESSAGES_H
