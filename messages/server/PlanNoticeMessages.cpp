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

int KGMSnapResponse::Encode() { return EncodeFinishOnly(*this); }
int KGMSnapResponse::Decode(const char* t, uint32_t n) { return DecodeCheckLength(*this, t, n); }
int KGMFunSavePicInfoResponse::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMFunSavePicInfoResponse::Decode(const char* t, uint32_t n) {
  return DecodeXmlEmptyResponse(*this, t, n);
}
int KGMPlanStorageResponse::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMPlanStorageResponse::Decode(const char* t, uint32_t n) {
  return DecodeXmlEmptyResponse(*this, t, n);
}
int KGMModifyPathPlanResponse::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMModifyPathPlanResponse::Decode(const char* t, uint32_t n) {
  return DecodeXmlEmptyResponse(*this, t, n);
}
int KGMNotifyAreasRequest::Encode() { return EncodeFinishOnly(*this); }
int KGMNotifyAreasRequest::Decode(const char* t, uint32_t n) {
  return DecodeCheckLength(*this, t, n);
}
int KGMNotifyAreasReponse::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMNotifyAreasReponse::Decode(const char* t, uint32_t n) {
  return DecodeXmlEmptyResponse(*this, t, n);
}
