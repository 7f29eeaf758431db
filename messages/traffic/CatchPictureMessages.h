// "dms_StartCatchPic" (2143): asks a DMS server to catch pictures from a
// list of devices, with a door-card id and two extension values. The
// request is a large message whose list and extension values are written
// into and read from a CXmlDoc document by WriteItems and ReadItems; the
// answer carries no data.
#ifndef MESSAGES_TRAFFIC_CATCHPICTUREMESSAGES_H
#define MESSAGES_TRAFFIC_CATCHPICTUREMESSAGES_H

#include <cstdint>
#include <list>

#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

constexpr uint32_t kOperationDMSStartCatchPic = 2143;

struct CatchPicDeviceInfo {
  char DeviceId[64] = {};
  char DeviceIp[64] = {};
  uint32_t Channel = 0;  // written signed: 4294967295 goes out as -1
};

class KGMDMSStartCatchPicRequest : public KGMLargeMessageRequest {
 public:
  KGMDMSStartCatchPicRequest() {
    operation = kOperationDMSStartCatchPic;
    method = METHOD_POST;
  }

  // "DevList" with one "devInfo" per device, then "exTraMsg", under the
  // document's current node. CXmlDoc's errors reach the caller.
  int WriteItems(CXmlDoc& doc) override;
  // Appends the devices found to `devList` (not cleared first) and reads
  // the extension values. A missing list, device, element or number throws
  // CXmlDoc's error text to the caller; what was read before stays.
  int ReadItems(CXmlDoc& doc) override;

  char doorCardId[64] = {};
  char extendStr[128] = {};
  uint32_t extendInt = 0;
  std::list<CatchPicDeviceInfo> devList;
};

class KGMDMSStartCatchPicResponse : public UselessResponse {};

#endif  // MESSAGES_TRAFFIC_CATCHPICTUREMESSAGES_H
