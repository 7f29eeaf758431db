#include "messages/server/DomainPlaybackMessages.h"

const CodecField KGMDomainPlayRequest::kFields[] = {
    Field<&KGMDomainPlayRequest::id>("id"),
    Field<&KGMDomainPlayRequest::cameraid>("cameraid"),
    Field<&KGMDomainPlayRequest::devtype>("devtype"),
    Field<&KGMDomainPlayRequest::url>("url"),
    Field<&KGMDomainPlayRequest::token>("token", kFieldLast),
};
const FormSpec KGMDomainPlayRequest::kSpec =
    MakeFormSpec(KGMDomainPlayRequest::kFields, 2048, 2048, false);

const CodecField KGMDomainPlayResponse::kFields[] = {
    Field<&KGMDomainPlayResponse::session>("session", kFieldRequired),
    Field<&KGMDomainPlayResponse::url>("url", kFieldRequired),
    Field<&KGMDomainPlayResponse::token>("token", kFieldRequired),
    Field<&KGMDomainPlayResponse::prot>("prot", kFieldRequired),
};
const XmlSpec KGMDomainPlayResponse::kSpec = MakeXmlSpec(KGMDomainPlayResponse::kFields);
