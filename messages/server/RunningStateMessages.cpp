#include "messages/server/RunningStateMessages.h"

#include <cstring>

#include "messaging/CXmlDoc.h"
#include "messaging/SharedCodecs.h"

namespace {

// A text item cut to the array's width less one, always terminated.
template <size_t N>
void CopyItem(char (&out)[N], const std::string& text) {
  size_t n = text.size() < N - 1 ? text.size() : N - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

}  // namespace

int KGMReportRunningStatRequest::WriteItems(CXmlDoc& doc) {
  doc.newChild("info");
  doc.setInt("id", id);
  doc.setInt("type", type);
  doc.setUInt("time", time);
  doc.setInt("format", format);
  doc.popNode();
  return 0;
}

int KGMReportRunningStatRequest::ReadItems(CXmlDoc& doc) {
  doc.findChild("info");
  id = doc.getInt("id");
  type = doc.getInt("type");
  time = doc.getUInt("time");
  format = doc.getInt("format");
  doc.popNode();
  return 0;
}

int KGMFUNStartAlarmRecordRequest::WriteItems(CXmlDoc& doc) {
  doc.newChild("RecList");
  for (const RecInfo& record : RecList) {
    doc.newChild("RecInfo");
    doc.setInt("PlanId", record.PlanId);
    doc.setInt("PreRecord", record.PreRecord);
    doc.setInt("RecTime", record.RecTime);
    doc.set_string("Device", record.Device);
    doc.setInt("Channel", record.Channel);
    doc.setInt("Stream", record.Stream);
    doc.setUInt("StreamId", record.StreamId);
    doc.popNode();
  }
  doc.popNode();
  doc.newChild("Msg");
  doc.set_string("Detail", Detail);
  doc.set_string("DeviceID", DeviceID.c_str());
  doc.setInt("Channel", Channel);
  doc.setUInt("Type", Type);
  doc.setUInt("Status", Status);
  doc.setTime(Time);
  doc.setUInt("DeviceType", DeviceType);
  doc.setUInt("AlarmLevel", AlarmLevel);
  doc.set_string("Message", Message.c_str());
  doc.set_string("extend", extend);
  doc.popNode();
  return 0;
}

int KGMFUNStartAlarmRecordRequest::ReadItems(CXmlDoc& doc) {
  doc.findChild("RecList");
  doc.findChild("RecInfo");
  do {
    RecInfo record;
    record.PlanId = doc.getInt("PlanId");
    record.PreRecord = doc.getInt("PreRecord");
    record.RecTime = doc.getInt("RecTime");
    CopyItem(record.Device, doc.getString("Device"));
    record.Channel = doc.getInt("Channel");
    record.Stream = doc.getInt("Stream");
    record.StreamId = doc.getUInt("StreamId");
    RecList.push_back(record);
  } while (doc.findNext("RecInfo"));
  doc.popNode();
  doc.popNode();
  doc.findChild("Msg");
  CopyItem(Detail, doc.getString("Detail"));
  DeviceID = doc.getString("DeviceID");
  Channel = doc.getInt("Channel");
  Type = doc.getUInt("Type");
  Status = doc.getUInt("Status");
  Time = doc.getTime();
  DeviceType = doc.getUInt("DeviceType");
  AlarmLevel = doc.getUInt("AlarmLevel");
  Message = doc.getString("Message");
  if (doc.hasChild("extend")) CopyItem(extend, doc.getString("extend"));
  doc.popNode();
  return 0;
}
