// "reportSpanTestInfo" (2213): one vehicle's passage through a measured
// road section, from its start point to its end point, with its average
// speed and pictures, as a form body through a UrlHelper whose pairs go in
// byte order of their keys. The answer carries nothing of its own.
#ifndef MESSAGES_TRAFFIC_SPANTESTMESSAGES_H
#define MESSAGES_TRAFFIC_SPANTESTMESSAGES_H

#include <cstdint>

#include "messages/traffic/TrafficFrameShapes.h"

class KGMReportSpanTestInfoRequest : public FormRequest<KGMReportSpanTestInfoRequest> {
 public:
  char areaId[50] = {};
  char areaName[256] = {};
  char startDevId[64] = {};
  uint32_t startChnNum = 0;
  char startChnId[64] = {};
  char startDevName[256] = {};
  char startDevChnName[256] = {};
  uint64_t startCapTime = 0;
  uint32_t startCarSpeed = 0;
  char startPosId[50] = {};
  char startPosName[256] = {};
  char endDevId[64] = {};
  uint32_t endChnNum = 0;
  char endChnId[64] = {};
  char endDevName[256] = {};
  char endDevChnName[256] = {};
  uint64_t endCapTime = 0;
  uint32_t endCarSpeed = 0;
  char endPosId[50] = {};
  char endPosName[256] = {};
  uint32_t areaRange = 0;
  uint32_t minSpeed = 0;
  uint32_t maxSpeed = 0;
  char carNum[32] = {};
  uint32_t carNumType = 0;
  uint32_t carNumColor = 0;
  uint32_t carColor = 0;
  uint32_t carType = 0;
  uint32_t carLogo = 0;
  uint32_t carAvgSpeed = 0;
  uint32_t isIllegalSpeed = 0;
  uint32_t picNum = 0;
  char picURL0[256] = {};
  char picURL1[256] = {};
  char picURL2[256] = {};
  char picURL3[256] = {};
  char picURL4[256] = {};
  char picURL5[256] = {};
  uint32_t rtPlate0 = 0;
  uint32_t rtPlate1 = 0;
  uint32_t rtPlate2 = 0;
  uint32_t rtPlate3 = 0;
  char carPlatePicURL[256] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMReportSpanTestInfoResponse : public OctetStreamAnswer {};

#endif  // MESSAGES_TRAFFIC_SPANTESTMESSAGES_H
