#include "messages/server/DmsClientMessages.h"

#include "messaging/SharedCodecs.h"

// "session" travels first although it is declared second.
const CodecField KGMDeleteDMSClientRequest::kFields[] = {
    Field<&KGMDeleteDMSClientRequest::session>("session"),
    Field<&KGMDeleteDMSClientRequest::clientid>("clientid", kFieldLast),
};
const FormSpec KGMDeleteDMSClientRequest::kSpec =
    MakeFormSpec(KGMDeleteDMSClientRequest::kFields, 128, 128, false);

const CodecField KGMAddDMSClientRequest::kFields[] = {
    Field<&KGMAddDMSClientRequest::token>("token"),
    Field<&KGMAddDMSClientRequest::clientid>("clientid"),
    Field<&KGMAddDMSClientRequest::clientname>("clientname", kFieldLast),
};
const FormSpec KGMAddDMSClientRequest::kSpec =
    MakeFormSpec(KGMAddDMSClientRequest::kFields, 128, 128, false);

const CodecField KGMCancelGrantRequest::kFields[] = {
    Field<&KGMCancelGrantRequest::session>("session"),
    Field<&KGMCancelGrantRequest::clientid>("clientid"),
    Field<&KGMCancelGrantRequest::cameraid>("cameraid", kFieldLast),
};
const FormSpec KGMCancelGrantRequest::kSpec =
    MakeFormSpec(KGMCancelGrantRequest::kFields, 128, 128, false);

// Written in declaration order; read with "session" first, then the other
// required elements, then the optional ones.
using A = KGMAddDMSClientResponse;
const CodecField KGMAddDMSClientResponse::kFields[] = {
    Field<&A::session>("session", kFieldRequired | kFieldDecodeOnly),
    Field<&A::ip>("ip", kFieldRequired),
    Field<&A::port>("port", kFieldRequired),
    Field<&A::devip>("devip", kFieldRequired),
    Field<&A::devport>("devport", kFieldRequired),
    Field<&A::prot>("prot", kFieldRequired),
    Field<&A::session>("session", kFieldEncodeOnly),
    Field<&A::clientid>("clientid"),
    Field<&A::token>("token"),
    Field<&A::ip2>("ip2"),
    Field<&A::port2>("port2"),
    Field<&A::ip3>("ip3"),
    Field<&A::port3>("port3"),
    Field<&A::ip4>("ip4"),
    Field<&A::port4>("port4"),
};
const XmlSpec KGMAddDMSClientResponse::kSpec = MakeXmlSpec(A::kFields);

const CodecField KGMGrantClientResponse::kFields[] = {
    Field<&KGMGrantClientResponse::session>("session", kFieldRequired),
    Field<&KGMGrantClientResponse::useless>("useless", kFieldRequired),
};
const XmlSpec KGMGrantClientResponse::kSpec = MakeXmlSpec(KGMGrantClientResponse::kFields);

int KGMGrantClientRequest::Encode() { return EncodeDeviceGrantRequest(*this, *this); }
int KGMGrantClientRequest::Decode(const char* t, uint32_t n) {
  return DecodeDeviceGrantRequest(*this, t, n, *this);
}
