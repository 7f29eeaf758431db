// The form body of the device-grant requests ("cuDeviceGrant" and
// "dmsGrantClient"): a client's rights on a device, with the per-channel
// rights as strings of '0' and '1'.
//
// Both request classes carry the fields below, in this order, by deriving
// from DeviceGrantFields next to their message base (naming its `id`, which
// would otherwise be ambiguous with the message's own id), and forward
// their slots:
//
//   class KGMCUDeviceGrantRequest : public KGMMessageRequest, public DeviceGrantFields {
//    public:
//     using DeviceGrantFields::id;
//     int Encode() override { return EncodeDeviceGrantRequest(*this, *this); }
//     int Decode(const char* t, uint32_t n) override {
//       return DecodeDeviceGrantRequest(*this, t, n, *this);
//     }
//   };
#ifndef MESSAGING_GRANTCODEC_H
#define MESSAGING_GRANTCODEC_H

#include <cstdint>

class KGMMessage;
class KGMMessageRequest;

constexpr int kGrantChannels = 2048;
constexpr int kGrantAlarmChannels = 256;

struct DeviceGrantFields {
  uint32_t clientid = 0;
  char id[64] = {};
  uint8_t level = 0;
  uint8_t ptzRight = 0;
  uint8_t ptzChannel[kGrantChannels] = {};
  uint8_t configRight = 0;
  uint8_t configChannel[kGrantChannels] = {};
  uint8_t alarmRight = 0;
  uint8_t alarmChannel[kGrantAlarmChannels] = {};
  uint8_t statusRight = 0;
  uint8_t videoRight = 0;
  uint8_t videoChannel[kGrantChannels] = {};
  uint8_t diskspace = 0;
  uint8_t diskfailed = 0;
  uint32_t reserved = 0;
};

// URL "http://%s:%d/%s"; the pairs id, reserved, diskspace, diskfailed,
// clientid, level, ptzRight, ptzChannel, configRight, configChannel,
// alarmRight, alarmChannel, statusRight, videoRight, videoChannel (last,
// no "&") appended to the body: numbers and the id through a 1024-byte
// pair buffer, each channel string ('1' per set flag, ending at the last
// '1'; "0" with none set) whole. Content type 5. -1 (nothing sent) when
// the id holds "&".
int EncodeDeviceGrantRequest(KGMMessageRequest& message, const DeviceGrantFields& grant);

// HTTP decode (-1 on failure or a short body); form walk with a 5120-byte
// token buffer; a channel value sets flag i to 0 for '0' and 1 for any
// other character, for i below the value's length and the array's size.
int DecodeDeviceGrantRequest(KGMMessage& message, const char* text, uint32_t length,
                             DeviceGrantFields& grant);

// The channel string of `flags` into `out` (count + 1 bytes).
void GrantChannelText(const uint8_t* flags, int count, char* out);

#endif  // MESSAGING_GRANTCODEC_H
