// Removals one server unit asks of another: a camera session, a client
// session, a recorded file, a channel's storage plan, a span of iSCSI
// recording and the stored pictures of a span of time.
#ifndef MESSAGES_SERVER_REMOVALMESSAGES_H
#define MESSAGES_SERVER_REMOVALMESSAGES_H

#include "messages/server/ServerCoreSlots.h"

class KGMDeleteCameraRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
  uint32_t cameraSessionId = 0;
};

class KGMDeleteCameraResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_OPTIONAL_USELESS_ANSWER_SLOTS
};

class KGMDeleteClientRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
  uint32_t clientSessionId = 0;
};

class KGMDeleteClientResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_OPTIONAL_USELESS_ANSWER_SLOTS
};

class KGMDeleteRecordRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
  uint32_t id = 0;
  uint32_t ssId = 0;
  uint32_t handle = 0;
  char diskid[1024] = {};
  char filename[1024] = {};
  uint32_t dbId = 0;
};

// Echoes the removed record.
class KGMDeleteRecordResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_XML_SLOTS;
  uint32_t id = 0;
  uint32_t ssId = 0;
  uint32_t handle = 0;
  char diskid[1024] = {};
  char filename[1024] = {};
};

class KGMDeletePlanStorageRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t planId = 0;
};

class KGMDeletePlanStorageResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_USELESS_ANSWER_SLOTS
};

class KGMDelISCSIRecordNotifyRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
  uint32_t streamid = 0;
  uint32_t begintime = 0;
  uint32_t endtime = 0;
};

class KGMDelISCSIRecordNotifyResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_USELESS_ANSWER_SLOTS
};

class KGMFunDeletePicInfoRequest : public KGMMessageRequest {
 public:
  SERVER_CORE_FORM_SLOTS;
  uint32_t startTime = 0;
  uint32_t endtime = 0;
};

class KGMFunDeletePicInfoResponse : public KGMMessageResponse {
 public:
  SERVER_CORE_USELESS_ANSWER_SLOTS
};

#endif  // MESSAGES_SERVER_REMOVALMESSAGES_H
