#include "messages/cu/DeviceQueryMessages.h"

const CodecField KGMCUGetDeviceStatusRequest::kFields[] = {
    Field<&KGMCUGetDeviceStatusRequest::type>("type"),
    Field<&KGMCUGetDeviceStatusRequest::id>("id", kFieldLast),
};
const FormSpec KGMCUGetDeviceStatusRequest::kSpec =
    MakeFormSpec(KGMCUGetDeviceStatusRequest::kFields, 128, 128, false);

const CodecField KGMCUGetDevDmsRequest::kFields[] = {
    Field<&KGMCUGetDevDmsRequest::id>("id"),
    Field<&KGMCUGetDevDmsRequest::devid>("devid"),
    Field<&KGMCUGetDevDmsRequest::reserved>("reserved", kFieldLast),
};
const FormSpec KGMCUGetDevDmsRequest::kSpec =
    MakeFormSpec(KGMCUGetDevDmsRequest::kFields, 192, 192, false);

const CodecField KGMCUGetDevDmsResponse::kFields[] = {
    Field<&KGMCUGetDevDmsResponse::dmsId>("dmsId", kFieldRequired),
    Field<&KGMCUGetDevDmsResponse::dmsAddr>("dmsAddr", kFieldRequired),
};
const XmlSpec KGMCUGetDevDmsResponse::kSpec = MakeXmlSpec(KGMCUGetDevDmsResponse::kFields);

const CodecField KGMCUGetDeviceStreamTypeResponse::kFields[] = {
    Field<&KGMCUGetDeviceStreamTypeResponse::streamtype>("streamtype", kFieldRequired),
};
const XmlSpec KGMCUGetDeviceStreamTypeResponse::kSpec =
    MakeXmlSpec(KGMCUGetDeviceStreamTypeResponse::kFields);

const CodecField KGMCUGetBusInfoRequest::kFields[] = {
    Field<&KGMCUGetBusInfoRequest::type>("type"),
    Field<&KGMCUGetBusInfoRequest::devid>("devid", kFieldLast),
};
const FormSpec KGMCUGetBusInfoRequest::kSpec =
    MakeFormSpec(KGMCUGetBusInfoRequest::kFields, 384, 384, false);

const CodecField KGMCUGetDeviceInfoRequest::kFields[] = {
    Field<&KGMCUGetDeviceInfoRequest::id>("id", kFieldLast),
};
const FormSpec KGMCUGetDeviceInfoRequest::kSpec =
    MakeFormSpec(KGMCUGetDeviceInfoRequest::kFields, 256, 128, false);
