// "vmsReportError" (2203): an error of a TV-wall window reported by a VMS
// unit as a form body; the answer carries nothing of its own.
#ifndef MESSAGES_TRAFFIC_VMSERRORMESSAGES_H
#define MESSAGES_TRAFFIC_VMSERRORMESSAGES_H

#include <cstdint>
#include <string>

#include "messages/traffic/TrafficFrameShapes.h"

class KGMVMSReportErrorRequest : public FormRequest<KGMVMSReportErrorRequest> {
 public:
  std::string deviceId;
  int32_t tvWallId = 0;
  int32_t screenId = 0;
  int32_t windowId = 0;
  int32_t errorCode = 0;
  int32_t operatorType = 0;
  std::string data;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMVMSReportErrorResponse : public OctetStreamAnswer {};

#endif  // MESSAGES_TRAFFIC_VMSERRORMESSAGES_H
