#include "messages/server/PlanNoticeMessages.h"

#include "messages/server/StorePlanMessages.h"
#include "messaging/SharedCodecs.h"

const CodecField KGMSnapRequest::kFields[] = {
    Field<&KGMSnapRequest::cameraid>("cameraid"),
    Field<&KGMSnapRequest::snapType>("snapType"),
    Field<&KGMSnapRequest::snapStorePath>("snapStorePath"),
    Field<&KGMSnapRequest::snapPixel>("snapPixel", kFieldLast),
};
const FormSpec KGMSnapRequest::kSpec = MakeFormSpec(KGMSnapRequest::kFields, 192, 1024, false);

using F = KGMFunSavePicInfoRequest;
const CodecField KGMFunSavePicInfoRequest::kFields[] = {
    Field<&F::time>("time"), Field<&F::id>("id"),     Field<&F::channelno>("channelno"),
    Field<&F::type>("type"), Field<&F::size>("size"), Field<&F::filePath>("filePath", kFieldLast),
};
const FormSpec KGMFunSavePicInfoRequest::kSpec = MakeFormSpec(F::kFields, 4224, 4224, false);

const CodecField KGMPlanStorageRequest::kFields[] = {
    Field<&KGMPlanStorageRequest::id>("id"),
    Field<&KGMPlanStorageRequest::channelno>("channelno"),
    Field<&KGMPlanStorageRequest::bPause>("bPause", kFieldLast),
};
const FormSpec KGMPlanStorageRequest::kSpec =
    MakeFormSpec(KGMPlanStorageRequest::kFields, 256, 256, false);

const CodecField KGMModifyPathPlanRequest::kFields[] = {
    Field<&KGMModifyPathPlanRequest::id>("id"),
    Field<&KGMModifyPathPlanRequest::address>("address", kFieldLast),
};
const FormSpec KGMModifyPathPlanRequest::kSpec =
    MakeFormSpec(KGMModifyPathPlanRequest::kFields, 4224, 4224, false);

KGMSnapResponse::~KGMSnapResponse() { FreeServerBodyBytes(buffer, bufferLength); }
