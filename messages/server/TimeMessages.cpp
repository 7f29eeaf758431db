#include "messages/server/TimeMessages.h"

namespace {
using Sync = KGMTimeSyncRequest;
using Step = KGMSyncTimeRequest;
using StepA = KGMSyncTimeResponse;
using Dvr = KGMTimingDvrRequest;
}  // namespace

const CodecField KGMTimeSyncRequest::kFields[] = {
    Field<&Sync::year>("year"),
    Field<&Sync::month>("month"),
    Field<&Sync::day>("day"),
    Field<&Sync::hour>("hour"),
    Field<&Sync::minute>("minute"),
    Field<&Sync::second>("second"),
    Field<&Sync::ntsserver>("ntsserver"),
    Field<&Sync::useless>("useless", kFieldLast),
};
const FormSpec KGMTimeSyncRequest::kSpec = MakeFormSpec(Sync::kFields, 256, 256, false);

const CodecField KGMSyncTimeRequest::kFields[] = {
    Field<&Step::ip>("ip"),
    Field<&Step::level>("level"),
    Field<&Step::step>("step"),
    Field<&Step::time>("time"),
    Field<&Step::_devId>("_devId", kFieldLast),
};
const FormSpec KGMSyncTimeRequest::kSpec = MakeFormSpec(Step::kFields, 384, 384, false);

const CodecField KGMSyncTimeResponse::kFields[] = {
    Field<&StepA::step>("step", kFieldRequired),
    Field<&StepA::_devId>("_devId"),
};
const XmlSpec KGMSyncTimeResponse::kSpec = MakeXmlSpec(StepA::kFields);

const CodecField KGMTimingDvrRequest::kFields[] = {
    Field<&Dvr::id>("id"),
    Field<&Dvr::time>("time", kFieldLow32),
    Field<&Dvr::useless>("useless", kFieldLast),
};
const FormSpec KGMTimingDvrRequest::kSpec = MakeFormSpec(Dvr::kFields, 256, 256, false);
