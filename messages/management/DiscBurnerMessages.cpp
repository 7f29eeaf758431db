#include "messages/management/DiscBurnerMessages.h"

using DeviceId = BurnerDeviceIdRequest;
const CodecField DeviceId::kFields[] = {
    Field<&DeviceId::_deviceId>("_deviceId", kFieldLast),
};
const FormSpec DeviceId::kSpec = MakeFormSpec(DeviceId::kFields, 4224, 4224, false);

using Control = KGMCUControlDevBurnerRequest;
const CodecField Control::kFields[] = {
    Field<&Control::_deviceId>("_deviceId"),
    Field<&Control::_controlType>("_controlType"),
    Field<&Control::_channelMask>("_channelMask"),
    Field<&Control::_emMode>("_emMode"),
    Field<&Control::_emPack>("_emPack"),
    Field<&Control::_burntype>("_burntype"),
    Field<&Control::_startTime>("_startTime"),
    Field<&Control::_endTime>("_endTime"),
    Field<&Control::_burnerMask>("_burnerMask", kFieldLast),
};
const FormSpec Control::kSpec = MakeFormSpec(Control::kFields, 128, 128, false);

using CdState = KGMCUGetDevBurnerCDStateRequest;
const CodecField CdState::kFields[] = {
    Field<&CdState::_deviceId>("_deviceId"),
    Field<&CdState::_burnerId>("_burnerId", kFieldLast),
};
const FormSpec CdState::kSpec = MakeFormSpec(CdState::kFields, 4224, 4224, false);

using CdAnswer = KGMCUGetDevBurnerCDStateResponse;
const CodecField CdAnswer::kFields[] = {
    Field<&CdAnswer::_burnerId>("_burnerId", kFieldRequired),
    Field<&CdAnswer::_burnerState>("_burnerState", kFieldRequired),
    Field<&CdAnswer::_romType>("_romType", kFieldRequired),
    Field<&CdAnswer::_operateType>("_operateType", kFieldRequired),
    Field<&CdAnswer::_processState>("_processState", kFieldRequired),
    Field<&CdAnswer::_startTime>("_startTime", kFieldRequired),
    Field<&CdAnswer::_elapseTime>("_elapseTime", kFieldRequired),
    Field<&CdAnswer::_totalSpace>("_totalSpace", kFieldRequired),
    Field<&CdAnswer::_remainSpace>("_remainSpace", kFieldRequired),
    Field<&CdAnswer::_burned>("_burned", kFieldRequired),
    Field<&CdAnswer::_channelMask>("_channelMask", kFieldRequired),
    Field<&CdAnswer::_emMode>("_emMode", kFieldRequired),
    Field<&CdAnswer::_emPack>("_emPack", kFieldRequired),
};
const XmlSpec CdAnswer::kSpec = MakeXmlSpec(CdAnswer::kFields);

KGMCUSetDevBurnerInfoRequest::KGMCUSetDevBurnerInfoRequest() {
  operation = 2068;  // "CU_SetDevBurnerInfo"
  method = METHOD_POST;
}
