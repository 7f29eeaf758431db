#include "messages/cu/DeviceSettingQueryMessages.h"

const CodecField KGMCUQueryDeviceSettingRequest::kFields[] = {
    Field<&KGMCUQueryDeviceSettingRequest::clientid>("clientid"),
    Field<&KGMCUQueryDeviceSettingRequest::channelno>("channelno"),
    Field<&KGMCUQueryDeviceSettingRequest::extend>("extend"),
    Field<&KGMCUQueryDeviceSettingRequest::cameraid>("cameraid"),
    Field<&KGMCUQueryDeviceSettingRequest::devid>("devid", kFieldLast),
};
const FormSpec KGMCUQueryDeviceSettingRequest::kSpec =
    MakeFormSpec(KGMCUQueryDeviceSettingRequest::kFields, 192, 512, false);

const CodecField KGMCUQueryDeviceSettingResponse::kFields[] = {
    Field<&KGMCUQueryDeviceSettingResponse::rate>("rate", kFieldRequired),
    Field<&KGMCUQueryDeviceSettingResponse::quality>("quality", kFieldRequired),
    Field<&KGMCUQueryDeviceSettingResponse::size>("size", kFieldRequired),
    Field<&KGMCUQueryDeviceSettingResponse::stream>("stream", kFieldRequired),
};
const XmlSpec KGMCUQueryDeviceSettingResponse::kSpec =
    MakeXmlSpec(KGMCUQueryDeviceSettingResponse::kFields, XmlComplete::Lenient);

const CodecField KGMCUQueryCarInfoRequest::kFields[] = {
    Field<&KGMCUQueryCarInfoRequest::cameraid>("cameraid"),
    Field<&KGMCUQueryCarInfoRequest::QueryType>("QueryType", kFieldLast),
};
const FormSpec KGMCUQueryCarInfoRequest::kSpec =
    MakeFormSpec(KGMCUQueryCarInfoRequest::kFields, 192, 512, false);

const CodecField KGMCUQueryCarInfoResponse::kFields[] = {
    Field<&KGMCUQueryCarInfoResponse::name>("name", kFieldRequired),
    Field<&KGMCUQueryCarInfoResponse::gender>("gender", kFieldRequired),
    Field<&KGMCUQueryCarInfoResponse::department>("department", kFieldRequired),
    Field<&KGMCUQueryCarInfoResponse::mobile>("mobile", kFieldRequired),
    Field<&KGMCUQueryCarInfoResponse::phone>("phone", kFieldRequired),
    Field<&KGMCUQueryCarInfoResponse::remark>("remark", kFieldRequired),
    Field<&KGMCUQueryCarInfoResponse::url>("url", kFieldRequired),
    Field<&KGMCUQueryCarInfoResponse::identification>("identification"),
    Field<&KGMCUQueryCarInfoResponse::addr>("addr"),
    Field<&KGMCUQueryCarInfoResponse::position>("position"),
};
const XmlSpec KGMCUQueryCarInfoResponse::kSpec =
    MakeXmlSpec(KGMCUQueryCarInfoResponse::kFields, XmlComplete::Lenient);
