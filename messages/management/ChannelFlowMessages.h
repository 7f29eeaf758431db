// Two operations built from shared bodies only: the flow state of a
// device ("FlowState", 2117: an XML body the sender writes, sent behind
// the operation URL) and the alarm types of a channel
// ("CU_ChnAlarmTypeQuery", 2149: the one pair "useless=", answered by a
// large body).
#ifndef MESSAGES_MANAGEMENT_CHANNELFLOWMESSAGES_H
#define MESSAGES_MANAGEMENT_CHANNELFLOWMESSAGES_H

#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

class KGMFlowStateRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeXmlOperationUrl, &DecodeCheckLength> {};
class KGMFlowStateResponse : public FrameOnlyResponse {};

class KGMCUChnAlarmTypeQueryRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeUselessParam, &DecodeRequireBody> {};
class KGMCUChnAlarmTypeQueryResponse : public KGMLargeMessageResponse {};

#endif  // MESSAGES_MANAGEMENT_CHANNELFLOWMESSAGES_H
