// Removals one server unit asks of another: a camera session, a client
// session, a recorded file, a channel's storage plan, a span of iSCSI
// recording and the stored pictures of a span of time.
#ifndef MESSAGES_SERVER_REMOVALMESSAGES_H
#define MESSAGES_SERVER_REMOVALMESSAGES_H

#include "messaging/MessageShapes.h"

class KGMDeleteCameraRequest : public FormRequest<KGMDeleteCameraRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t cameraSessionId = 0;
};

class KGMDeleteCameraResponse : public OptionalUselessResponse {};

class KGMDeleteClientRequest : public FormRequest<KGMDeleteClientRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t clientSessionId = 0;
};

class KGMDeleteClientResponse : public OptionalUselessResponse {};

class KGMDeleteRecordRequest : public FormRequest<KGMDeleteRecordRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t id = 0;
  uint32_t ssId = 0;
  uint32_t handle = 0;
  char diskid[1024] = {};
  char filename[1024] = {};
  uint32_t dbId = 0;
};

// Echoes the removed record.
class KGMDeleteRecordResponse : public XmlMessage<KGMDeleteRecordResponse> {
 public:
  static const CodecField kFields[];
  static const XmlSpec kSpec;
  uint32_t id = 0;
  uint32_t ssId = 0;
  uint32_t handle = 0;
  char diskid[1024] = {};
  char filename[1024] = {};
};

class KGMDeletePlanStorageRequest : public FormRequest<KGMDeletePlanStorageRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t planId = 0;
};

class KGMDeletePlanStorageResponse : public UselessResponse {};

class KGMDelISCSIRecordNotifyRequest : public FormRequest<KGMDelISCSIRecordNotifyRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t streamid = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
};

class KGMDelISCSIRecordNotifyResponse : public UselessResponse {};

class KGMFunDeletePicInfoRequest : public FormRequest<KGMFunDeletePicInfoRequest> {
 public:
  static const CodecField kFields[];
  static const FormSpec kSpec;
  uint32_t startTime = 0;
  uint32_t endtime = 0;
};

class KGMFunDeletePicInfoResponse : public UselessResponse {};

#endif  // MESSAGES_SERVER_REMOVALMESSAGES_H
