#include "messages/management/ClientAlarmMessages.h"

using Dir = KGMCU_CMSDirSearchRequest;
const CodecField Dir::kFields[] = {
    Field<&Dir::szCoding>("szCoding"),
};
const FormSpec Dir::kSpec = MakeUrlHelperFormSpec(Dir::kFields);

using Alarm = KGMClientAlarmRequest;
const CodecField Alarm::kFields[] = {
    Field<&Alarm::deviceId>("deviceId"),
    Field<&Alarm::messageData>("messageData"),
    Field<&Alarm::type>("type", kFieldSigned),
    Field<&Alarm::status>("status", kFieldSigned),
    Field<&Alarm::channel>("channel", kFieldSigned),
    Field<&Alarm::alarmTime>("alarmTime"),
    Field<&Alarm::clientID>("clientID", kFieldSigned),
};
const FormSpec Alarm::kSpec = MakeUrlHelperFormSpec(Alarm::kFields);

using Login = KGMLoginWithVersionRequest;
const CodecField Login::kFields[] = {
    Field<&Login::m_expires>("m_expires"),
    Field<&Login::m_param>("m_param"),
    Field<&Login::clientVersion>("clientVersion"),
};
const FormSpec Login::kSpec = MakeUrlHelperFormSpec(Login::kFields);

using LoginAnswer = KGMLoginWithVersionResponse;
const CodecField LoginAnswer::kFields[] = {
    Field<&LoginAnswer::respVersion>("respVersion"),
};
const FormSpec LoginAnswer::kSpec = MakeUrlHelperFormSpec(LoginAnswer::kFields);

using Band = KGMGetScanBeamBandInfoRequest;
const CodecField Band::kFields[] = {
    Field<&Band::beamId>("beamId"),
};
const FormSpec Band::kSpec = MakeUrlHelperFormSpec(Band::kFields);

using BeamChange = KGMNotifyScanBeamChangeRequest;
const CodecField BeamChange::kFields[] = {
    Field<&BeamChange::beamId>("beamId"),
};
const FormSpec BeamChange::kSpec = MakeUrlHelperFormSpec(BeamChange::kFields);
