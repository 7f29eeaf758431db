// Areas that devices belong to: deleting area information
// ("cuDeleteAreaInfo", 1012), whose answer echoes the id, and fetching the
// device-to-area relation ("cuGetDeviceAreaRelation", 1013), whose answer
// holds a DataBlock the caller fills and reads.
#ifndef MESSAGES_CU_AREAMESSAGES_H
#define MESSAGES_CU_AREAMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/DataBlock.h"
#include "messaging/FormCodec.h"
#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

class KGMCUDeleteAreaInfoRequest : public FormRequest<KGMCUDeleteAreaInfoRequest> {
 public:
  char id[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "useless" and "id", both optional on reading.
class KGMCUDeleteAreaInfoResponse : public XmlMessage<KGMCUDeleteAreaInfoResponse> {
 public:
  char id[1024] = {};

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUGetDeviceAreaRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeUselessParam, &DecodeUselessParam> {};

class KGMCUGetDeviceAreaResponse : public FrameOnlyResponse {
 public:
  DataBlock data;
};

#endif  // MESSAGES_CU_AREAMESSAGES_H
