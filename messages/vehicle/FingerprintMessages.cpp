#include "messages/vehicle/FingerprintMessages.h"

using Dactylogram = KGMGetDactylogramRequest;

const CodecField KGMGetDactylogramRequest::kFields[] = {
    Field<&Dactylogram::rid>("rid"),
    Field<&Dactylogram::did>("did", kFieldLast),
};
const FormSpec KGMGetDactylogramRequest::kSpec =
    MakeFormSpec(Dactylogram::kFields, 384, 4224, false);

// "str" is optional; a body still short of a Content-Length below 8192
// answers -2.
const CodecField KGMGetDactylogramResponse::kFields[] = {
    Field<&KGMGetDactylogramResponse::str>("str"),
};
const XmlSpec KGMGetDactylogramResponse::kSpec =
    MakeXmlSpec(KGMGetDactylogramResponse::kFields, XmlComplete::Lenient);
