#include "messages/cu/AlarmQueryMessages.h"

#include <cstring>

#include "messaging/CXmlDoc.h"
#include "messaging/DecodeGuard.h"
#include "messaging/DocumentBody.h"
#include "messaging/NumberText.h"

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

int KGMCUQueryAlarmCountResponse::Encode() {
  const int placed = PlaceXmlDocument(*this, CONTENT_TYPE_XML, [this](CXmlDoc& doc) {
    doc.open("1.0", "UTF-8", "");
    doc.newChild("result");
    doc.setAttrInt("count", count);
    for (const std::string& plan : plans) {
      doc.newChild("plan");
      doc.setAttrValue("name", plan.c_str());
      doc.popNode();
    }
    doc.popNode();
  });
  if (placed < 0) return -1;
  return HTTPCommon::Encode();
}

int KGMCUQueryAlarmCountResponse::Decode(const char* text, uint32_t length) {
  const int r = HTTPCommon::Decode(text, length);
  if (r < 0) return -1;
  if (bodyLength < contentLength) return -1;
  // A body that is not a count result (CXmlDoc throws) gives -1.
  return GuardedDecode("KGMCUQueryAlarmCountResponse", [&] {
    CXmlDoc doc;
    doc.loadString(std::string(body, static_cast<size_t>(bodyLength > 0 ? bodyLength : 0)));
    doc.findChild("result");
    count = ReadSigned32(doc.getAttrValue("count"));
    if (doc.hasChild("plan")) {
      doc.findChild("plan");
      do {
        plans.push_back(doc.getAttrValue("name"));
      } while (doc.findNext("plan"));
      doc.popNode();
    }
    doc.popNode();
    return r;
  });
}
