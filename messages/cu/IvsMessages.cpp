#include "messages/cu/IvsMessages.h"

const CodecField KGMCUGetIVSRuleRequest::kFields[] = {
    Field<&KGMCUGetIVSRuleRequest::id>("id"),
    Field<&KGMCUGetIVSRuleRequest::channelnum>("channelnum"),
    Field<&KGMCUGetIVSRuleRequest::clientid>("clientid"),
    Field<&KGMCUGetIVSRuleRequest::ruleName>("ruleName", kFieldLast),
};
const FormSpec KGMCUGetIVSRuleRequest::kSpec =
    MakeFormSpec(KGMCUGetIVSRuleRequest::kFields, 128, 128, false);

const CodecField KGMGetIvsAlarmPicRequest::kFields[] = {
    Field<&KGMGetIvsAlarmPicRequest::DeviceID>("DeviceID"),
    Field<&KGMGetIvsAlarmPicRequest::url>("url", kFieldLast),
};
const FormSpec KGMGetIvsAlarmPicRequest::kSpec =
    MakeFormSpec(KGMGetIvsAlarmPicRequest::kFields, 128, 128, false);
