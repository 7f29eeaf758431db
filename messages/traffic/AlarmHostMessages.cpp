#include "messages/traffic/AlarmHostMessages.h"

using V = KGMVqdsAlarmRequest;
using C = KGMCUControlAlarmHostRequest;
using QC = KGMCUQueryCustomerRequest;
using QV = KGMCUQueryVideoAlarmDeviceRequest;
using QT = KGMCUQueryContactRequest;

const CodecField V::kFields[] = {
    Field<&V::channel>("channel"),
    Field<&V::deviceId>("deviceId"),
    Field<&V::type>("type"),
    Field<&V::status>("status"),
    Field<&V::alarmTime>("alarmTime"),
    Field<&V::deviceType>("deviceType"),
};
const FormSpec V::kSpec = MakeUrlHelperFormSpec(V::kFields);

const CodecField C::kFields[] = {
    Field<&C::deviceId>("deviceId"),
    Field<&C::channel>("channel"),
    Field<&C::controlType>("controlType"),
};
const FormSpec C::kSpec = MakeUrlHelperFormSpec(C::kFields);

const CodecField QC::kFields[] = {
    Field<&QC::id>("id"),
    Field<&QC::customerCode>("customerCode"),
    Field<&QC::userId>("userId"),
};
const FormSpec QC::kSpec = MakeUrlHelperFormSpec(QC::kFields);

const CodecField QV::kFields[] = {
    Field<&QV::id>("id"),
    Field<&QV::deviceId>("deviceId"),
    Field<&QV::userId>("userId"),
};
const FormSpec QV::kSpec = MakeUrlHelperFormSpec(QV::kFields);

const CodecField QT::kFields[] = {
    Field<&QT::id>("id"),
    Field<&QT::customerId>("customerId"),
    Field<&QT::userId>("userId"),
};
const FormSpec QT::kSpec = MakeUrlHelperFormSpec(QT::kFields);
