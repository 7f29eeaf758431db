// Management operations whose messages carry no fields of their own:
// "cuGetDevTreeEx", "ReportServerStatus", "AppAlarm", "CU_TalkLog" and
// "CU_GetMenuTool". A request goes out with the URL built from its
// operation name and the body its sender placed; an answer is finished as
// it stands. Both arrive typed, checked for framing only.
#ifndef MESSAGES_MANAGEMENT_FIELDLESSMANAGEMENTMESSAGES_H
#define MESSAGES_MANAGEMENT_FIELDLESSMANAGEMENTMESSAGES_H

#include <cstdint>

#include "messaging/KGMMessage.h"

class FieldlessManagementRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class FieldlessManagementResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMCUGetDeviceTreeExRequest : public FieldlessManagementRequest {};
class KGMCUGetDeviceTreeExResponse : public FieldlessManagementResponse {};
class KGMReportServerStatusRequest : public FieldlessManagementRequest {};
class KGMReportServerStatusResponse : public FieldlessManagementResponse {};
class KGMAppAlarmRequest : public FieldlessManagementRequest {};
class KGMAppAlarmResponse : public FieldlessManagementResponse {};
class KGMCU_TalkLogRequest : public FieldlessManagementRequest {};
class KGMCU_TalkLogResponse : public FieldlessManagementResponse {};
class KGMCU_GetMenuToolRequest : public FieldlessManagementRequest {};
class KGMCU_GetMenuToolResponse : public FieldlessManagementResponse {};

#endif  // MESSAGES_MANAGEMENT_FIELDLESSMANAGEMENTMESSAGES_H
