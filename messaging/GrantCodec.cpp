#include "messaging/GrantCodec.h"

#include <cstring>

#include "messaging/CodecField.h"
#include "messaging/DecodeGuard.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

namespace {

constexpr int kPairBuffer = 1024;
constexpr int kTokenBuffer = 5120;

void AppendChannel(char* body, const char* key, const uint8_t* flags, int count, bool last) {
  char text[kGrantChannels + 1];
  GrantChannelText(flags, count, text);
  FormAppend(body, key);
  FormAppend(body, "=");
  FormAppend(body, text);
  if (!last) FormAppend(body, "&");
}

void StoreChannel(uint8_t* flags, int count, const char* value) {
  for (int i = 0; i < count && value[i] != '\0'; ++i) flags[i] = value[i] == '0' ? 0 : 1;
}

void StoreGrantKey(const char* key, const char* value, void* context) {
  auto& g = *static_cast<DeviceGrantFields*>(context);
  struct Number {
    const char* key;
    void* address;
    FieldKind kind;
  };
  const Number numbers[] = {
      {"reserved", &g.reserved, FieldKind::U32},     {"clientid", &g.clientid, FieldKind::U32},
      {"diskspace", &g.diskspace, FieldKind::U8},    {"diskfailed", &g.diskfailed, FieldKind::U8},
      {"level", &g.level, FieldKind::U8},            {"ptzRight", &g.ptzRight, FieldKind::U8},
      {"configRight", &g.configRight, FieldKind::U8}, {"alarmRight", &g.alarmRight, FieldKind::U8},
      {"statusRight", &g.statusRight, FieldKind::U8}, {"videoRight", &g.videoRight, FieldKind::U8},
  };
  for (const Number& n : numbers) {
    if (std::strcmp(key, n.key) == 0) {
      StoreValueAt(n.address, n.kind, 0, 0, value);
      return;
    }
  }
  if (std::strcmp(key, "id") == 0) {
    StoreValueAt(g.id, FieldKind::Text, sizeof(g.id), 0, value);
  } else if (std::strcmp(key, "ptzChannel") == 0) {
    StoreChannel(g.ptzChannel, kGrantChannels, value);
  } else if (std::strcmp(key, "configChannel") == 0) {
    StoreChannel(g.configChannel, kGrantChannels, value);
  } else if (std::strcmp(key, "alarmChannel") == 0) {
    StoreChannel(g.alarmChannel, kGrantAlarmChannels, value);
  } else if (std::strcmp(key, "videoChannel") == 0) {
    StoreChannel(g.videoChannel, kGrantChannels, value);
  }
}

}  // namespace

void GrantChannelText(const uint8_t* flags, int count, char* out) {
  int end = 1;  // "0" when no flag is set
  for (int i = 0; i < count; ++i) {
    if (flags[i] != 0) end = i + 1;
  }
  for (int i = 0; i < end; ++i) out[i] = (i < count && flags[i] != 0) ? '1' : '0';
  out[end] = '\0';
}

int EncodeDeviceGrantRequest(KGMMessageRequest& message, const DeviceGrantFields& g) {
  if (!FormTextIsSafe("id", g.id)) return -1;
  if (!BuildOperationUrl(message)) return -1;
  char* body = FormBeginPairs(message);
  FormAppendPair(body, kPairBuffer, "%s=%s&", "id", g.id);
  FormAppendPair(body, kPairBuffer, "%s=%u&", "reserved", g.reserved);
  FormAppendPair(body, kPairBuffer, "%s=%u&", "diskspace", unsigned(g.diskspace));
  FormAppendPair(body, kPairBuffer, "%s=%u&", "diskfailed", unsigned(g.diskfailed));
  FormAppendPair(body, kPairBuffer, "%s=%u&", "clientid", g.clientid);
  FormAppendPair(body, kPairBuffer, "%s=%u&", "level", unsigned(g.level));
  FormAppendPair(body, kPairBuffer, "%s=%u&", "ptzRight", unsigned(g.ptzRight));
  AppendChannel(body, "ptzChannel", g.ptzChannel, kGrantChannels, false);
  FormAppendPair(body, kPairBuffer, "%s=%u&", "configRight", unsigned(g.configRight));
  AppendChannel(body, "configChannel", g.configChannel, kGrantChannels, false);
  FormAppendPair(body, kPairBuffer, "%s=%u&", "alarmRight", unsigned(g.alarmRight));
  AppendChannel(body, "alarmChannel", g.alarmChannel, kGrantAlarmChannels, false);
  FormAppendPair(body, kPairBuffer, "%s=%u&", "statusRight", unsigned(g.statusRight));
  FormAppendPair(body, kPairBuffer, "%s=%u&", "videoRight", unsigned(g.videoRight));
  AppendChannel(body, "videoChannel", g.videoChannel, kGrantChannels, true);
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  message.contentLength = static_cast<int32_t>(std::strlen(body));
  return message.HTTPCommon::Encode();
}

int DecodeDeviceGrantRequest(KGMMessage& message, const char* text, uint32_t length,
                             DeviceGrantFields& grant) {
  return GuardedDecode("DecodeDeviceGrantRequest", [&] {
    HTTPCommon& http = message.Http();
    int r = http.Decode(text, length);
    if (r < 0 || http.bodyLength < http.contentLength) return kDecodeError;
    FormWalk(http.body, kTokenBuffer, &StoreGrantKey, &grant);
    return r;
  });
}
