// The pan-tilt-zoom head of a camera channel: moving or stopping it
// ("cuPtz", 65), acting on a preset point ("cuPrePoint", 78, whose answer
// also serves "prePoint", 79), a command on behalf of a named client
// ("cuPtzArrange", 106) and a notice for one ("cuPtzNotify", 107).
#ifndef MESSAGES_CU_PTZPOINTMESSAGES_H
#define MESSAGES_CU_PTZPOINTMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

class KGMCUPtzRequest : public FormRequest<KGMCUPtzRequest> {
 public:
  char id[64] = {};
  uint8_t direct = 0;
  uint8_t stepX = 0;
  uint8_t stepY = 0;
  uint32_t channelno = 0;
  uint32_t clientid = 0;
  uint32_t stop = 0;
  uint32_t extend = 0;
  char sn[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUPtzResponse : public ClientLevelResponse {};

// Not KGMPointRequest (the server family's preset point): another body.
class KGMCUPointRequest : public FormRequest<KGMCUPointRequest> {
 public:
  char devid[64] = {};
  uint32_t channelno = 0;
  uint32_t clientid = 0;
  uint8_t point = 0;
  char filename[32] = {};
  uint8_t type = 0;
  uint32_t extend = 0;
  char begintime[32] = {};
  char endtime[32] = {};
  char sn[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUPointResponse : public ClientLevelResponse {};

class KGMCUPtzArrangeRequest : public FormRequest<KGMCUPtzArrangeRequest> {
 public:
  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t clientid = 0;
  uint32_t command = 0;
  uint32_t timelen = 0;
  uint32_t extend = 0;
  uint32_t level = 0;
  char sn[64] = {};
  char clientname[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "level" then "clientname", both optional; no "useless".
class KGMCUPtzArrangeResponse : public XmlMessage<KGMCUPtzArrangeResponse> {
 public:
  char clientname[64] = {};
  uint8_t level = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUPtzNotifyRequest : public FormRequest<KGMCUPtzNotifyRequest> {
 public:
  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t msgtype = 0;
  char clientname[64] = {};
  uint8_t level = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUPtzNotifyResponse : public UselessResponse {};

#endif  // MESSAGES_CU_PTZPOINTMESSAGES_H
