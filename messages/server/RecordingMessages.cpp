#include "messages/server/RecordingMessages.h"

namespace {
using Start = KGMStartRecordRequest;
using StartA = KGMStartRecordResponse;
using Stop = KGMStopRecordRequest;
using Snap = KGMStartSnapTaskRequest;
using Plan = KGMStopRecordPlanRequest;
}  // namespace

// "id" goes first and "protocol" before "type", unlike the declaration.
const CodecField KGMStartRecordRequest::kFields[] = {
    Field<&Start::id>("id"),
    Field<&Start::token>("token"),
    Field<&Start::policy>("policy"),
    Field<&Start::policyValue>("policyValue"),
    Field<&Start::rectype>("rectype"),
    Field<&Start::recmode>("recmode"),
    Field<&Start::audioenable>("audioenable"),
    Field<&Start::protocol>("protocol"),
    Field<&Start::type>("type"),
    Field<&Start::cameraid>("cameraid"),
    Field<&Start::model>("model"),
    Field<&Start::provider>("provider"),
    Field<&Start::alarmTime>("alarmTime"),
    Field<&Start::preRecTime>("preRecTime"),
    Field<&Start::AlarmID>("AlarmID"),
    Field<&Start::streamid>("streamid"),
    Field<&Start::_repairBeginTime>("_repairBeginTime"),
    Field<&Start::_repairEndTime>("_repairEndTime"),
    Field<&Start::url>("url", kFieldLast),
};
const FormSpec KGMStartRecordRequest::kSpec = MakeFormSpec(Start::kFields, 3072, 1152, false);

const CodecField KGMStartRecordResponse::kFields[] = {
    Field<&StartA::id>("id", kFieldRequired),
    Field<&StartA::type>("type", kFieldRequired),
    Field<&StartA::cameraid>("cameraid", kFieldRequired),
    Field<&StartA::alarmTime>("alarmTime"),
};
const XmlSpec KGMStartRecordResponse::kSpec = MakeXmlSpec(StartA::kFields);

const CodecField KGMStopRecordRequest::kFields[] = {
    Field<&Stop::id>("id"),
    Field<&Stop::type>("type"),
    Field<&Stop::cameraid>("cameraid"),
    Field<&Stop::alarmTime>("alarmTime"),
    Field<&Stop::_isRepair>("_isRepair"),
    Field<&Stop::_endTime>("_endTime", kFieldLast),
};
const FormSpec KGMStopRecordRequest::kSpec = MakeFormSpec(Stop::kFields, 128, 128, false);

const CodecField KGMStartSnapTaskRequest::kFields[] = {
    Field<&Snap::cameraid>("cameraid"),
    Field<&Snap::snapStorePath>("snapStorePath"),
    Field<&Snap::reserved>("reserved"),
    Field<&Snap::begintime>("begintime"),
    Field<&Snap::endtime>("endtime"),
    Field<&Snap::interval>("interval"),
    Field<&Snap::snapPixel>("snapPixel", kFieldLast),
};
const FormSpec KGMStartSnapTaskRequest::kSpec = MakeFormSpec(Snap::kFields, 192, 1024, false);

// The only pair keeps its "&".
const CodecField KGMStopRecordPlanRequest::kFields[] = {
    Field<&Plan::id>("id"),
};
const FormSpec KGMStopRecordPlanRequest::kSpec = MakeFormSpec(Plan::kFields, 192, 128, false);
