#include "messages/traffic/FiberNetMessages.h"

#include <string>

#include "QZ_API/QZ_Text.h"
#include "messaging/CXmlDoc.h"

int KGMCUSetFiberNetRequest::WriteItems(CXmlDoc& doc) {
  doc.newChild("SetFiberNet");
  doc.setUInt("UserId", UserId);
  doc.set_string("DeviceId", DeviceId);
  doc.setUInt("Type", Type);
  doc.setUInt("StartTime", StartTime);
  doc.setUInt("EndTime", EndTime);
  doc.popNode();
  return 0;
}

int KGMCUSetFiberNetRequest::ReadItems(CXmlDoc& doc) {
  doc.findChild("SetFiberNet");
  UserId = doc.getUInt("UserId");
  const std::string device = doc.getString("DeviceId");
  SafeSnprintf(DeviceId, sizeof(DeviceId), "%s", device.c_str());
  Type = doc.getUInt("Type");
  StartTime = doc.getUInt("StartTime");
  EndTime = doc.getUInt("EndTime");
  doc.popNode();
  return 0;
}
