// The Encode/Decode slots of the server messages whose whole body is their
// field table: form requests, one-element-per-field XML answers, and
// classes whose slots are defined in their source (shared or bespoke
// bodies).
#ifndef MESSAGES_SERVER_SERVERCORESLOTS_H
#define MESSAGES_SERVER_SERVERCORESLOTS_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlCodec.h"

#define SERVER_CORE_FORM_SLOTS                               \
  int Encode() override { return FormEncode(*this, kSpec); } \
  int Decode(const char* text, uint32_t length) override {   \
    return FormDecode(*this, kSpec, text, length);           \
  }                                                          \
  static const CodecField kFields[];                         \
  static const FormSpec kSpec

// Encode and decode read the same elements in the same order.
#define SERVER_CORE_XML_SLOTS                               \
  int Encode() override { return XmlEncode(*this, kSpec); } \
  int Decode(const char* text, uint32_t length) override {  \
    return XmlDecode(*this, kSpec, text, length);           \
  }                                                         \
  static const CodecField kFields[];                        \
  static const XmlSpec kSpec

// Decode reads the elements in another order than encode writes them.
#define SERVER_CORE_XML_SLOTS_TWO_ORDERS                    \
  int Encode() override { return XmlEncode(*this, kSpec); } \
  int Decode(const char* text, uint32_t length) override {  \
    return XmlDecode(*this, kDecodeSpec, text, length);     \
  }                                                         \
  static const CodecField kFields[];                        \
  static const CodecField kDecodeFields[];                  \
  static const XmlSpec kSpec;                               \
  static const XmlSpec kDecodeSpec

// Answers that carry only the short result text, "useless" required.
#define SERVER_CORE_USELESS_ANSWER_SLOTS                            \
  int Encode() override { return EncodeXmlUselessResponse(*this); } \
  int Decode(const char* text, uint32_t length) override {          \
    return DecodeXmlEmptyResponse(*this, text, length);             \
  }

// Answers that carry only the short result text, "useless" optional.
#define SERVER_CORE_OPTIONAL_USELESS_ANSWER_SLOTS                   \
  int Encode() override { return EncodeXmlUselessResponse(*this); } \
  int Decode(const char* text, uint32_t length) override {          \
    return DecodeXmlOptionalUselessResponse(*this, text, length);   \
  }

// Slots defined in the class's source.
#define SERVER_CORE_OWN_SLOTS \
  int Encode() override;      \
  int Decode(const char* text, uint32_t length) override

#endif  // MESSAGES_SERVER_SERVERCORESLOTS_H
