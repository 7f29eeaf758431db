// "queryPlatformFlow" (2209): the flow figures of a platform named by an
// organisation code, answered as form texts.
#ifndef MESSAGES_TRAFFIC_PLATFORMFLOWMESSAGES_H
#define MESSAGES_TRAFFIC_PLATFORMFLOWMESSAGES_H

#include "messaging/MessageShapes.h"

class KGMQueryPlatformFlowRequest : public FormRequest<KGMQueryPlatformFlowRequest> {
 public:
  char _orgCode[256] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The figures travel as texts ("12.5M" stays "12.5M").
class KGMQueryPlatformFlowResponse : public FormResponse<KGMQueryPlatformFlowResponse> {
 public:
  KGMQueryPlatformFlowResponse() { operation = 2209; }

  char _platformName[256] = {};
  char _totalWB[64] = {};
  char _usedWB[64] = {};
  char _totalWay[64] = {};
  char _resultFlag[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

#endif  // MESSAGES_TRAFFIC_PLATFORMFLOWMESSAGES_H
