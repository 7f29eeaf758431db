// "GetDactylogram" (2000): fetches a fingerprint as text, named by two
// texts; the answer carries it in one element. All three texts are of any
// length.
#ifndef MESSAGES_VEHICLE_FINGERPRINTMESSAGES_H
#define MESSAGES_VEHICLE_FINGERPRINTMESSAGES_H

#include <cstdint>
#include <string>

#include "messaging/MessageShapes.h"

class KGMGetDactylogramRequest : public FormRequest<KGMGetDactylogramRequest> {
 public:
  std::string rid;
  std::string did;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMGetDactylogramResponse : public XmlMessage<KGMGetDactylogramResponse> {
 public:
  std::string str;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_VEHICLE_FINGERPRINTMESSAGES_H
