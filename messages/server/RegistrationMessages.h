// Registration of cameras, clients and DVRs with a peer unit, and the
// removal of a DVR: "addCamera", "addClient", "addDvr", "deleteDvr".
#ifndef MESSAGES_SERVER_REGISTRATIONMESSAGES_H
#define MESSAGES_SERVER_REGISTRATIONMESSAGES_H

#include "messaging/MessageShapes.h"

class KGMAddCameraRequest : public FormRequest<KGMAddCameraRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;

  char cameraid[64] = {};
  uint32_t devtype = 0;
  char devip[64] = {};
  uint16_t devport = 0;
  char username[64] = {};
  char userpsw[64] = {};  // the device's password, a protocol field
  uint32_t streamtype = 0;
  uint32_t prot = 0;
  uint32_t keyframe = 0;
  char url[1024] = {};
  uint32_t token = 0;
  char regid[128] = {};
  char multicastIp[64] = {};
  uint32_t multicastPort = 0;
};

// Decode reads the elements in another order than encode writes them.
class KGMAddCameraResponse : public XmlTwoOrderMessage<KGMAddCameraResponse> {
 public:
  static const CodecField kFields[];
  static const CodecField kDecodeFields[];
  static const XmlSpec kSpec;
  static const XmlSpec kDecodeSpec;

  char url[1024] = {};
  char registerAddr[1024] = {};
  uint32_t cameraSessionId = 0;
  char md5[128] = {};
};

class KGMAddClientRequest : public FormRequest<KGMAddClientRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;

  uint32_t clienttype = 0;
  char clientname[64] = {};
  char clientip[64] = {};
  uint16_t clientport = 0;
  uint32_t prot = 0;
  uint64_t clientid = 0;
  uint32_t token = 0;
  uint32_t cameraSessionId = 0;
  uint32_t _trackID = 701;
};

class KGMAddClientResponse : public XmlMessage<KGMAddClientResponse> {
 public:
  static const CodecField kFields[];
  static const XmlSpec kSpec;

  uint32_t clientSessionId = 0;
  uint32_t token = 0;
};

class KGMAddDvrRequest : public FormRequest<KGMAddDvrRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;

  char id[64] = {};
  char provider[8] = {};
  char model[16] = {};
  char ip[64] = {};
  // The DVR's port; it hides the destination port of the request base,
  // which a sender reaches as static_cast<KGMMessageRequest&>(m).port.
  uint32_t port = 0;
  char username[64] = {};
  char userpsw[64] = {};  // the DVR's password, a protocol field
  uint32_t streamtype = 0;
  uint32_t devtype = 0;
  uint32_t proxyPort = 0;
  char regid[256] = {};
  char deviceThrid[100] = {};
  uint32_t streammode = 0;
  uint32_t channelnum = 0;
  uint32_t loginType = 0;
  uint32_t _combineStatus = 0;
};

class KGMAddDvrResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t session = 0;
};

class KGMDeleteDvrRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t id = 0;
};

class KGMDeleteDvrResponse : public OptionalUselessResponse {};

#endif  // MESSAGES_SERVER_REGISTRATIONMESSAGES_H
