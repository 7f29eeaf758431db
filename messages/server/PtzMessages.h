// Camera control between server units: "internalPtz" moves a camera,
// "prePoint" acts on a preset point. The answer of "prePoint" is the
// client unit's point answer (registered with "cuPrePoint").
#ifndef MESSAGES_SERVER_PTZMESSAGES_H
#define MESSAGES_SERVER_PTZMESSAGES_H

#include "messaging/MessageShapes.h"

class KGMPtzRequest : public FormRequest<KGMPtzRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  char id[64] = {};
  uint8_t direct = 0;
  uint8_t step = 0;
};

class KGMPtzResponse : public UselessResponse {};

class KGMPointRequest : public FormRequest<KGMPointRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  char devid[64] = {};
  uint32_t channelno = 0;
  uint32_t clientid = 0;
  uint8_t point = 0;
  char filename[64] = {};
  uint8_t type = 0;
  char begintime[32] = {};
  char endtime[32] = {};
};

#endif  // MESSAGES_SERVER_PTZMESSAGES_H
