// Meter readings: a status query held open under a query session
// ("cuStartGetMeterStatus" 2211, "cuGetMeterStatus" 2208,
// "cuStopGetMeterStatus" 2212), the six threshold limits of a channel
// ("funUpdateThreshold" 2189) and one reading report
// ("dmsReportMeterStatus" 2190). Form bodies through a UrlHelper, the keys
// in alphabetical order.
#ifndef MESSAGES_TRAFFIC_METERMESSAGES_H
#define MESSAGES_TRAFFIC_METERMESSAGES_H

#include <cstdint>
#include <string>
#include <vector>

#include "messages/traffic/TrafficFrameShapes.h"

class KGMCUStartGetMeterStatusRequest : public FormRequest<KGMCUStartGetMeterStatusRequest> {
 public:
  char _devCode[64] = {};
  int32_t _unitSeq = 0;
  int32_t _channelSeq = 0;
  int64_t _beginDate = 0;
  int64_t _endDate = 0;
  int32_t _param = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUStartGetMeterStatusResponse : public FormResponse<KGMCUStartGetMeterStatusResponse> {
 public:
  int32_t _querySession = 0;
  int32_t _count = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetMeterStatusRequest : public FormRequest<KGMCUGetMeterStatusRequest> {
 public:
  int32_t _querySession = 0;
  int32_t _startIndex = 0;
  int32_t _count = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// One status of the answer, for the code that fills or reads the body.
struct MeterStatusRecord {
  char devCode[64];
  int32_t unitSeq;
  int32_t channelSeq;
  int64_t date;
  int32_t status;
};

// The XML body travels as the sender placed it; no codec fills these.
class KGMCUGetMeterStatusResponse : public XmlBodyStrictResponse {
 public:
  std::string resultText;
  std::vector<MeterStatusRecord> resultItems;
  uint32_t resultNumbers[6] = {};
};

class KGMCUStopGetMeterStatusRequest : public FormRequest<KGMCUStopGetMeterStatusRequest> {
 public:
  int32_t _querySession = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUStopGetMeterStatusResponse : public OctetStreamAnswer {};

// Readings travel as "%f" (six digits after the point).
class KGMFunUpdateThresholdRequest : public FormRequest<KGMFunUpdateThresholdRequest> {
 public:
  char _devCode[64] = {};
  int32_t _unitSeq = 0;
  int32_t _channelSeq = 0;
  float _gasUpperLimit = 0;
  float _flowUpperLimit = 0;
  float _tempreatureUpperLimit = 0;
  float _tempreatureLowerLimit = 0;
  float _pressureUpperLimit = 0;
  float _pressureLowerLimit = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMFunUpdateThresholdResponse : public CompleteFrameResponse {};

class KGMReportMeterStatusRequest : public FormRequest<KGMReportMeterStatusRequest> {
 public:
  char _devCode[64] = {};
  int32_t _unitSeq = 0;
  int32_t _channelSeq = 0;
  float _gas = 0;
  int32_t _gasStat = 0;
  float _flow = 0;
  int32_t _flowStat = 0;
  float _tempreature = 0;
  int32_t _tempreatureStat = 0;
  float _pressure = 0;
  int32_t _pressureStat = 0;
  float _dailyValue = 0;
  int32_t _dailyValueStat = 0;
  int64_t _date = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMReportMeterStatusResponse : public CompleteFrameResponse {};

#endif  // MESSAGES_TRAFFIC_METERMESSAGES_H
