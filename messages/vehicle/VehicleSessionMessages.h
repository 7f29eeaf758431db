// "cuStartCarInfo" (200) and "cuStopCarInfo" (201): a client unit opens
// the vehicle-information stream of one camera and closes it again by its
// session number.
#ifndef MESSAGES_VEHICLE_VEHICLESESSIONMESSAGES_H
#define MESSAGES_VEHICLE_VEHICLESESSIONMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMCUCarInfoRequest : public FormRequest<KGMCUCarInfoRequest> {
 public:
  char cameraid[64] = {};
  uint32_t type = 0;
  uint32_t streamtype = 0;
  char msg1[1024] = {};  // optional: its pair is sent only when set

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The answer: where the stream is and how to log on to it. The narrow
// numbers are signed and travel as their sign-widened 32-bit pattern.
class KGMCUCarInfoResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  int16_t rate = 0;
  uint32_t protocol = 0;
  char ip[64] = {};
  uint32_t port = 0;
  int8_t stum = 0;
  int16_t stumport = 0;
  char url[1024] = {};
  int16_t type = 0;
  int16_t manufacturer = 0;
  int16_t model = 0;
  char username[64] = {};
  char password[64] = {};
  uint32_t session = 0;
  uint32_t token = 0;
};

class KGMCUStopCarInfoRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t session = 0;
};

class KGMCUStopCarInfoResponse : public UselessResponse {};

#endif  // MESSAGES_VEHICLE_VEHICLESESSIONMESSAGES_H
