// Alarms, states and notices between server units: "internalAlarm",
// "internalDeviceStatus", "dnsNotify", "funDevRecordStatus",
// "funDecoderPrint", "getRecordStatus", "funGetDevStat".
#ifndef MESSAGES_SERVER_NOTICEMESSAGES_H
#define MESSAGES_SERVER_NOTICEMESSAGES_H

#include <string>
#include <vector>

#include "messaging/MessageShapes.h"

class KGMAlarmRequest : public FormRequest<KGMAlarmRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t channelno = 0;
  char id[64] = {};
  uint32_t type = 0;
  uint8_t status = 0;
  uint32_t alarmLevel = 0;
  uint32_t alarmTime = 0;
  uint32_t devtype = 0;
  char message[4096] = {};
};

class KGMAlarmResponse : public UselessResponse {};

class KGMDeviceStatusRequest : public FormRequest<KGMDeviceStatusRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  char id[64] = {};
  uint8_t status = 0;
  uint32_t devtype = 0;
  char sn[48] = {};
};

class KGMDeviceStatusResponse : public UselessResponse {};

// One record of a DDNS notice: 64 text bytes, then a 32-bit value sent
// little-endian; 68 bytes on the wire.
struct DdnsConfigEntry {
  char text[64];
  uint32_t value;
};

constexpr int kDdnsConfigEntries = 4;
constexpr int kDdnsConfigBodyLength = 272;

// The body is the four records as raw bytes. A received `text` need not
// hold a NUL within its 64 bytes: read it with DdnsEntryText.
class KGMDdnsConfigNotifyRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
  DdnsConfigEntry entries[kDdnsConfigEntries] = {};
};

// The text of a received record, bounded to its 64 bytes.
std::string DdnsEntryText(const DdnsConfigEntry& entry);

class KGMDdnsConfigNotifyResponse : public UselessResponse {};

class KGMDeviceRecordStatusRequest : public FormRequest<KGMDeviceRecordStatusRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  char devid[64] = {};
};

// Sent as the sender leaves it; a received one only has its length checked.
class KGMDeviceRecordStatusResponse : public FrameOnlyResponse {};

class KGMDecoderPrintRequest : public FormRequest<KGMDecoderPrintRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  char id[64] = {};
  uint32_t time = 0;
};

class KGMDecoderPrintResponse : public UselessResponse {};

// Writes "useless" last but does not read it back.
class KGMGetRecordStatusRequest : public FormRequest<KGMGetRecordStatusRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t type = 0;
  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  uint32_t devtype = 0;
  char devip[64] = {};
  uint16_t devport = 0;
  char username[64] = {};
  char userpsw[64] = {};  // the device's password, a protocol field
  uint32_t streamtype = 0;
  uint32_t prot = 0;
  uint32_t keyframe = 0;
  char url[1024] = {};
  uint32_t token = 0;
};

class KGMGetRecordStatusResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlDayResponse(*this, day); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlDayResponse(*this, text, length, day);
  }
  char day[128] = {};
};

// Its two byte arrays travel nowhere: the request is sent with the URL and
// body the sender leaves, and a received one only has its length checked.
class KGMGetDevStateRequest : public FrameOnlyRequest {
 public:
  uint32_t firstLength = 0;
  std::vector<uint8_t> firstData;
  std::vector<uint8_t> secondData;
  uint32_t secondLength = 0;
};

class KGMGetDevStateResponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_NOTICEMESSAGES_H
