// Camera positioning ("cuSit") and snapshot ("cuSnapPic") of a client unit.
// Both are answered with the PTZ-type answer: a client name and a level.
#ifndef MESSAGES_CU_SITSNAPMESSAGES_H
#define MESSAGES_CU_SITSNAPMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

// "cuSit" (94).
class KGMCUSitRequest : public FormRequest<KGMCUSitRequest> {
 public:
  uint32_t clientid = 0;
  char devid[64] = {};
  uint32_t channelno = 0;
  char cameraid[64] = {};
  uint32_t pointX = 0;
  uint32_t pointY = 0;
  uint32_t pointZ = 0;
  uint32_t stepX = 0;
  uint32_t stepY = 0;
  uint32_t extend = 0;
  char sn[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "cuSnapPic" (1000): the file name is appended on its own, so a name of
// up to 1023 characters is not cut by the pair buffer.
class KGMCUSnapRequest : public FormRequest<KGMCUSnapRequest> {
 public:
  char id[64] = {};
  uint8_t channelno = 0;
  char fileName[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The PTZ-type answer of both: a client name, a level and the short result
// text ("useless" required on receipt).
class KGMCUSitResponse : public ClientLevelResponse {};

class KGMCUSnapResponse : public KGMCUSitResponse {};

#endif  // MESSAGES_CU_SITSNAPMESSAGES_H
