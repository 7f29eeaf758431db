#include "messages/management/DeviceStateMessages.h"

using State = KGMCUControlDevStateRequest;
const CodecField State::kFields[] = {
    Field<&State::_deviceId>("_deviceId"),
    Field<&State::_control>("_control", kFieldLast),
};
const FormSpec State::kSpec = MakeFormSpec(State::kFields, 128, 128, true);

using Sign = KGMCUAddSignRequest;
const CodecField Sign::kFields[] = {
    Field<&Sign::_deviceId>("_deviceId", kFieldLast),
};
const FormSpec Sign::kSpec = MakeFormSpec(Sign::kFields, 4224, 128, true);

using Disk = KGMCUControlDiskRequest;
const CodecField Disk::kFields[] = {
    Field<&Disk::_deviceId>("_deviceId"),
    Field<&Disk::_diskId>("_diskId"),
    Field<&Disk::_cmd>("_cmd", kFieldLast),
};
const FormSpec Disk::kSpec = MakeFormSpec(Disk::kFields, 128, 128, false);
