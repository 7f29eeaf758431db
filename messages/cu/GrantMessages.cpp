#include "messages/cu/GrantMessages.h"

const CodecField KGMCUConnectToDMSRequest::kFields[] = {
    Field<&KGMCUConnectToDMSRequest::clientid>("clientid"),
    Field<&KGMCUConnectToDMSRequest::extend>("extend"),
    Field<&KGMCUConnectToDMSRequest::clientname>("clientname"),
    Field<&KGMCUConnectToDMSRequest::token>("token", kFieldLast),
};
const FormSpec KGMCUConnectToDMSRequest::kSpec =
    MakeFormSpec(KGMCUConnectToDMSRequest::kFields, 128, 128, false);

// There is no "ip2"/"port2" pair on the wire.
const CodecField KGMCUDeviceGrantResponse::kFields[] = {
    Field<&KGMCUDeviceGrantResponse::session>("session", kFieldRequired),
    Field<&KGMCUDeviceGrantResponse::port>("port", kFieldRequired),
    Field<&KGMCUDeviceGrantResponse::token>("token", kFieldRequired),
    Field<&KGMCUDeviceGrantResponse::ip>("ip", kFieldRequired),
    Field<&KGMCUDeviceGrantResponse::devip>("devip", kFieldRequired),
    Field<&KGMCUDeviceGrantResponse::devport>("devport", kFieldRequired),
    Field<&KGMCUDeviceGrantResponse::ip1>("ip1"),
    Field<&KGMCUDeviceGrantResponse::port1>("port1"),
    Field<&KGMCUDeviceGrantResponse::ip3>("ip3"),
    Field<&KGMCUDeviceGrantResponse::port3>("port3"),
    Field<&KGMCUDeviceGrantResponse::ip4>("ip4"),
    Field<&KGMCUDeviceGrantResponse::port4>("port4"),
};
const XmlSpec KGMCUDeviceGrantResponse::kSpec = MakeXmlSpec(KGMCUDeviceGrantResponse::kFields);
