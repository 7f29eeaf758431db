// Playback of recorded video by a span of time: "startTimePlayback",
// "issciTimePlayback" (recordings on iSCSI disks), and its end by
// "cuStopIscsiPlayback" or "stopIscsiPlayback".
#ifndef MESSAGES_SERVER_TIMEPLAYBACKMESSAGES_H
#define MESSAGES_SERVER_TIMEPLAYBACKMESSAGES_H

#include <vector>

#include "messaging/MessageShapes.h"

class KGMTimePlayRequest : public FormRequest<KGMTimePlayRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t id = 0;
  char cameraid[64] = {};
  uint8_t source = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  uint32_t token = 0;
  uint32_t streamid = 0;
  uint32_t streamtype = 0;
};

// Decode reads the elements in another order than encode writes them.
class KGMTimePlayResponse : public XmlTwoOrderMessage<KGMTimePlayResponse> {
 public:
  static const CodecField kFields[];
  static const CodecField kDecodeFields[];
  static const XmlSpec kSpec;
  static const XmlSpec kDecodeSpec;
  char url[1024] = {};
  uint32_t session = 0;
  uint8_t prot = 0;
  uint32_t token = 0;
  char registerAddr[1024] = {};
  char md5Token[128] = {};
};

// A record of the iSCSI playback list; nothing in the library fills or
// reads the list.
struct IscsiPlaybackRecord {
  uint8_t bytes[24] = {};
};

// Sent with its URL and the body the sender leaves (none in a new
// message); a received one only has its length checked.
class KGMIscsiPlaybackByTimeRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrlOnly, &DecodeCheckLength> {
 public:
  uint32_t id = 0;
  char cameraid[64] = {};
  uint16_t streamtype = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  char diskid[128] = {};
  uint32_t size = 0;
  std::vector<IscsiPlaybackRecord> records;
  std::vector<uint8_t> data;
  uint32_t dataLength = 0;
};

class KGMIscsiPlaybackByTimeResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlPlaybackResponse(*this, url, session, prot, token); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlPlaybackResponse(*this, text, length, url, session, prot, token);
  }
  char url[1024] = {};
  uint32_t session = 0;
  uint8_t prot = 0;
  uint32_t token = 0;
};

class KGMCUStopIscsiPlayBackRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeSessionUselessParam(*this, session); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeSessionParam(*this, text, length, session);
  }
  uint32_t session = 0;
};

class KGMCUStopIscsiPlayBackResponse : public UselessResponse {};

class KGMStopIscsiPlaybackRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeSessionParam(*this, session); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeSessionOnlyParam(*this, text, length, session);
  }
  uint32_t session = 0;
};

class KGMStopIscsiPlaybackResponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_TIMEPLAYBACKMESSAGES_H
