#include "messages/cu/AreaPictureQueryMessages.h"

// Texts and numbers go in another order than they are declared.
const CodecField KGMCUGetRecordStatusRequest::kFields[] = {
    Field<&KGMCUGetRecordStatusRequest::id>("id"),
    Field<&KGMCUGetRecordStatusRequest::channelno>("channelno"),
    Field<&KGMCUGetRecordStatusRequest::type>("type"),
    Field<&KGMCUGetRecordStatusRequest::data>("data", kFieldLast),
};
const FormSpec KGMCUGetRecordStatusRequest::kSpec =
    MakeFormSpec(KGMCUGetRecordStatusRequest::kFields, 128, 128, false);

const CodecField KGMCUGetAreaInfoRequest::kFields[] = {
    Field<&KGMCUGetAreaInfoRequest::AreaReqType>("AreaReqType"),
    Field<&KGMCUGetAreaInfoRequest::type>("type", kFieldLast),
};
const FormSpec KGMCUGetAreaInfoRequest::kSpec =
    MakeFormSpec(KGMCUGetAreaInfoRequest::kFields, 384, 512, false);

const CodecField KGMCUGetAreaPointsRequest::kFields[] = {
    Field<&KGMCUGetAreaPointsRequest::id>("id", kFieldLast),
};
const FormSpec KGMCUGetAreaPointsRequest::kSpec =
    MakeFormSpec(KGMCUGetAreaPointsRequest::kFields, 384, 512, false);

const CodecField KGMCUGetPicInfoRequest::kFields[] = {
    Field<&KGMCUGetPicInfoRequest::id>("id"),
    Field<&KGMCUGetPicInfoRequest::channelno>("channelno"),
    Field<&KGMCUGetPicInfoRequest::begintime>("begintime"),
    Field<&KGMCUGetPicInfoRequest::endtime>("endtime", kFieldLast),
};
const FormSpec KGMCUGetPicInfoRequest::kSpec =
    MakeFormSpec(KGMCUGetPicInfoRequest::kFields, 128, 128, false);
