#include "messages/server/DeviceAreaMessages.h"

const CodecField KGMGetDeviceAreaInfosRequest::kFields[] = {
    Field<&KGMGetDeviceAreaInfosRequest::devid>("devid", kFieldLast),
};
const FormSpec KGMGetDeviceAreaInfosRequest::kSpec =
    MakeFormSpec(KGMGetDeviceAreaInfosRequest::kFields, 192, 128, false);

const CodecField KGMGetDeviceAreaInfosResponse::kFields[] = {
    Field<&KGMGetDeviceAreaInfosResponse::devid>("devid", kFieldRequired),
    Field<&KGMGetDeviceAreaInfosResponse::areaType>("areaType", kFieldRequired),
    Field<&KGMGetDeviceAreaInfosResponse::areaVersion>("areaVersion", kFieldRequired),
};
const XmlSpec KGMGetDeviceAreaInfosResponse::kSpec =
    MakeXmlSpec(KGMGetDeviceAreaInfosResponse::kFields);
