// Recording between server units: adding a recording plan for a camera
// ("recordPlanAdd") and reporting a record file added on iSCSI storage
// ("addIscsiRecord").
#ifndef MESSAGES_SERVER_RECORDPLANMESSAGES_H
#define MESSAGES_SERVER_RECORDPLANMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

class KGMAddRecordPlanRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  uint64_t id = 0;
  char cameraid[64] = {};
  uint32_t rectype = 0;
  uint32_t policy = 0;
  uint32_t policyValue = 0;
  char provider[8] = {};
  char model[16] = {};
  char mtsIp[64] = {};
  uint32_t mtsPort = 0;
  uint32_t begintime = 0;
  uint32_t devtype = 0;
  char devip[64] = {};
  uint16_t devport = 0;
  char username[64] = {};
  char userpsw[64] = {};  // the device's password, as the caller sets it

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMAddRecordPlanResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMAddISCSIRecordNotifyRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char id[64] = {};
  uint16_t channelno = 0;
  uint16_t streamtype = 0;
  uint32_t streamid = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
  uint32_t filesize = 0;
  char diskid[128] = {};
  char filename[256] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMAddISCSIRecordNotifyResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

#endif  // MESSAGES_SERVER_RECORDPLANMESSAGES_H
