// Publish and subscribe between server units: "msgSubscribe" names a
// message type with an address and a port; "msgNotify" carries a message
// type and a payload of up to 1024 raw bytes.
#ifndef MESSAGES_SERVER_SUBSCRIPTIONMESSAGES_H
#define MESSAGES_SERVER_SUBSCRIPTIONMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

// Width of a notification's payload.
constexpr uint32_t kNotifyPayloadMax = 1024;

class KGMMessageSubscribeRequest : public FormRequest<KGMMessageSubscribeRequest> {
 public:
  uint32_t type = 0;
  char ip[64] = {};
  uint16_t port = 0;  // the subscriber's port (the destination is KGMMessageRequest::port)

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Body "msgtype=%u&size=%u&data=" followed by exactly `size` payload bytes
// (any values, NUL included); Content-Length counts them.
class KGMMessageNotifyRequest : public KGMMessageRequest {
 public:
  // -1 (logged, nothing built) when `size` exceeds the payload's width or
  // the payload does not fit behind the body's text.
  int Encode() override;
  // "msgtype" and "size" from the pairs before the last; the last pair,
  // when it is "data", gives the payload: at most `size`, 1024 and the
  // bytes received behind "data=", and `size` becomes the count copied.
  int Decode(const char* text, uint32_t length) override;

  uint32_t msgtype = 0;
  uint8_t data[kNotifyPayloadMax] = {};
  uint32_t size = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The two answers carry only the short result text, which a received
// answer may leave out.
class KGMMessageSubscribeResponse : public OptionalUselessResponse {};

class KGMMessageNotifyResponse : public OptionalUselessResponse {};

#endif  // MESSAGES_SERVER_SUBSCRIPTIONMESSAGES_H
