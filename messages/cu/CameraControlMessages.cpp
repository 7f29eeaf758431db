#include "messages/cu/CameraControlMessages.h"

// The pairs go in wire order, which is not the declaration order.
const CodecField KGMCUDeviceStatusRequest::kFields[] = {
    Field<&KGMCUDeviceStatusRequest::status>("status"),
    Field<&KGMCUDeviceStatusRequest::id>("id", kFieldLast),
};
const FormSpec KGMCUDeviceStatusRequest::kSpec =
    MakeFormSpec(KGMCUDeviceStatusRequest::kFields, 128, 128, false);

const CodecField KGMCUCameraOperationRequest::kFields[] = {
    Field<&KGMCUCameraOperationRequest::clientid>("clientid"),
    Field<&KGMCUCameraOperationRequest::operationCode>("operation"),
    Field<&KGMCUCameraOperationRequest::id>("id"),
    Field<&KGMCUCameraOperationRequest::cameraid>("cameraid"),
    Field<&KGMCUCameraOperationRequest::channelno>("channelno"),
    Field<&KGMCUCameraOperationRequest::type>("type"),
    Field<&KGMCUCameraOperationRequest::step>("step"),
    Field<&KGMCUCameraOperationRequest::extend>("extend"),
    Field<&KGMCUCameraOperationRequest::stop>("stop"),
    Field<&KGMCUCameraOperationRequest::sn>("sn", kFieldLast),
};
const FormSpec KGMCUCameraOperationRequest::kSpec =
    MakeFormSpec(KGMCUCameraOperationRequest::kFields, 256, 128, false);

const CodecField KGMCUDeviceSetRequest::kFields[] = {
    Field<&KGMCUDeviceSetRequest::clientid>("clientid"),
    Field<&KGMCUDeviceSetRequest::channelno>("channelno"),
    Field<&KGMCUDeviceSetRequest::extend>("extend"),
    Field<&KGMCUDeviceSetRequest::stream>("stream"),
    Field<&KGMCUDeviceSetRequest::size>("size"),
    Field<&KGMCUDeviceSetRequest::quality>("quality"),
    Field<&KGMCUDeviceSetRequest::rate>("rate"),
    Field<&KGMCUDeviceSetRequest::cameraid>("cameraid"),
    Field<&KGMCUDeviceSetRequest::devid>("devid", kFieldLast),
};
const FormSpec KGMCUDeviceSetRequest::kSpec =
    MakeFormSpec(KGMCUDeviceSetRequest::kFields, 192, 1024, false);

const CodecField KGMCUControlOutRequest::kFields[] = {
    Field<&KGMCUControlOutRequest::id>("id"),
    Field<&KGMCUControlOutRequest::channelno>("channelno"),
    Field<&KGMCUControlOutRequest::clientid>("clientid"),
    Field<&KGMCUControlOutRequest::command>("command"),
    Field<&KGMCUControlOutRequest::type>("type", kFieldLast),
};
const FormSpec KGMCUControlOutRequest::kSpec =
    MakeFormSpec(KGMCUControlOutRequest::kFields, 128, 128, false);
