// "KGM_CU_TRAFFICMSG" (2193): one general traffic message of a client unit
// (a 16-bit code, sender and receiver kinds, three numbers and two long
// texts) as a form body, answered with a 16-bit code in an XML body.
#ifndef MESSAGES_TRAFFIC_TRAFFICMESSAGEMESSAGES_H
#define MESSAGES_TRAFFIC_TRAFFICMESSAGEMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMCUTrafficMessageRequest : public FormRequest<KGMCUTrafficMessageRequest> {
 public:
  int16_t code = 0;  // sent sign-widened: -2 goes out as 4294967294
  uint8_t fromtype = 0;
  uint8_t totype = 0;
  uint64_t param1 = 0;
  uint64_t param2 = 0;
  uint32_t param3 = 0;
  char msg1[3072] = {};
  char msg2[3072] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUTrafficMessageResponse : public XmlMessage<KGMCUTrafficMessageResponse> {
 public:
  int16_t code = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_TRAFFIC_TRAFFICMESSAGEMESSAGES_H
