// Voice talk start with a camera ("cuStartTalk"). Not the server family's
// KGMStartTalkResponse: widths, order and buffers differ.
#ifndef MESSAGES_CU_TALKMESSAGES_H
#define MESSAGES_CU_TALKMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/XmlCodec.h"

// "cuStartTalk" (98).
class KGMCUStartTalkRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, kSpec, text, length);
  }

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
class KGMCUStartTalkResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, kSpec, text, length);
  }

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
