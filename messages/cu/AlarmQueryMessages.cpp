#include "messages/cu/AlarmQueryMessages.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "logging/LogPrint.h"
#include "messaging/CXmlDoc.h"

#define QUERY_ALARM_FIELDS(C)                              \
  Field<&C::userId>("userId"), Field<&C::devid>("devid"),  \
      Field<&C::channelno>("channelno"),                   \
      Field<&C::startTime>("startTime"),                   \
      Field<&C::endtime>("endtime"),                       \
      Field<&C::alarmLevel>("alarmLevel"),                 \
      Field<&C::source>("source"),                         \
      Field<&C::devtype>("devtype"),                       \
      Field<&C::type>("type"),                             \
      Field<&C::channelAlarmType>("channelAlarmType"),     \
      Field<&C::planname>("planname"),                     \
      Field<&C::firstNo>("firstNo"), Field<&C::count>("count")

const CodecField KGMCUQueryAlarmRequest::kFields[] = {
    QUERY_ALARM_FIELDS(KGMCUQueryAlarmRequest),
    Field<&KGMCUQueryAlarmRequest::handle>("handle", kFieldLast),
};
const FormSpec KGMCUQueryAlarmRequest::kSpec =
    MakeFormSpec(KGMCUQueryAlarmRequest::kFields, 1088, 1024, false);

const CodecField KGMCUQueryAlarmExRequest::kFields[] = {
    QUERY_ALARM_FIELDS(KGMCUQueryAlarmExRequest),
    Field<&KGMCUQueryAlarmExRequest::handle>("handle"),
    Field<&KGMCUQueryAlarmExRequest::handle_user>("handle_user"),
    Field<&KGMCUQueryAlarmExRequest::handle_date>("handle_date"),
    Field<&KGMCUQueryAlarmExRequest::handle_message>("handle_message", kFieldLast),
};
const FormSpec KGMCUQueryAlarmExRequest::kSpec =
    MakeFormSpec(KGMCUQueryAlarmExRequest::kFields, 1088, 1024, false);

#undef QUERY_ALARM_FIELDS

// Every pair keeps its "&": the body ends with "planname=...&".
const CodecField KGMCUQueryAlarmCountRequest::kFields[] = {
    Field<&KGMCUQueryAlarmCountRequest::userId>("userId"),
    Field<&KGMCUQueryAlarmCountRequest::devid>("devid"),
    Field<&KGMCUQueryAlarmCountRequest::channelno>("channelno"),
    Field<&KGMCUQueryAlarmCountRequest::startTime>("startTime"),
    Field<&KGMCUQueryAlarmCountRequest::endtime>("endtime"),
    Field<&KGMCUQueryAlarmCountRequest::alarmLevel>("alarmLevel"),
    Field<&KGMCUQueryAlarmCountRequest::source>("source"),
    Field<&KGMCUQueryAlarmCountRequest::devtype>("devtype"),
    Field<&KGMCUQueryAlarmCountRequest::alarmtype>("alarmtype"),
    Field<&KGMCUQueryAlarmCountRequest::type>("type"),
    Field<&KGMCUQueryAlarmCountRequest::planname>("planname"),
};
const FormSpec KGMCUQueryAlarmCountRequest::kSpec =
    MakeFormSpec(KGMCUQueryAlarmCountRequest::kFields, 1088, 1024, false);

namespace {

// The largest body text a count answer may carry.
constexpr size_t kCountBodyLimit = kHttpBodyCapacity - 1;

// atoi without its overflow: a signed decimal clamped to 32 bits, 0 for
// a text that is not a number.
int32_t SignedDecimal(const std::string& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

}  // namespace

int KGMCUQueryAlarmCountResponse::Encode() {
  std::string text;
  try {
    CXmlDoc doc;
    doc.open("1.0", "UTF-8", "");
    doc.newChild("result");
    doc.setAttrInt("count", count);
    for (const std::string& plan : plans) {
      doc.newChild("plan");
      doc.setAttrValue("name", plan.c_str());
      doc.popNode();
    }
    doc.popNode();
    doc.saveString(text, 1024, 4 * 8192);
  } catch (...) {
    QZ_LOG(LOG_WARNING, "alarm count answer: the document could not be built (%zu plans)",
           plans.size());
    return -1;
  }
  if (text.size() > kCountBodyLimit) {
    QZ_LOG(LOG_WARNING, "alarm count answer: %zu characters do not fit the body; not sent",
           text.size());
    return -1;
  }
  std::memset(body, 0, sizeof(body));
  std::memcpy(body, text.data(), text.size());
  contentLength = static_cast<int32_t>(text.size());
  contentType = 1;
  return HTTPCommon::Encode();
}

int KGMCUQueryAlarmCountResponse::Decode(const char* text, uint32_t length) {
  const int r = HTTPCommon::Decode(text, length);
  if (r < 0) return -1;
  if (bodyLength < contentLength) return -1;
  try {
    CXmlDoc doc;
    doc.loadString(std::string(body, static_cast<size_t>(bodyLength > 0 ? bodyLength : 0)));
    doc.findChild("result");
    count = SignedDecimal(doc.getAttrValue("count"));
    if (doc.hasChild("plan")) {
      doc.findChild("plan");
      do {
        plans.push_back(doc.getAttrValue("name"));
      } while (doc.findNext("plan"));
      doc.popNode();
    }
    doc.popNode();
  } catch (...) {
    QZ_LOG(LOG_WARNING, "alarm count answer: the document is not a count result");
    return -1;
  }
  return r;
}
