#include "messages/traffic/AlarmConfirmMessages.h"

using C = KGMCUAlarmUpdateConfirmRequest;
using P = KGMCUUserPwdUpdateRequest;

// Wire order: "alarmNewLevel" after "confirmTime"; "alarmId" closes the
// body without "&".
const CodecField C::kFields[] = {
    Field<&C::channel>("channel"),
    Field<&C::deviceId>("deviceId"),
    Field<&C::type>("type"),
    Field<&C::status>("status"),
    Field<&C::alarmLevel>("alarmLevel"),
    Field<&C::alarmTime>("alarmTime"),
    Field<&C::userId>("userId"),
    Field<&C::confirmTime>("confirmTime"),
    Field<&C::alarmNewLevel>("alarmNewLevel"),
    Field<&C::message>("message"),
    Field<&C::alarmId>("alarmId", kFieldLast),
};
const FormSpec C::kSpec = MakeFormSpec(C::kFields, 4160, 4096, true);

const CodecField P::kFields[] = {
    Field<&P::userId>("userId"),
    Field<&P::oldPwd>("oldPwd"),
    Field<&P::newPwd>("newPwd"),
};
const FormSpec P::kSpec = MakeUrlHelperFormSpec(P::kFields);
