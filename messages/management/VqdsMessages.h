// Work handed to the diagnosis server ("VQDSTask", 2123) and its reports
// ("VQDSDiagReport", 2124). Both requests are XML notices whose body the
// sender writes whole; the task's answer is a short form of its number,
// run state and time, the report's answer carries nothing.
#ifndef MESSAGES_MANAGEMENT_VQDSMESSAGES_H
#define MESSAGES_MANAGEMENT_VQDSMESSAGES_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "messaging/MessageShapes.h"

struct VqdsTaskItem {
  uint32_t first = 0;
  uint32_t second = 0;
  uint32_t third = 0;
};

struct VqdsTaskRecord {
  uint32_t number = 0;
  std::vector<VqdsTaskItem> items;
  std::vector<std::string> texts;
  uint32_t flags = 0;
};

// The members are the sender's and receiver's own; none reaches the wire.
class KGMFunVQDSTaskRequest : public XmlUrlStrictRequest {
 public:
  uint32_t number = 0;
  VqdsTaskRecord task;
  std::unique_ptr<uint8_t[]> buffer;
  uint32_t bufferLength = 0;
};

class KGMFunVQDSTaskResponse : public FormResponse<KGMFunVQDSTaskResponse> {
 public:
  int32_t _taskId = 0;
  int32_t _runState = 0;
  int32_t _time = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

struct VqdsDiagReportEntry {
  uint32_t number = 0;
  std::string text;
  std::map<uint32_t, uint32_t> values;
};

// Named without "Request" on the wire's side of the catalogue.
class KGMFunVQDSDiagReport : public XmlUrlStrictRequest {
 public:
  std::vector<VqdsDiagReportEntry> entries;
  std::unique_ptr<uint8_t[]> buffer;
  uint32_t bufferLength = 0;
};

class KGMFunVQDSDiagReportResponse : public CompleteFrameResponse {};

#endif  // MESSAGES_MANAGEMENT_VQDSMESSAGES_H
