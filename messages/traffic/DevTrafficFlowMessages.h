// "devTrafficFlow" (2153): the traffic-flow figures of one device channel,
// lane by lane, as an XML document of its own ("DevTrafficFlow" root, one
// "flowState" element per lane with the figures as attributes), built and
// read with pugixml. The answer carries no data.
#ifndef MESSAGES_TRAFFIC_DEVTRAFFICFLOWMESSAGES_H
#define MESSAGES_TRAFFIC_DEVTRAFFICFLOWMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

// One lane's figures; each field is one attribute of its "flowState".
struct LaneFlowState {
  int64_t DateTime = 0;
  int32_t DetectorID = 0;
  int32_t Volume = 0;
  int32_t FlowRate = 0;
  float AverageSpeed = 0;
  float TimeOccupancy = 0;
  float TimeHeadway = 0;
  float Length = 0;
  float BackOfQueue = 0;
  float TravelTime = 0;
  float Delay = 0;
  int32_t MotoVehicles = 0;
  int32_t SmallVehicles = 0;
  int32_t MediumVehicles = 0;
  int32_t LargeVehicles = 0;
  int32_t LongVehicles = 0;
  int32_t State = 0;
  int32_t Flow = 0;
  int32_t Period = 0;
  int32_t DrivingDir = 0;
  int32_t Direction = 0;
  int32_t PeriodBySeconds = 0;
  float SpaceOccupyRatio = 0;
  float SpaceHeadway = 0;
};

constexpr int kLaneFlowStateCount = 8;

class KGMDevTrafficFlowRequest : public KGMMessageRequest {
 public:
  // Writes one "flowState" per lane below `trafficLaneNum`, at most 8 (a
  // larger count is logged; the count element still says what the sender
  // set). 0, or -1 when the document could not be built or the text does
  // not fit.
  int Encode() override;
  // Reads the channel, direction and count, then the "flowState" elements
  // into the records in document order; elements past the eighth are
  // logged and ignored. The bytes consumed, or -1.
  int Decode(const char* text, uint32_t length) override;

  char channelId[64] = {};
  char direct[4] = {};
  int32_t trafficLaneNum = 0;
  LaneFlowState flowState[kLaneFlowStateCount];

 private:
  int DecodeDocument(const char* text, uint32_t length);
};

class KGMDevTrafficFlowResponse : public CompleteFrameResponse {};

#endif  // MESSAGES_TRAFFIC_DEVTRAFFICFLOWMESSAGES_H
