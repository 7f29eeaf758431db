#include "messaging/UrlBodyCodec.h"

#include <cstring>

#include "logging/LogPrint.h"
#include "messaging/KGMMessage.h"
#include "messaging/UrlHelper.h"

namespace {

bool Writes(const CodecField& field) {
  return field.kind != FieldKind::Literal && !(field.flags & kFieldDecodeOnly);
}

bool Reads(const CodecField& field) {
  return field.kind != FieldKind::Literal && !(field.flags & kFieldEncodeOnly);
}

}  // namespace

int UrlBodyEncode(KGMMessageRequest& message, const FormSpec& spec) {
  UrlHelper helper;
  for (size_t i = 0; i < spec.count; ++i) {
    const CodecField& field = spec.fields[i];
    if (!Writes(field)) continue;
    if (const char* text = FieldText(message, field)) {
      if (std::strpbrk(text, "&=") != nullptr) {
        QZ_LOG(LOG_WARNING, "operation %u: \"%s\" holds \"&\" or \"=\"; not sent",
               message.operation, field.key);
        return -1;
      }
      helper.SetString(field.key, text);
      continue;
    }
    void* p = field.access(&message);
    switch (field.kind) {
      case FieldKind::I32: helper.SetInt(field.key, *static_cast<int32_t*>(p)); break;
      case FieldKind::I64: helper.SetInt64(field.key, *static_cast<int64_t*>(p)); break;
      case FieldKind::U32: helper.SetUInt(field.key, *static_cast<uint32_t*>(p)); break;
      default: {
        char value[64];
        FormatFieldValue(message, field, value, sizeof(value));
        helper.SetString(field.key, value);
        break;
      }
    }
  }
  BuildOperationUrl(message);
  message.body[0] = '\0';
  int stored = helper.Save(message.body, kHttpBodyCapacity);
  message.contentLength = stored;
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  return message.HTTPCommon::Encode();
}

int UrlBodyDecode(KGMMessage& message, const FormSpec& spec, const char* text, uint32_t length) {
  HTTPCommon& http = message.Http();
  int r = http.Decode(text, length);
  if (r < 0 || http.bodyLength < http.contentLength) return -1;
  UrlHelper helper;
  helper.Parse(http.body);
  for (size_t i = 0; i < spec.count; ++i) {
    const CodecField& field = spec.fields[i];
    if (!Reads(field)) continue;
    std::string value = helper.GetString(field.key);
    StoreFieldText(message, field, value.data(), value.size());
  }
  return r;
}
