#include "messages/management/DiscRecordMessages.h"

using P = KGMCUDiskRecordParamRequest;
const CodecField P::kFields[] = {
    Field<&P::_devId>("_devId"),
    Field<&P::_password>("_password"),
    Field<&P::_expectTime>("_expectTime"),
    Field<&P::_dataCheckOsdEn>("_dataCheckOsdEn"),
    Field<&P::_multiBurnerDataCheck>("_multiBurnerDataCheck"),
    Field<&P::_multiBurnerDataCheckSpeed>("_multiBurnerDataCheckSpeed"),
    Field<&P::_appendFile>("_appendFile"),
    Field<&P::_dbOper>("_dbOper", kFieldLast),
};
const FormSpec P::kSpec = MakeFormSpec(P::kFields, 192, 1024, false);

using T = KGMCUQrnpOperateRecordTagRequest;
const CodecField T::kFields[] = {
    Field<&T::_operateType>("_operateType"),
    Field<&T::_trialseq>("_trialseq"),
    Field<&T::_tagtime>("_tagtime"),
    Field<&T::_caseid>("_caseid"),
    Field<&T::_depCode>("_depCode"),
    Field<&T::_content>("_content", kFieldLast),
};
const FormSpec T::kSpec = MakeFormSpec(T::kFields, 2176, 2048, false);

using F = KGMCUSetBurnRecordFormatRequest;
const CodecField F::kFields[] = {
    Field<&F::id>("id"),
    Field<&F::format>("format"),
    Field<&F::reserved>("reserved", kFieldLast),
};
const FormSpec F::kSpec = MakeFormSpec(F::kFields, 4224, 4224, false);

using S = KGMCUSetBurnRecordStatusRequest;
const CodecField S::kFields[] = {
    Field<&S::deviceId>("deviceId"),
    Field<&S::burnerName>("burnerName"),
    Field<&S::status>("status"),
    Field<&S::totalSpace>("totalSpace"),
    Field<&S::remainSpace>("remainSpace"),
    Field<&S::reserved>("reserved", kFieldLast),
};
const FormSpec S::kSpec = MakeFormSpec(S::kFields, 4224, 4224, false);
