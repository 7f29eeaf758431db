#include "messages/cu/AlarmSettingMessages.h"

#include <cstring>
#include <string>

#include "messaging/CXmlDoc.h"
#include "messaging/SharedCodecs.h"

namespace {

void CopyDeviceId(char (&out)[64], const std::string& text) {
  std::strncpy(out, text.c_str(), sizeof(out) - 1);
  out[sizeof(out) - 1] = '\0';
}

}  // namespace

int KGMCUSetAlarmHostRequest::WriteItems(CXmlDoc& doc) {
  doc.newChild("SetAlarmHost");
  doc.setUInt("UserId", UserId);
  doc.set_string("DeviceId", DeviceId);
  doc.setUInt("Type", Type);
  doc.setUInt("StartTime", StartTime);
  doc.setUInt("EndTime", EndTime);
  doc.popNode();
  return 0;
}

int KGMCUSetAlarmHostRequest::ReadItems(CXmlDoc& doc) {
  doc.findChild("SetAlarmHost");
  UserId = doc.getUInt("UserId");
  CopyDeviceId(DeviceId, doc.getString("DeviceId"));
  Type = doc.getUInt("Type");
  StartTime = doc.getUInt("StartTime");
  EndTime = doc.getUInt("EndTime");
  doc.popNode();
  return 0;
}

int KGMCUSetElectricNetRequest::WriteItems(CXmlDoc& doc) {
  doc.newChild("SetElectricNet");
  doc.setUInt("UserId", UserId);
  doc.set_string("DeviceId", DeviceId);
  doc.setUInt("Type", Type);
  doc.setUInt("StartTime", StartTime);
  doc.setUInt("EndTime", EndTime);
  doc.setUInt("ChnlId", ChnlId);
  doc.popNode();
  return 0;
}

int KGMCUSetElectricNetRequest::ReadItems(CXmlDoc& doc) {
  doc.findChild("SetElectricNet");
  UserId = doc.getUInt("UserId");
  CopyDeviceId(DeviceId, doc.getString("DeviceId"));
  Type = doc.getUInt("Type");
  StartTime = doc.getUInt("StartTime");
  EndTime = doc.getUInt("EndTime");
  if (doc.hasChild("ChnlId")) ChnlId = doc.getUInt("ChnlId");
  doc.popNode();
  return 0;
}

using SysAlarm = KGMCUSystemAlarmRequest;
const CodecField KGMCUSystemAlarmRequest::kFields[] = {
    Field<&SysAlarm::id>("id"),
    Field<&SysAlarm::type>("type"),
    Field<&SysAlarm::status>("status"),
    Field<&SysAlarm::subType>("subType"),
    Field<&SysAlarm::alarmLevel>("alarmLevel"),
    Field<&SysAlarm::alarmTime>("alarmTime"),
    Field<&SysAlarm::message>("message", kFieldLast),
};
const FormSpec KGMCUSystemAlarmRequest::kSpec = MakeFormSpec(SysAlarm::kFields, 4224, 4224, false);
