// Alarm-host status and customer lists, as UrlHelper bodies:
// "CU_ReportAlarmHostStatus" (2165) reports the state of one alarm-host
// channel; "CU_QueryDefendCustomer" (2186) and "CU_QueryOnlineCustomer"
// (2187) ask for customers by a defence or online flag (-1: any), an
// organisation, a customer, a time range and an index range. No answer
// carries data.
#ifndef MESSAGES_TRAFFIC_ALARMHOSTSTATUSMESSAGES_H
#define MESSAGES_TRAFFIC_ALARMHOSTSTATUSMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

constexpr uint32_t kOperationCUQueryDefendCustomer = 2186;
constexpr uint32_t kOperationCUQueryOnlineCustomer = 2187;

// Encode: 0, or -1 when a text holds "&" or "=" (FormStyle::UrlHelper).
class KGMCUReportAlarmHostStatusRequest : public FormRequest<KGMCUReportAlarmHostStatusRequest> {
 public:
  char deviceId[64] = {};
  int32_t channel = 0;
  int32_t status = 0;
  int64_t time = 0;
  int32_t triggerMode = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUReportAlarmHostStatusResponse : public CompleteFrameResponse {};

class KGMCUQueryDefendCustomerRequest : public FormRequest<KGMCUQueryDefendCustomerRequest> {
 public:
  KGMCUQueryDefendCustomerRequest() {
    operation = kOperationCUQueryDefendCustomer;
    method = METHOD_POST;
  }

  int32_t defendFlag = -1;
  char orgCode[64] = {};
  char customerCode[64] = {};
  int32_t customerType = 0;
  int64_t beginTime = 0;
  int64_t endTime = 0;
  int32_t beginIndex = 0;
  int32_t endIndex = 0;
  uint32_t userId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryOnlineCustomerRequest : public FormRequest<KGMCUQueryOnlineCustomerRequest> {
 public:
  KGMCUQueryOnlineCustomerRequest() {
    operation = kOperationCUQueryOnlineCustomer;
    method = METHOD_POST;
  }

  int32_t onlinFlag = -1;
  char orgCode[64] = {};
  char customerCode[64] = {};
  int32_t customerType = 0;
  int64_t beginTime = 0;
  int64_t endTime = 0;
  int32_t beginIndex = 0;
  int32_t endIndex = 0;
  uint32_t userId = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryDefendCustomerResponse : public FrameOnlyResponse {};

class KGMCUQueryOnlineCustomerResponse : public FrameOnlyResponse {};

#endif  // MESSAGES_TRAFFIC_ALARMHOSTSTATUSMESSAGES_H
