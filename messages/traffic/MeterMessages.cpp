#include "messages/traffic/MeterMessages.h"

// The session messages take a short body of 8192 bytes or more from what
// was kept; the threshold and report requests refuse any short body.
using SR = KGMCUStartGetMeterStatusRequest;
const CodecField SR::kFields[] = {
    Field<&SR::_beginDate>("_beginDate"), Field<&SR::_channelSeq>("_channelSeq"),
    Field<&SR::_devCode>("_devCode"),     Field<&SR::_endDate>("_endDate"),
    Field<&SR::_param>("_param"),         Field<&SR::_unitSeq>("_unitSeq"),
};
const FormSpec SR::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(SR::kFields));

using SA = KGMCUStartGetMeterStatusResponse;
const CodecField SA::kFields[] = {
    Field<&SA::_count>("_count"),
    Field<&SA::_querySession>("_querySession"),
};
const FormSpec SA::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(SA::kFields));

using GR = KGMCUGetMeterStatusRequest;
const CodecField GR::kFields[] = {
    Field<&GR::_count>("_count"),
    Field<&GR::_querySession>("_querySession"),
    Field<&GR::_startIndex>("_startIndex"),
};
const FormSpec GR::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(GR::kFields));

using TR = KGMCUStopGetMeterStatusRequest;
const CodecField TR::kFields[] = {
    Field<&TR::_querySession>("_querySession"),
};
const FormSpec TR::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(TR::kFields));

using TH = KGMFunUpdateThresholdRequest;
const CodecField TH::kFields[] = {
    Field<&TH::_channelSeq>("_channelSeq"),
    Field<&TH::_devCode>("_devCode"),
    Field<&TH::_flowUpperLimit>("_flowUpperLimit"),
    Field<&TH::_gasUpperLimit>("_gasUpperLimit"),
    Field<&TH::_pressureLowerLimit>("_pressureLowerLimit"),
    Field<&TH::_pressureUpperLimit>("_pressureUpperLimit"),
    Field<&TH::_tempreatureLowerLimit>("_tempreatureLowerLimit"),
    Field<&TH::_tempreatureUpperLimit>("_tempreatureUpperLimit"),
    Field<&TH::_unitSeq>("_unitSeq"),
};
const FormSpec TH::kSpec = MakeUrlHelperFormSpec(TH::kFields);

using RM = KGMReportMeterStatusRequest;
const CodecField RM::kFields[] = {
    Field<&RM::_channelSeq>("_channelSeq"),
    Field<&RM::_dailyValue>("_dailyValue"),
    Field<&RM::_devCode>("_devCode"),
    Field<&RM::_flow>("_flow"),
    Field<&RM::_gas>("_gas"),
    Field<&RM::_pressure>("_pressure"),
    Field<&RM::_tempreature>("_tempreature"),
    Field<&RM::_unitSeq>("_unitSeq"),
    Field<&RM::_date>("_date"),
    Field<&RM::_dailyValueStat>("_dailyValueStat"),
    Field<&RM::_flowStat>("_flowStat"),
    Field<&RM::_gasStat>("_gasStat"),
    Field<&RM::_pressureStat>("_pressureStat"),
    Field<&RM::_tempreatureStat>("_tempreatureStat"),
};
const FormSpec RM::kSpec = MakeUrlHelperFormSpec(RM::kFields);
