// Recording between server units: adding a recording plan for a camera
// ("recordPlanAdd") and reporting a record file added on iSCSI storage
// ("addIscsiRecord").
#ifndef MESSAGES_SERVER_RECORDPLANMESSAGES_H
#define MESSAGES_SERVER_RECORDPLANMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMAddRecordPlanRequest : public FormRequest<KGMAddRecordPlanRequest> {
 public:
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

class KGMAddRecordPlanResponse : public UselessResponse {};

class KGMAddISCSIRecordNotifyRequest : public FormRequest<KGMAddISCSIRecordNotifyRequest> {
 public:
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

class KGMAddISCSIRecordNotifyResponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_RECORDPLANMESSAGES_H
