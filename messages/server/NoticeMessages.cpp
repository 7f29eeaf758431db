#include "messages/server/NoticeMessages.h"

#include <algorithm>
#include <cstring>

#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"

namespace {
using Alarm = KGMAlarmRequest;
using Status = KGMDeviceStatusRequest;
using RecStatus = KGMDeviceRecordStatusRequest;
using Print = KGMDecoderPrintRequest;
using Day = KGMGetRecordStatusRequest;

constexpr int kDdnsEntryBytes = 68;
}  // namespace

// "type" and "status" travel before "channelno", the class's first field.
const CodecField KGMAlarmRequest::kFields[] = {
    Field<&Alarm::type>("type"),
    Field<&Alarm::status>("status"),
    Field<&Alarm::channelno>("channelno"),
    Field<&Alarm::alarmLevel>("alarmLevel"),
    Field<&Alarm::alarmTime>("alarmTime"),
    Field<&Alarm::devtype>("devtype"),
    Field<&Alarm::id>("id"),
    Field<&Alarm::message>("message", kFieldLast),
};
const FormSpec KGMAlarmRequest::kSpec = MakeFormSpec(Alarm::kFields, 4224, 4224, true);

const CodecField KGMDeviceStatusRequest::kFields[] = {
    Field<&Status::status>("status"),
    Field<&Status::devtype>("devtype"),
    Field<&Status::id>("id"),
    Field<&Status::sn>("sn", kFieldLast),
};
const FormSpec KGMDeviceStatusRequest::kSpec = MakeFormSpec(Status::kFields, 128, 128, true);

const CodecField KGMDeviceRecordStatusRequest::kFields[] = {
    Field<&RecStatus::devid>("devid", kFieldLast),
};
const FormSpec KGMDeviceRecordStatusRequest::kSpec =
    MakeFormSpec(RecStatus::kFields, 1088, 1024, false);

const CodecField KGMDecoderPrintRequest::kFields[] = {
    Field<&Print::time>("time"),
    Field<&Print::id>("id", kFieldLast),
};
const FormSpec KGMDecoderPrintRequest::kSpec = MakeFormSpec(Print::kFields, 128, 128, false);

const CodecField KGMGetRecordStatusRequest::kFields[] = {
    Field<&Day::id>("id"),
    Field<&Day::channelno>("channelno"),
    Field<&Day::type>("type"),
    Field<&Day::begintime>("begintime"),
    Field<&Day::endtime>("endtime"),
    Field<&Day::devip>("devip"),
    Field<&Day::devport>("devport"),
    Field<&Day::devtype>("devtype"),
    Field<&Day::username>("username"),
    Field<&Day::userpsw>("userpsw"),
    Field<&Day::streamtype>("streamtype"),
    Field<&Day::prot>("prot"),
    Field<&Day::keyframe>("keyframe"),
    Field<&Day::url>("url"),
    Field<&Day::token>("token"),
    Field<&Day::useless>("useless", kFieldLast | kFieldEncodeOnly),
};
const FormSpec KGMGetRecordStatusRequest::kSpec = MakeFormSpec(Day::kFields, 2048, 2048, false);

int KGMDdnsConfigNotifyRequest::Encode() {
  if (!BuildOperationUrl(*this)) return -1;
  contentType = 5;
  unsigned char* out = reinterpret_cast<unsigned char*>(body);
  for (const DdnsConfigEntry& entry : entries) {
    std::memcpy(out, entry.text, sizeof(entry.text));
    for (int i = 0; i < 4; ++i) out[64 + i] = static_cast<unsigned char>(entry.value >> (8 * i));
    out += kDdnsEntryBytes;
  }
  contentLength = kDdnsConfigBodyLength;
  return HTTPCommon::Encode();
}

int KGMDdnsConfigNotifyRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMDdnsConfigNotifyRequest", [&]() -> int {
    int r = HTTPCommon::Decode(text, length);
    if (r < 0 || bodyLength < contentLength) {
      QZ_LOG(LOG_WARNING, "dnsNotify: broken or short message (%d of %d body bytes)", bodyLength,
             contentLength);
      return -1;
    }
    // Only the bytes that arrived are taken; records past them read as zero
    // rather than as what an earlier message left in the body buffer.
    unsigned char raw[kDdnsConfigBodyLength] = {};
    int arrived = contentLength < 1 ? 0 : std::min(bodyLength, kDdnsConfigBodyLength);
    if (arrived > 0) std::memcpy(raw, body, static_cast<size_t>(arrived));
    const unsigned char* in = raw;
    for (DdnsConfigEntry& entry : entries) {
      std::memcpy(entry.text, in, sizeof(entry.text));
      entry.value = 0;
      for (int i = 0; i < 4; ++i) entry.value |= static_cast<uint32_t>(in[64 + i]) << (8 * i);
      in += kDdnsEntryBytes;
    }
    return r;
  });
}

std::string DdnsEntryText(const DdnsConfigEntry& entry) {
  const void* end = std::memchr(entry.text, '\0', sizeof(entry.text));
  size_t n =
      end ? static_cast<size_t>(static_cast<const char*>(end) - entry.text) : sizeof(entry.text);
  return std::string(entry.text, n);
}
