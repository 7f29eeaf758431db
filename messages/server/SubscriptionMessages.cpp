#include "messages/server/SubscriptionMessages.h"

#include <cstring>

#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"
#include "messaging/SharedCodecs.h"

// The port goes out before the address although it is declared after it.
const CodecField KGMMessageSubscribeRequest::kFields[] = {
    Field<&KGMMessageSubscribeRequest::type>("type"),
    Field<&KGMMessageSubscribeRequest::port>("port"),
    Field<&KGMMessageSubscribeRequest::ip>("ip"),
    Field<&KGMMessageSubscribeRequest::useless>("useless", kFieldLast),
};
const FormSpec KGMMessageSubscribeRequest::kSpec =
    MakeFormSpec(KGMMessageSubscribeRequest::kFields, 128, 128, false);

// The pairs before the payload; "data=" is a piece of its own.
const CodecField KGMMessageNotifyRequest::kFields[] = {
    Field<&KGMMessageNotifyRequest::msgtype>("msgtype"),
    Field<&KGMMessageNotifyRequest::size>("size"),
    Literal("data="),
};
const FormSpec KGMMessageNotifyRequest::kSpec =
    MakeFormSpec(KGMMessageNotifyRequest::kFields, 1152, 1152, false);

namespace {

constexpr int kNotifyTokenBuffer = 1152;

}  // namespace

int KGMMessageNotifyRequest::Encode() {
  if (size > kNotifyPayloadMax) {
    QZ_LOG(LOG_WARNING, "msgNotify: payload size %u above %u, not sent", size, kNotifyPayloadMax);
    return -1;
  }
  if (!BuildOperationUrl(*this) || !FormEncodeBody(*this, kSpec)) return -1;
  const size_t textLength = std::strlen(body);
  if (textLength + size > static_cast<size_t>(kFormBodyLimit)) {
    QZ_LOG(LOG_WARNING, "msgNotify: payload of %u bytes does not fit behind %u body characters",
           size, static_cast<unsigned>(textLength));
    return -1;
  }
  std::memcpy(body + textLength, data, size);
  body[textLength + size] = '\0';
  contentType = CONTENT_TYPE_OCTET_STREAM;
  contentLength = static_cast<int32_t>(textLength + size);
  return HTTPCommon::Encode();
}

int KGMMessageNotifyRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMMessageNotifyRequest", [&]() -> int {
    int r = HTTPCommon::Decode(text, length);
    if (r < 0 || bodyLength < contentLength) return -1;
    const int end = bodyLength;  // bytes received; the walk never reads past them
    int pos = 0;
    while (pos < end) {
      int amp = pos;
      while (amp < end && body[amp] != '&' && body[amp] != '\0') ++amp;
      if (amp < end && body[amp] == '&' && amp > pos) {
        char token[kNotifyTokenBuffer];
        int n = amp - pos < kNotifyTokenBuffer - 1 ? amp - pos : kNotifyTokenBuffer - 1;
        std::memcpy(token, body + pos, static_cast<size_t>(n));
        token[n] = '\0';
        FormDecodeBody(*this, kSpec, token);
        pos = amp + 1;
        continue;
      }
      // The rest ends the walk; only a "data" rest carries the payload, which
      // starts behind its fifth character.
      if (end - pos >= 4 && std::memcmp(body + pos, "data", 4) == 0) {
        const int available = end - pos - 5 > 0 ? end - pos - 5 : 0;
        uint32_t count = size < kNotifyPayloadMax ? size : kNotifyPayloadMax;
        if (count > static_cast<uint32_t>(available)) count = static_cast<uint32_t>(available);
        if (count != size) {
          QZ_LOG(LOG_WARNING, "msgNotify: size %u announced, %u payload bytes taken", size, count);
        }
        std::memcpy(data, body + pos + 5, count);
        size = count;
      }
      break;
    }
    return r;
  });
}
