// Voice talk start with a camera ("cuStartTalk"). Not the server family's
// KGMStartTalkResponse: widths, order and buffers differ.
#ifndef MESSAGES_CU_TALKMESSAGES_H
#define MESSAGES_CU_TALKMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

// "cuStartTalk" (98).
class KGMCUStartTalkRequest : public FormRequest<KGMCUStartTalkRequest> {
 public:
  char cameraid[64] = {};
  uint32_t autiotype = 0;
  uint32_t talkMode = 0;
  uint32_t type = 0;
  uint32_t channelno = 0;
  uint32_t audiobit = 0;
  uint32_t auSampleRate = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The talk answer. Until a received answer says otherwise the audio format
// is 8 bits at 8000 samples a second.
class KGMCUStartTalkResponse : public XmlMessage<KGMCUStartTalkResponse> {
 public:
  char url[1024] = {};
  uint32_t token = 0;
  uint32_t session = 0;
  uint32_t autiotype = 0;
  uint32_t audiobit = 8;
  uint32_t auSampleRate = 8000;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_CU_TALKMESSAGES_H
