// On-screen display and short messages of a client unit:
// "CU_OSD_Operation" (2179) carries an OSD operation (form body),
// "CU_OSD_Changed" (2180) notifies a change with whatever body its sender
// put in, and "CU_Query_SMS" (2181) asks for short messages of a type in
// a time range for one device; its answer holds two owned byte blocks that
// no codec touches.
#ifndef MESSAGES_TRAFFIC_OSDSMSMESSAGES_H
#define MESSAGES_TRAFFIC_OSDSMSMESSAGES_H

#include <cstdint>
#include <string>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"
#include "messaging/SharedCodecs.h"

class KGMCUOSDOperationRequest : public FormRequest<KGMCUOSDOperationRequest> {
 public:
  uint32_t type = 0;
  uint32_t tgID = 0;
  std::string name;
  uint32_t msgtype = 0;
  std::string content;
  std::string memo;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUOSDOperationResponse : public CompleteFrameResponse {};

class KGMCUNotifyOSDChangedRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrlBody, &DecodeRequireBody> {};

class KGMCUNotifyOSDChangedResponse : public CompleteFrameResponse {};

class KGMCUQuerySMSRequest : public FormRequest<KGMCUQuerySMSRequest> {
 public:
  uint32_t type = 0;
  uint64_t begintime = 0;
  uint64_t endtime = 0;
  char deviceCode[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The DataBlock part holds the two blocks (textData, bodyData).
class KGMCUQuerySMSResponse : public FrameOnlyResponse, public DataBlock {};

#endif  // MESSAGES_TRAFFIC_OSDSMSMESSAGES_H
