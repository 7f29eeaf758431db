// A device's MDS configuration and its iSCSI store plan between server
// units (operations 334, 335, 350, 351). The questions carry only the
// short result text; the configuration and the plan travel as XML text
// that the sender puts into the body and the receiver reads from it.
#ifndef MESSAGES_SERVER_STOREPLANMESSAGES_H
#define MESSAGES_SERVER_STOREPLANMESSAGES_H

#include <cstdint>
#include <vector>

#include "messaging/MessageShapes.h"

// One entry of an MDS configuration, for the host's own use.
struct MdsCfgRecord {
  char deviceId[64] = {};
  char ip[64] = {};
  uint32_t port = 0;
};

// One entry of an iSCSI store plan, for the host's own use.
struct IscsiStorePlanRecord {
  char deviceId[64] = {};
  uint32_t channelno = 0;
  uint32_t beginTime = 0;
  uint32_t endTime = 0;
  char diskid[128] = {};
};

// Frees an owned byte array (array delete) and zeroes its length.
inline void FreeServerBodyBytes(uint8_t*& data, uint32_t& length) {
  delete[] data;
  data = nullptr;
  length = 0;
}

// Both questions: "body" holding "useless", with no URL of its own (the
// receiver finds the operation on the KGM_Asynch line).
class KGMGetDevMdsCfgRequest : public UselessRequest {};

class KGMGetDevMdsCfgResponse : public XmlBodyResponse {
 public:
  ~KGMGetDevMdsCfgResponse() override;

  std::vector<MdsCfgRecord> items;
  uint32_t itemsNumber = 0;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMDevDMSCFGNotifyRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeXmlOperationUrl, &DecodeCheckLength> {
 public:
  ~KGMDevDMSCFGNotifyRequest() override;

  char infoText[64] = {};
  uint32_t infoNumber = 0;
  std::vector<MdsCfgRecord> items;
  uint32_t itemsNumber = 0;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMDevDMSCFGNotifyResponse : public UselessResponse {};

class KGMGetIscsiStorePlanRequest : public UselessRequest {};

class KGMGetIscsiStorePlanResponse : public XmlBodyResponse {
 public:
  ~KGMGetIscsiStorePlanResponse() override;

  std::vector<IscsiStorePlanRecord> items;
  uint32_t itemsNumber = 0;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMIscsiStorePlanNotifyRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeXmlOperationUrl, &DecodeCheckLength> {
 public:
  ~KGMIscsiStorePlanNotifyRequest() override;

  char infoText[128] = {};
  std::vector<IscsiStorePlanRecord> items;
  uint32_t itemsNumber = 0;
  uint8_t* buffer = nullptr;  // owned, array delete
  uint32_t bufferLength = 0;
};

class KGMIscsiStorePlanNotifyResponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_STOREPLANMESSAGES_H
