#include "messages/server/RemovalMessages.h"

#include "messaging/SharedCodecs.h"

namespace {
using Cam = KGMDeleteCameraRequest;
using Cli = KGMDeleteClientRequest;
using Rec = KGMDeleteRecordRequest;
using RecA = KGMDeleteRecordResponse;
using Plan = KGMDeletePlanStorageRequest;
using Iscsi = KGMDelISCSIRecordNotifyRequest;
using Pic = KGMFunDeletePicInfoRequest;
}  // namespace

const CodecField KGMDeleteCameraRequest::kFields[] = {
    Field<&Cam::cameraSessionId>("cameraSessionId"),
    Field<&Cam::useless>("useless", kFieldLast),
};
const FormSpec KGMDeleteCameraRequest::kSpec = MakeFormSpec(Cam::kFields, 128, 128, false);

const CodecField KGMDeleteClientRequest::kFields[] = {
    Field<&Cli::clientSessionId>("clientSessionId"),
    Field<&Cli::useless>("useless", kFieldLast),
};
const FormSpec KGMDeleteClientRequest::kSpec = MakeFormSpec(Cli::kFields, 128, 128, false);

// "dbId" travels before "handle" although it is the class's last field.
const CodecField KGMDeleteRecordRequest::kFields[] = {
    Field<&Rec::id>("id"),
    Field<&Rec::ssId>("ssId"),
    Field<&Rec::dbId>("dbId"),
    Field<&Rec::handle>("handle"),
    Field<&Rec::diskid>("diskid"),
    Field<&Rec::filename>("filename"),
    Field<&Rec::useless>("useless", kFieldLast),
};
const FormSpec KGMDeleteRecordRequest::kSpec = MakeFormSpec(Rec::kFields, 384, 384, false);

const CodecField KGMDeleteRecordResponse::kFields[] = {
    Field<&RecA::id>("id", kFieldRequired),
    Field<&RecA::ssId>("ssId", kFieldRequired),
    Field<&RecA::handle>("handle", kFieldRequired),
    Field<&RecA::diskid>("diskid", kFieldRequired),
    Field<&RecA::filename>("filename", kFieldRequired),
};
const XmlSpec KGMDeleteRecordResponse::kSpec = MakeXmlSpec(RecA::kFields);

// The last pair keeps its "&".
const CodecField KGMDeletePlanStorageRequest::kFields[] = {
    Field<&Plan::id>("id"),
    Field<&Plan::channelno>("channelno"),
    Field<&Plan::planId>("planId"),
};
const FormSpec KGMDeletePlanStorageRequest::kSpec = MakeFormSpec(Plan::kFields, 256, 256, false);

// The last pair keeps its "&".
const CodecField KGMDelISCSIRecordNotifyRequest::kFields[] = {
    Field<&Iscsi::streamid>("streamid"),
    Field<&Iscsi::begintime>("begintime"),
    Field<&Iscsi::endtime>("endtime"),
};
const FormSpec KGMDelISCSIRecordNotifyRequest::kSpec =
    MakeFormSpec(Iscsi::kFields, 256, 256, false);

const CodecField KGMFunDeletePicInfoRequest::kFields[] = {
    Field<&Pic::startTime>("startTime"),
    Field<&Pic::endtime>("endtime", kFieldLast),
};
const FormSpec KGMFunDeletePicInfoRequest::kSpec = MakeFormSpec(Pic::kFields, 4224, 4224, false);
