// Loading stored data: "cuLoadCruise" (76), a camera's cruise definition,
// and "cuLoadData" (87), a named file. The cruise answer is the single
// form pair "xml" with an XML text of up to 7167 characters, unescaped;
// the data answer travels in a DataBlock the caller fills and reads.
#ifndef MESSAGES_CU_CRUISELOADMESSAGES_H
#define MESSAGES_CU_CRUISELOADMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMCULoadCruiseRequest : public FormRequest<KGMCULoadCruiseRequest> {
 public:
  uint32_t clientid = 0;
  char devid[64] = {};
  uint32_t channelno = 0;
  char cameraid[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// A response with a form body: no URL, and the content type stays as the
// message was made.
class KGMCULoadCruiseResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

  char xml[7168] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCULoadDataRequest : public FormRequest<KGMCULoadDataRequest> {
 public:
  uint32_t clientid = 0;
  char filename[256] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCULoadDataResponse : public FrameOnlyResponse {
 public:
  DataBlock data;
};

#endif  // MESSAGES_CU_CRUISELOADMESSAGES_H
