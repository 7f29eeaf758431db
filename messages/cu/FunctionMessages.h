// Texts between a client unit and its server: a general function message
// ("cuFunMessage", 47) answered with a code and two texts, a record of
// what a user did on a camera channel ("cuOperateLog", 333) and an alarm
// text for a channel's on-screen display ("cuOsdAlarm", 1005).
#ifndef MESSAGES_CU_FUNCTIONMESSAGES_H
#define MESSAGES_CU_FUNCTIONMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/MessageShapes.h"

// The second text travels before the first.
class KGMCUMessageRequest : public FormRequest<KGMCUMessageRequest> {
 public:
  int16_t code = 0;
  uint8_t fromtype = 0;
  uint8_t totype = 0;
  uint64_t param1 = 0;
  uint64_t param2 = 0;
  char msg1[3072] = {};
  char msg2[3072] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "code", "msg1", "msg2", each optional on reading.
class KGMCUMessageResponse : public XmlMessage<KGMCUMessageResponse> {
 public:
  int16_t code = 0;
  char msg1[3072] = {};
  char msg2[3072] = {};

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUOperateLogRequest : public FormRequest<KGMCUOperateLogRequest> {
 public:
  uint32_t userId = 0;
  char cameraid[64] = {};
  uint32_t channelno = 0;
  uint32_t type = 0;
  char message[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUOperateLogResponse : public UselessResponse {};

class KGMCUOSDAlarmRequest : public FormRequest<KGMCUOSDAlarmRequest> {
 public:
  uint8_t channelno = 0;
  char id[64] = {};
  char message[4096] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUOSDAlarmResponse : public UselessResponse {};

#endif  // MESSAGES_CU_FUNCTIONMESSAGES_H
