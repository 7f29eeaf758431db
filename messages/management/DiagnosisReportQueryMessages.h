// Paged queries of video diagnosis: the diagnosed channels of an
// organisation ("cuGetVqdChnList", 2167), diagnosis reports
// ("cuGetDiagReportCount", 2168; "cuGetDiagReportData", 2169;
// "cuStopGetDiagReport", 2170) and a camera's diagnosis results
// ("cuGetChnDiagResultCount", 2171; "cuGetChnDiagResultData", 2172;
// "cuStopGetChnDiagResult", 2173). A count answer names a query session,
// the data requests page through it and a stop ends it. Requests and
// count answers are form text through a UrlHelper; the list answers carry
// the answering side's body as text.
#ifndef MESSAGES_MANAGEMENT_DIAGNOSISREPORTQUERYMESSAGES_H
#define MESSAGES_MANAGEMENT_DIAGNOSISREPORTQUERYMESSAGES_H

#include <cstdint>
#include <string>
#include <vector>

#include "messaging/MessageShapes.h"

// The one pair "orgCode" (a text holding "&" or "=" is refused).
class DiagOrgCodeRequest : public FormRequest<DiagOrgCodeRequest> {
 public:
  std::string orgCode;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetVqdChnListRequest : public DiagOrgCodeRequest {};
class KGMCUGetDiagReportCountRequest : public DiagOrgCodeRequest {};

// Dates travel as the signed value of their low 32 bits.
class KGMCUGetChnDiagResultCountRequest : public FormRequest<KGMCUGetChnDiagResultCountRequest> {
 public:
  std::string cameraId;
  int64_t beginDate = 0;
  int64_t endDate = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "count" then "querySession"; sent without a Content-Type line.
class DiagQueryCountResponse : public FormResponse<DiagQueryCountResponse> {
 public:
  int32_t count = 0;
  int32_t querySession = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetDiagReportCountResponse : public DiagQueryCountResponse {};
class KGMCUGetChnDiagResultCountResponse : public DiagQueryCountResponse {};

// "querySession", "startIndex", "count".
class DiagQueryPageRequest : public FormRequest<DiagQueryPageRequest> {
 public:
  int32_t querySession = 0;
  int32_t startIndex = 0;
  int32_t count = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetDiagReportDataRequest : public DiagQueryPageRequest {};
class KGMCUGetChnDiagResultDataRequest : public DiagQueryPageRequest {};

// The one pair "querySession".
class DiagQueryStopRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeQuerySessionRequest(*this, querySession); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeQuerySessionRequest(*this, text, length, querySession);
  }
  int32_t querySession = 0;
};

class KGMCUStopGetDiagReportRequest : public DiagQueryStopRequest {};
class KGMCUStopGetChnDiagResultRequest : public DiagQueryStopRequest {};
class KGMCUStopGetDiagReportResponse : public CompleteFrameResponse {};
class KGMCUStopGetChnDiagResultResponse : public CompleteFrameResponse {};

// The list answers: the members are for the code that builds or reads
// the body; no codec touches them.
struct VqdChannelListEntry {
  std::string text;
  uint8_t data[32] = {};
};

struct DiagReportPageEntry {
  uint8_t data[8] = {};
  std::string text;
};

struct ChnDiagResultPageRecord {
  uint32_t values[8] = {};
};

class KGMCUGetVqdChnListResponse
    : public SharedBodyMessage<KGMMessageResponse, &EncodeFinishOnly, &DecodeCheckLengthStrict> {
 public:
  std::string text;
  std::vector<VqdChannelListEntry> channels;
};

class KGMCUGetDiagReportDataResponse : public XmlBodyStrictResponse {
 public:
  std::string text;
  std::vector<DiagReportPageEntry> reports;
};

class KGMCUGetChnDiagResultDataResponse : public XmlBodyStrictResponse {
 public:
  std::string text;
  std::vector<ChnDiagResultPageRecord> results;
};

#endif  // MESSAGES_MANAGEMENT_DIAGNOSISREPORTQUERYMESSAGES_H
