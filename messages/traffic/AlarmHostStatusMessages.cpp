#include "messages/traffic/AlarmHostStatusMessages.h"

using S = KGMCUReportAlarmHostStatusRequest;
using D = KGMCUQueryDefendCustomerRequest;
using O = KGMCUQueryOnlineCustomerRequest;

const CodecField S::kFields[] = {
    Field<&S::deviceId>("deviceId"),
    Field<&S::channel>("channel"),
    Field<&S::status>("status"),
    Field<&S::time>("time"),
    Field<&S::triggerMode>("triggerMode"),
};
const FormSpec S::kSpec = MakeUrlHelperFormSpec(S::kFields);

const CodecField D::kFields[] = {
    Field<&D::defendFlag>("defendFlag"),
    Field<&D::orgCode>("orgCode"),
    Field<&D::customerCode>("customerCode"),
    Field<&D::customerType>("customerType"),
    Field<&D::beginTime>("beginTime"),
    Field<&D::endTime>("endTime"),
    Field<&D::beginIndex>("beginIndex"),
    Field<&D::endIndex>("endIndex"),
    Field<&D::userId>("userId"),
};
const FormSpec D::kSpec = MakeUrlHelperFormSpec(D::kFields);

// The key is spelt "onlinFlag" on the wire.
const CodecField O::kFields[] = {
    Field<&O::onlinFlag>("onlinFlag"),
    Field<&O::orgCode>("orgCode"),
    Field<&O::customerCode>("customerCode"),
    Field<&O::customerType>("customerType"),
    Field<&O::beginTime>("beginTime"),
    Field<&O::endTime>("endTime"),
    Field<&O::beginIndex>("beginIndex"),
    Field<&O::endIndex>("endIndex"),
    Field<&O::userId>("userId"),
};
const FormSpec O::kSpec = MakeUrlHelperFormSpec(O::kFields);
