// People counts: "cuReportPeopleCount" (2206) reports the in and out counts
// of a span with a memo and a department code; "cuGetPeopleCount" (2205)
// asks for the counts between two times, answered in an XML body the
// sender composes.
#ifndef MESSAGES_TRAFFIC_PEOPLECOUNTMESSAGES_H
#define MESSAGES_TRAFFIC_PEOPLECOUNTMESSAGES_H

#include <cstdint>
#include <string>
#include <vector>

#include "messages/traffic/TrafficFrameShapes.h"

class KGMCUGetPeopleCountRequest : public FormRequest<KGMCUGetPeopleCountRequest> {
 public:
  std::string _begin_time;
  std::string _end_time;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// One count, shaped as the report's fields.
struct PeopleCountRecord {
  std::string _begin_time;
  std::string _end_time;
  int32_t _count_in_ship = 0;
  int32_t _count_out_ship = 0;
  std::string _memo;
  std::string _department_code;
};

// The XML body travels as the sender placed it; no codec fills these.
class KGMCUGetPeopleCountResponse : public XmlBodyStrictResponse {
 public:
  std::vector<PeopleCountRecord> records;
  std::string firstText;
};

class KGMCUReportPeopleCountRequest : public FormRequest<KGMCUReportPeopleCountRequest> {
 public:
  std::string _begin_time;
  std::string _end_time;
  int32_t _count_in_ship = 0;
  int32_t _count_out_ship = 0;
  std::string _memo;
  std::string _department_code;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUReportPeopleCountResponse : public OctetStreamAnswer {};

#endif  // MESSAGES_TRAFFIC_PEOPLECOUNTMESSAGES_H
