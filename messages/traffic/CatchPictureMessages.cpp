#include "messages/traffic/CatchPictureMessages.h"

#include <cstring>
#include <string>

#include "messaging/CXmlDoc.h"

namespace {

template <size_t N>
void CopyCut(char (&out)[N], const std::string& text) {
  std::strncpy(out, text.c_str(), N - 1);
  out[N - 1] = '\0';
}

}  // namespace

int KGMDMSStartCatchPicRequest::WriteItems(CXmlDoc& doc) {
  doc.newChild("DevList");
  for (const CatchPicDeviceInfo& device : devList) {
    doc.newChild("devInfo");
    doc.set_string("DeviceId", device.DeviceId);
    doc.set_string("DeviceIp", device.DeviceIp);
    doc.setInt("Channel", static_cast<int32_t>(device.Channel));
    doc.popNode();
  }
  doc.popNode();
  doc.newChild("exTraMsg");
  doc.set_string("doorCardId", doorCardId);
  doc.set_string("extendStr", extendStr);
  doc.setUInt("extendInt", extendInt);
  doc.popNode();
  return 0;
}

int KGMDMSStartCatchPicRequest::ReadItems(CXmlDoc& doc) {
  doc.findChild("DevList");
  doc.findChild("devInfo");
  do {
    CatchPicDeviceInfo device;
    CopyCut(device.DeviceId, doc.getString("DeviceId"));
    CopyCut(device.DeviceIp, doc.getString("DeviceIp"));
    device.Channel = doc.getUInt("Channel");
    devList.push_back(device);
  } while (doc.findNext("devInfo"));
  doc.popNode();
  doc.popNode();
  doc.findChild("exTraMsg");
  CopyCut(doorCardId, doc.getString("doorCardId"));
  CopyCut(extendStr, doc.getString("extendStr"));
  extendInt = doc.getUInt("extendInt");
  doc.popNode();
  return 0;
}
