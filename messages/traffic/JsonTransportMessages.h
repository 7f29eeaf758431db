// JSON payloads between units, framed only: the sender places the JSON
// text in the body, the receiver reads the raw body. "generalJsonTransport"
// (2215), "generalJsonWithBinary" (2228, with binary parts the classes
// hold for their user), "devSelfCheckNotify" (2260, a device self-check)
// and "generalJsonForDMS" (2261). No codec writes or reads `jsonText`,
// `jsonValue`, `text`, `extra` or `binaryParts`.
#ifndef MESSAGES_TRAFFIC_JSONTRANSPORTMESSAGES_H
#define MESSAGES_TRAFFIC_JSONTRANSPORTMESSAGES_H

#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

#include "QZ_API/TextBuf.h"
#include "messages/traffic/TrafficFrameShapes.h"

// The operation URL, content type 7 ("application/json"), the placed body.
class KGMGeneralJsonTransportRequest : public KGMMessageRequest {
 public:
  KGMGeneralJsonTransportRequest();
  int Encode() override;
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLengthStrict(*this, text, length);
  }

  std::string jsonText;
  Json::Value jsonValue;
};

class KGMGeneralJsonTransportResponse : public JsonBodyResponse {
 public:
  KGMGeneralJsonTransportResponse();

  std::string jsonText;
  Json::Value jsonValue;
};

// One binary part. It owns its buffer alone: a part can be moved (the
// source gives the buffer up) but never copied, so no copy can outlive the
// buffer or release it a second time.
struct JsonBinaryPart {
  JsonBinaryPart() = default;
  JsonBinaryPart(const JsonBinaryPart&) = delete;
  JsonBinaryPart& operator=(const JsonBinaryPart&) = delete;
  JsonBinaryPart(JsonBinaryPart&& other) noexcept;
  JsonBinaryPart& operator=(JsonBinaryPart&& other) noexcept;
  ~JsonBinaryPart() { Release(); }

  // Takes a copy of `length` bytes of `data` (null or 0 releases the
  // buffer). False when memory ran out; the part is then empty.
  bool Assign(const void* data, uint32_t length);
  // Releases the buffer (a null one is skipped).
  void Release();

  char name[64] = {};
  char contentType[64] = {};
  uint32_t length = 0;
  uint8_t* buffer = nullptr;  // new[]; owned
};

class KGMGeneralJsonWithBinaryRequest : public KGMGeneralJsonTransportRequest {
 public:
  std::vector<JsonBinaryPart> binaryParts;
};

class KGMGeneralJsonWithBinaryResponse : public KGMGeneralJsonTransportResponse {
 public:
  std::vector<JsonBinaryPart> binaryParts;
};

// Content type 7 and the URL the sender put in the message (none is built).
class KGMDMSGeneralJsonRequest
    : public SharedBodyMessage<KGMMessageRequest, &FinishJsonBody, &DecodeCheckLengthStrict> {
 public:
  std::string jsonText;
  Json::Value jsonValue;
};

class KGMDMSGeneralJsonResponse : public JsonBodyResponse {
 public:
  std::string jsonText;
  Json::Value jsonValue;
};

// The HTTP text only; a short body below 8192 bytes decodes to -2.
class KGMDMSDevSelfCheckNotifyRequest : public FrameOnlyRequest {
 public:
  KGMDMSDevSelfCheckNotifyRequest();

  TextBuf text;
  uint8_t extra[64] = {};
  Json::Value jsonValue;
};

class KGMDMSDevSelfCheckNotifyResponse : public OctetStreamAnswer {};

#endif  // MESSAGES_TRAFFIC_JSONTRANSPORTMESSAGES_H
