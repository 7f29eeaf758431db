// Large-body messages between server units: a unit's running state
// ("funReportRunningStat") and an alarm recording order with its list of
// recordings ("StartAlarmRecord"). The host supplies the external body;
// the item operations write the fields into an XML document and read them
// back, letting CXmlDoc's thrown texts reach their caller.
#ifndef MESSAGES_SERVER_RUNNINGSTATEMESSAGES_H
#define MESSAGES_SERVER_RUNNINGSTATEMESSAGES_H

#include <cstdint>
#include <list>
#include <string>

#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

class KGMReportRunningStatRequest : public KGMLargeMessageRequest {
 public:
  // <info> with "id", "type", "time", "format" below the current node.
  int WriteItems(CXmlDoc& doc) override;
  int ReadItems(CXmlDoc& doc) override;

  int32_t id = 0;
  int32_t type = 0;
  uint32_t time = 0;
  int32_t format = 0;
};

class KGMReportRunningStatResponse : public UselessResponse {};

// One recording to start: plan, device channel and stream.
struct RecInfo {
  int32_t PlanId = 0;
  int32_t PreRecord = 0;
  int32_t RecTime = 0;
  char Device[64] = {};
  int32_t Channel = 0;
  int32_t Stream = 0;
  uint32_t StreamId = 0;
};

class KGMFUNStartAlarmRecordRequest : public KGMLargeMessageRequest {
 public:
  // <RecList> with one <RecInfo> per record, then <Msg> beside it.
  int WriteItems(CXmlDoc& doc) override;
  // Appends the records of <RecList> (at least one) and reads <Msg>;
  // "extend" is optional.
  int ReadItems(CXmlDoc& doc) override;

  char Detail[256] = {};
  std::string DeviceID;
  int32_t Channel = 0;
  uint32_t Type = 0;
  uint32_t Status = 0;
  int64_t Time = 0;
  uint32_t DeviceType = 0;
  uint32_t AlarmLevel = 0;
  std::string Message;
  char extend[128] = {};
  std::list<RecInfo> RecList;
};

class KGMFUNStartAlarmRecordResponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_RUNNINGSTATEMESSAGES_H
