// The devices of an MCD unit: device list and device data reports
// ("mcdReportDevList" 2197, an XML body; "mcdReportDevData" 2200, an
// octet-stream body; both placed by the sender) and one control command
// ("mcdDevControl" 2201) answered with a result and a description.
#ifndef MESSAGES_TRAFFIC_MCDDEVICEMESSAGES_H
#define MESSAGES_TRAFFIC_MCDDEVICEMESSAGES_H

#include <cstdint>
#include <string>
#include <vector>

#include "messages/traffic/TrafficFrameShapes.h"

// One device of a list report and its items, for the code that fills or
// reads the body.
struct McdDeviceRecord {
  struct Item {
    uint32_t id;
    int32_t value;
  };
  char deviceId[64] = {};
  uint32_t type = 0;
  uint32_t status = 0;
  std::vector<Item> items;
};

struct McdDataItem {
  uint32_t id;
  int32_t value;
};

class KGMMCDReportDevListRequest : public XmlUrlStrictRequest {
 public:
  std::string firstText;
  uint32_t firstNumber = 0;
  uint32_t secondNumber = 0;
  std::vector<McdDeviceRecord> devices;
  std::string secondText;
};

class KGMMCDReportDevListResponse : public OctetStreamAnswer {};

class KGMMCDReportDevDataRequest : public OctetUrlStrictRequest {
 public:
  std::string firstText;
  std::string secondText;
  uint32_t firstNumber = 0;
  uint32_t secondNumber = 0;
  std::vector<McdDataItem> dataItems;
};

class KGMMCDReportDevDataResponse : public OctetStreamAnswer {};

class KGMMCDDevControlRequest : public FormRequest<KGMMCDDevControlRequest> {
 public:
  char id[64] = {};
  char _ctrID[128] = {};
  int32_t label = 0;
  int32_t op = 0;
  char param[128] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMMCDDevControlResponse : public FormResponse<KGMMCDDevControlResponse> {
 public:
  int32_t res = 0;
  char desc[256] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

#endif  // MESSAGES_TRAFFIC_MCDDEVICEMESSAGES_H
