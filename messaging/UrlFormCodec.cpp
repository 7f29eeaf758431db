#include "messaging/UrlFormCodec.h"

#include <cstring>
#include <string>

#include "QZ_API/QZ_Text.h"
#include "logging/LogPrint.h"
#include "messaging/KGMMessage.h"
#include "messaging/UrlHelper.h"

bool UrlFormTextIsSafe(const char* key, const char* text) {
  if (text == nullptr || std::strpbrk(text, "&=") == nullptr) return true;
  // The value itself may be a secret: only the key is named.
  QZ_LOG(LOG_WARNING, "form text of \"%s\" holds \"&\" or \"=\"; not sent", key ? key : "");
  return false;
}

bool UrlFormAddField(MessageHelper& helper, KGMMessage& message, const CodecField& field) {
  if (field.kind == FieldKind::Literal || (field.flags & kFieldDecodeOnly) || !field.access) {
    return true;
  }
  void* p = field.access(&message);
  switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::String: {
      const char* text = FieldText(message, field);
      if (!UrlFormTextIsSafe(field.key, text)) return false;
      helper.SetString(field.key, text);
      return true;
    }
    case FieldKind::U8: helper.SetInt(field.key, *static_cast<uint8_t*>(p)); return true;
    case FieldKind::U16: helper.SetInt(field.key, *static_cast<uint16_t*>(p)); return true;
    case FieldKind::U32: {
      uint32_t v = *static_cast<uint32_t*>(p);
      if (field.flags & kFieldUnsignedPair) helper.SetUInt(field.key, v);
      else helper.SetInt(field.key, static_cast<int32_t>(v));
      return true;
    }
    case FieldKind::I32: helper.SetInt(field.key, *static_cast<int32_t*>(p)); return true;
    case FieldKind::U64:
      helper.SetInt64(field.key, static_cast<int64_t>(*static_cast<uint64_t*>(p)));
      return true;
    case FieldKind::I64: helper.SetInt64(field.key, *static_cast<int64_t*>(p)); return true;
    case FieldKind::Double: {
      char number[64];
      FormatFieldValue(message, field, number, sizeof(number));
      helper.SetString(field.key, number);
      return true;
    }
    case FieldKind::Literal: break;
  }
  return true;
}

void UrlFormSaveBody(MessageHelper& helper, KGMMessage& message) {
  HTTPCommon& http = message.Http();
  http.contentLength = helper.Save(http.body, kFormBodyLimit + 1);
}

int UrlFormCheckHttp(KGMMessage& message, UrlFormComplete complete, const char* text,
                     uint32_t length) {
  HTTPCommon& http = message.Http();
  int r = http.Decode(text, length);
  if (r < 0) return kDecodeError;
  if (http.bodyLength < http.contentLength) {
    if (complete == UrlFormComplete::Strict) return kDecodeError;
    if (http.contentLength < kHttpBodyCapacity) return kDecodeIncomplete;
  }
  return r;
}

int UrlFormEncode(KGMMessage& message, const UrlFormSpec& spec) {
  UrlHelper helper;
  for (size_t i = 0; i < spec.count; ++i) {
    if (!UrlFormAddField(helper, message, spec.fields[i])) return -1;
  }
  HTTPCommon& http = message.Http();
  if (spec.url != FormUrl::None && message.GetKind() == kMessageKindRequest) {
    auto& request = static_cast<KGMMessageRequest&>(message);
    if (spec.url == FormUrl::HostPath) {
      SafeSnprintf(request.url, sizeof(request.url), "http://%s%s", request.host,
                   spec.path ? spec.path : "");
    } else {
      BuildOperationUrl(request, spec.url == FormUrl::OperationQuery);
    }
  }
  UrlFormSaveBody(helper, message);
  http.contentType = spec.contentType;
  if (spec.contentTypeText) {
    SafeSnprintf(http.contentTypeText, sizeof(http.contentTypeText), "%s", spec.contentTypeText);
  }
  return http.Encode();
}

int UrlFormDecode(KGMMessage& message, const UrlFormSpec& spec, const char* text,
                  uint32_t length) {
  int r = UrlFormCheckHttp(message, spec.complete, text, length);
  if (r < 0) return r;
  UrlHelper helper;
  helper.Parse(message.Http().body);
  for (size_t i = 0; i < spec.count; ++i) {
    const CodecField& field = spec.fields[i];
    if (field.kind == FieldKind::Literal || (field.flags & kFieldEncodeOnly)) continue;
    std::string value = helper.GetString(field.key);
    StoreFieldText(message, field, value.data(), value.size());
  }
  return r;
}
