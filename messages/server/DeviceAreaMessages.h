// "funGetDeviceAreaInfos" (operation 1017): the area type and area version
// of one device.
#ifndef MESSAGES_SERVER_DEVICEAREAMESSAGES_H
#define MESSAGES_SERVER_DEVICEAREAMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMGetDeviceAreaInfosRequest : public FormRequest<KGMGetDeviceAreaInfosRequest> {
 public:
  char devid[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// All three elements are required.
class KGMGetDeviceAreaInfosResponse : public XmlMessage<KGMGetDeviceAreaInfosResponse> {
 public:
  char devid[64] = {};
  char areaType[1024] = {};
  char areaVersion[1024] = {};

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_SERVER_DEVICEAREAMESSAGES_H
