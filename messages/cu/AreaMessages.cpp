#include "messages/cu/AreaMessages.h"

const CodecField KGMCUDeleteAreaInfoRequest::kFields[] = {
    Field<&KGMCUDeleteAreaInfoRequest::id>("id", kFieldLast),
};
const FormSpec KGMCUDeleteAreaInfoRequest::kSpec =
    MakeFormSpec(KGMCUDeleteAreaInfoRequest::kFields, 4224, 4224, false);

const CodecField KGMCUDeleteAreaInfoResponse::kFields[] = {
    Field<&KGMCUDeleteAreaInfoResponse::useless>("useless"),
    Field<&KGMCUDeleteAreaInfoResponse::id>("id"),
};
const XmlSpec KGMCUDeleteAreaInfoResponse::kSpec =
    MakeXmlSpec(KGMCUDeleteAreaInfoResponse::kFields);
