#include "messages/server/GrantCheckMessages.h"

const CodecField KGMCheckGrantRequest::kFields[] = {
    Field<&KGMCheckGrantRequest::id>("id"),
    Field<&KGMCheckGrantRequest::session>("session", kFieldLast),
};
const FormSpec KGMCheckGrantRequest::kSpec =
    MakeFormSpec(KGMCheckGrantRequest::kFields, 256, 256, false);

const CodecField KGMCheckGrantResponse::kFields[] = {
    Field<&KGMCheckGrantResponse::right>("right", kFieldRequired),
};
const XmlSpec KGMCheckGrantResponse::kSpec = MakeXmlSpec(KGMCheckGrantResponse::kFields);

const CodecField KGMCheckDactylogramRequest::kFields[] = {
    Field<&KGMCheckDactylogramRequest::envID>("envID"),
    Field<&KGMCheckDactylogramRequest::str>("str", kFieldLast),
};
const FormSpec KGMCheckDactylogramRequest::kSpec =
    MakeFormSpec(KGMCheckDactylogramRequest::kFields, 384, 4224, false);

const CodecField KGMCheckDactylogramResponse::kFields[] = {
    Field<&KGMCheckDactylogramResponse::state>("state"),
};
const XmlSpec KGMCheckDactylogramResponse::kSpec =
    MakeXmlSpec(KGMCheckDactylogramResponse::kFields, XmlComplete::Lenient);
