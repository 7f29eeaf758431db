// Video locks of one camera ("CU_VideoLock", 2095), their notice
// ("CU_VideoLockNotify", 2096) and a whole table of device states as
// "flag" elements ("AllDeviceStatus", 2100). The requests' pairs go
// through a UrlHelper; the answers carry nothing of their own.
#ifndef MESSAGES_MANAGEMENT_VIDEOLOCKMESSAGES_H
#define MESSAGES_MANAGEMENT_VIDEOLOCKMESSAGES_H

#include <cstdint>
#include <map>
#include <string>

#include "messaging/MessageShapes.h"

class KGMCU_VideoLockRequest : public FormRequest<KGMCU_VideoLockRequest> {
 public:
  char cameraId[64] = {};
  uint32_t opratorType = 0;  // spelled so on the wire
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCU_VideoLockResponse : public CompleteFrameResponse {};

class KGMVideoLockNotifyRequest : public FormRequest<KGMVideoLockNotifyRequest> {
 public:
  char cameraId[64] = {};
  uint32_t opratorType = 0;
  char strMsg[1024] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMVideoLockNotifyResponse : public CompleteFrameResponse {};

// One "flag" element "key=true" or "key=false" per entry, in key order,
// in an XML document sent as "application/octet-stream".
class KGMAllDeviceStatusRequest : public KGMMessageRequest {
 public:
  // -1 (nothing sent) when the document passes 8191 characters: a cut
  // document would not parse on the other side.
  int Encode() override;
  // A body that is not XML adds nothing and still decodes.
  int Decode(const char* text, uint32_t length) override;

  std::map<std::string, bool> flags;
};

class KGMAllDeviceStatusResponse : public CompleteFrameResponse {};

#endif  // MESSAGES_MANAGEMENT_VIDEOLOCKMESSAGES_H
