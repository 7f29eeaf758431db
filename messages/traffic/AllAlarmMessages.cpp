#include "messages/traffic/AllAlarmMessages.h"

#include <cstring>

#include "messaging/DecodeGuard.h"
#include "messaging/XmlHelper.h"

using Q = KGMCUQueryAllAlarmRequest;
using C = KGMCUQueryAllAlarmCountRequest;

// Wire order: "devtype" before "type", "planname" after
// "channelAlarmType"; "count" closes the body without "&".
const CodecField Q::kFields[] = {
    Field<&Q::userId>("userId"),
    Field<&Q::devid>("devid"),
    Field<&Q::channelno>("channelno"),
    Field<&Q::startTime>("startTime"),
    Field<&Q::endtime>("endtime"),
    Field<&Q::alarmLevel>("alarmLevel"),
    Field<&Q::source>("source"),
    Field<&Q::devtype>("devtype"),
    Field<&Q::type>("type"),
    Field<&Q::channelAlarmType>("channelAlarmType"),
    Field<&Q::planname>("planname"),
    Field<&Q::firstNo>("firstNo"),
    Field<&Q::dealState>("dealState"),
    Field<&Q::devId_n>("devId_n"),
    Field<&Q::alarmType_n>("alarmType_n"),
    Field<&Q::channelAlarmType_n>("channelAlarmType_n"),
    Field<&Q::handleUser_n>("handleUser_n"),
    Field<&Q::dealState_n>("dealState_n"),
    Field<&Q::level_n>("level_n"),
    Field<&Q::channelId_n>("channelId_n"),
    Field<&Q::orderType>("orderType"),
    Field<&Q::structType>("structType"),
    Field<&Q::count>("count", kFieldLast),
};
const FormSpec Q::kSpec = MakeFormSpec(Q::kFields, 1088, 1024, false);

// Declaration order; the last pair keeps its "&".
const CodecField C::kFields[] = {
    Field<&C::userId>("userId"),
    Field<&C::channelno>("channelno"),
    Field<&C::startTime>("startTime"),
    Field<&C::endtime>("endtime"),
    Field<&C::alarmLevel>("alarmLevel"),
    Field<&C::source>("source"),
    Field<&C::devtype>("devtype"),
    Field<&C::planname>("planname"),
    Field<&C::dealState>("dealState"),
    Field<&C::devId_n>("devId_n"),
    Field<&C::alarmType_n>("alarmType_n"),
    Field<&C::channelAlarmType_n>("channelAlarmType_n"),
    Field<&C::handleUser_n>("handleUser_n"),
    Field<&C::dealState_n>("dealState_n"),
    Field<&C::level_n>("level_n"),
    Field<&C::channelId_n>("channelId_n"),
    Field<&C::orderType>("orderType"),
};
const FormSpec C::kSpec = MakeFormSpec(C::kFields, 1088, 1024, false);

int KGMCUQueryAllAlarmCountResponse::Encode() {
  XmlHelper helper;
  helper.SetInt("count", count);
  return EncodeXmlHelperAnswer(*this, helper);
}

int KGMCUQueryAllAlarmCountResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUQueryAllAlarmCountResponse", [&] {
    int r = DecodeCheckLength(*this, text, length);
    if (r <= 0) return r;
    XmlHelper helper;
    helper.Parse(body);
    count = helper.GetInt("count");
    return r;
  });
}
