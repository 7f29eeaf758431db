// Small free-form documents (one root, name and text children) held in a
// KeyValueXml: the traffic configuration ("TrafficConfig", 2116) and a
// vehicle's WiFi state ("CarWIFIState", 2118) both ways, and a user's
// authorities ("GetUserAuthority", 2120), asked with a form and answered
// with such a document.
#ifndef MESSAGES_MANAGEMENT_KEYVALUECONFIGMESSAGES_H
#define MESSAGES_MANAGEMENT_KEYVALUECONFIGMESSAGES_H

#include <cstdint>

#include "messaging/KeyValueXml.h"
#include "messaging/MessageShapes.h"

// The document goes out behind the operation's URL (nothing without a root
// name); a short body is -1.
class KeyValueDocumentRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeKeyValueXmlRequest(*this, document); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeKeyValueXmlBody(*this, text, length, document);
  }
  KeyValueXml document;
};

// The document as an answer, without URL; -2 while a body under 8192 bytes
// is incomplete.
class KeyValueDocumentResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeKeyValueXmlResponse(*this, document); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeKeyValueXmlResponse(*this, text, length, document);
  }
  KeyValueXml document;
};

class KGMTrafficConfigRequest : public KeyValueDocumentRequest {};
class KGMTrafficConfigResponse : public KeyValueDocumentResponse {};
class KGMCarWifiStateRequest : public KeyValueDocumentRequest {};
class KGMCarWifiStateResponse : public KeyValueDocumentResponse {};

class KGMCUGetAuthorityRequest : public FormRequest<KGMCUGetAuthorityRequest> {
 public:
  uint32_t id = 0;
  uint32_t type = 0xFFFFFFFFu;  // no type
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Written like the other answers, read strictly (a short body is -1).
class KGMCUGetAuthorityResponse : public KeyValueDocumentResponse {
 public:
  int Decode(const char* text, uint32_t length) override {
    return DecodeKeyValueXmlBody(*this, text, length, document);
  }
};

#endif  // MESSAGES_MANAGEMENT_KEYVALUECONFIGMESSAGES_H
