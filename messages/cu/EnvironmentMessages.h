// Environment data measured by devices: a report of one measurement
// ("cuEnvReport", 132) and a query of a device's measurements over a time
// span ("cuEnvQuery", 133), answered with an item list through a CXmlDoc.
#ifndef MESSAGES_CU_ENVIRONMENTMESSAGES_H
#define MESSAGES_CU_ENVIRONMENTMESSAGES_H

#include <cstdint>
#include <vector>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

class KGMCUEnvReportRequest : public FormRequest<KGMCUEnvReportRequest> {
 public:
  char id[64] = {};
  uint32_t devtype = 0;
  uint32_t subType = 0;
  uint32_t dataType = 0;
  uint32_t length = 0;
  char message[1024] = {};
  int64_t time = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUEnvReportResponse : public UselessResponse {};

class KGMCUEnvQueryRequest : public FormRequest<KGMCUEnvQueryRequest> {
 public:
  uint32_t userId = 0;
  char id[64] = {};
  uint32_t devtype = 0;
  uint32_t subType = 0;
  uint32_t startTime = 0;
  uint32_t endtime = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

struct EnvDataItem {
  int32_t DataType = 0;
  int32_t DataLen = 0;
  char Data[1024] = {};
};

// "EnvList" of "EnvInfo" items; unlike the other lists an empty one reads
// as no items.
class KGMCUEnvQueryResponse : public KGMLargeMessageResponse {
 public:
  int WriteItems(CXmlDoc& doc) override;
  int ReadItems(CXmlDoc& doc) override;

  std::vector<EnvDataItem> items;
};

#endif  // MESSAGES_CU_ENVIRONMENTMESSAGES_H
