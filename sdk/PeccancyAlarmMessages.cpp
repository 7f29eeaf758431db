#include "sdk/PeccancyAlarmMessages.h"

#include <new>

#include "messaging/SharedCodecs.h"

using A = KGMPeccancyAlarmRequest;

// Keys are the wire's literals, "latidude", "State" and "AlarmID" included.
const CodecField KGMPeccancyAlarmRequest::kFields[] = {
    Field<&A::type>("type"),
    Field<&A::alarmTime>("alarmTime"),
    Field<&A::id>("id"),
    Field<&A::areaId>("areaId"),
    Field<&A::areaType>("areaType"),
    Field<&A::driverId>("driverId"),
    Field<&A::currentSpeed>("currentSpeed"),
    Field<&A::message>("message"),
    Field<&A::diffSpeed>("diffSpeed"),
    Field<&A::diffAlarmTime>("diffAlarmTime"),
    Field<&A::limitSpeed>("limitSpeed"),
    Field<&A::code>("code"),
    Field<&A::longitude>("longitude"),
    Field<&A::latidude>("latidude"),
    Field<&A::State>("State"),
    Field<&A::chnId>("chnId"),
    Field<&A::devName>("devName"),
    Field<&A::AlarmID>("AlarmID", kFieldLast),
};
const FormSpec KGMPeccancyAlarmRequest::kSpec = MakeFormSpec(A::kFields, 4224, 4224, true);

int KGMPeccancyAlarmResponse::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMPeccancyAlarmResponse::Decode(const char* text, uint32_t length) {
  return DecodeXmlEmptyResponse(*this, text, length);
}

KGMMessage* CreatePeccancyAlarmRequest() {
  auto* m = new (std::nothrow) KGMPeccancyAlarmRequest;
  if (m != nullptr) {
    m->operation = kOperationPeccancyAlarm;
    m->method = METHOD_POST;
  }
  return m;
}

KGMMessage* CreatePeccancyAlarmResponse() {
  auto* m = new (std::nothrow) KGMPeccancyAlarmResponse;
  if (m != nullptr) m->operation = kOperationPeccancyAlarm;
  return m;
}
