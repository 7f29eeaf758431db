#include "messages/server/SystemAlarmMessages.h"

#include "messaging/SharedCodecs.h"

// "status" travels third although it is the sixth field.
using S = KGMFUNSystemAlarmRequest;
const CodecField KGMFUNSystemAlarmRequest::kFields[] = {
    Field<&S::id>("id"),
    Field<&S::type>("type"),
    Field<&S::status>("status"),
    Field<&S::subType>("subType"),
    Field<&S::alarmLevel>("alarmLevel"),
    Field<&S::alarmTime>("alarmTime"),
    Field<&S::diskCapacity>("diskCapacity"),
    Field<&S::usedCapacity>("usedCapacity"),
    Field<&S::message>("message", kFieldLast),
};
const FormSpec KGMFUNSystemAlarmRequest::kSpec = MakeFormSpec(S::kFields, 4224, 4224, false);

// The last pair keeps its "&": the body ends in "&".
using U = KGMUpdatePlanStorageRequest;
const CodecField KGMUpdatePlanStorageRequest::kFields[] = {
    Field<&U::id>("id"),
    Field<&U::channelno>("channelno"),
    Field<&U::planId>("planId"),
    Field<&U::enable>("enable"),
    Field<&U::type>("type"),
    Field<&U::weekday>("weekday"),
    Field<&U::startTime>("startTime"),
    Field<&U::endtime>("endtime"),
};
const FormSpec KGMUpdatePlanStorageRequest::kSpec = MakeFormSpec(U::kFields, 256, 256, false);
