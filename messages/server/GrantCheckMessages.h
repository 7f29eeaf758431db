// Grant and fingerprint checks between servers: "checkGrant" (an id and a
// session, answered with a right) and "CheckDactylogram" (two texts,
// answered with a state).
#ifndef MESSAGES_SERVER_GRANTCHECKMESSAGES_H
#define MESSAGES_SERVER_GRANTCHECKMESSAGES_H

#include <cstdint>
#include <string>

#include "messaging/MessageShapes.h"

class KGMCheckGrantRequest : public FormRequest<KGMCheckGrantRequest> {
 public:
  uint32_t id = 0;
  uint32_t session = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "right" is required and a short body is refused.
class KGMCheckGrantResponse : public XmlMessage<KGMCheckGrantResponse> {
 public:
  uint32_t right = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCheckDactylogramRequest : public FormRequest<KGMCheckDactylogramRequest> {
 public:
  std::string envID;
  std::string str;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "state" is optional and a short body below 8192 bytes is -2.
class KGMCheckDactylogramResponse : public XmlMessage<KGMCheckDactylogramResponse> {
 public:
  uint32_t state = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_SERVER_GRANTCHECKMESSAGES_H
