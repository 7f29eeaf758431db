// Recording start and stop of one device channel ("cuStartRecord",
// "cuStopRecord"). Both answers carry one 64-bit identifier and no
// "useless" element.
#ifndef MESSAGES_CU_RECORDINGMESSAGES_H
#define MESSAGES_CU_RECORDINGMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

// "cuStartRecord" (1002).
class KGMCUStartRecordRequest : public FormRequest<KGMCUStartRecordRequest> {
 public:
  char devid[64] = {};
  uint32_t channelno = 0;
  uint32_t streamtype = 1;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "cuStopRecord" (1003).
class KGMCUStopRecordRequest : public FormRequest<KGMCUStopRecordRequest> {
 public:
  char devid[64] = {};
  uint32_t channelno = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The record answer: <body><id>%llu</id></body>, "id" required, a short
// body refused.
class KGMCUStartRecordResponse : public XmlMessage<KGMCUStartRecordResponse> {
 public:
  uint64_t id = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUStopRecordResponse : public KGMCUStartRecordResponse {};

#endif  // MESSAGES_CU_RECORDINGMESSAGES_H
