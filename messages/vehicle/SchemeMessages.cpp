#include "messages/vehicle/SchemeMessages.h"

const CodecField KGMCuGetSchemeListRequest::kFields[] = {
    Field<&KGMCuGetSchemeListRequest::Param>("Param", kFieldLast),
};
const FormSpec KGMCuGetSchemeListRequest::kSpec =
    MakeFormSpec(KGMCuGetSchemeListRequest::kFields, 4224, 4224, true);

const CodecField KGMCUGetSchemeInfoRequest::kFields[] = {
    Field<&KGMCUGetSchemeInfoRequest::id>("id", kFieldLast),
};
const FormSpec KGMCUGetSchemeInfoRequest::kSpec =
    MakeFormSpec(KGMCUGetSchemeInfoRequest::kFields, 384, 512, false);

const CodecField KGMCUSaveSchemeFileResponse::kFields[] = {
    Field<&KGMCUSaveSchemeFileResponse::id>("id", kFieldRequired),
};
const XmlSpec KGMCUSaveSchemeFileResponse::kSpec =
    MakeXmlSpec(KGMCUSaveSchemeFileResponse::kFields, XmlComplete::Lenient);

const CodecField KGMCUDeleteSchemeInfoRequest::kFields[] = {
    Field<&KGMCUDeleteSchemeInfoRequest::id>("id"),
    Field<&KGMCUDeleteSchemeInfoRequest::Param>("Param", kFieldLast),
};
const FormSpec KGMCUDeleteSchemeInfoRequest::kSpec =
    MakeFormSpec(KGMCUDeleteSchemeInfoRequest::kFields, 4224, 4224, true);
