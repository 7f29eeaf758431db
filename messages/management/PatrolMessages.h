// Patrol master data from a client (persons, addresses, events, sticks,
// address groups, call records; each record ending with `opttype`), four
// patrol requests whose body the sender composes, and the patrol web
// refresh, whose two numbers travel in the URL of a fixed web path.
#ifndef MESSAGES_MANAGEMENT_PATROLMESSAGES_H
#define MESSAGES_MANAGEMENT_PATROLMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/DataBlock.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

// A patrol record request: pairs in field order (192-byte pair buffer,
// 1024-byte token buffer), the body appended to, not cleared.
class PatrolRecordRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, Spec()); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, Spec(), text, length);
  }

 protected:
  virtual const FormSpec& Spec() const = 0;
};

class KGMCUPatrolPersonRequest : public PatrolRecordRequest {
 public:
  uint32_t id = 0;
  char personid[32] = {};
  char personname[256] = {};
  char linkphone[256] = {};
  char linkaddress[256] = {};
  char groupid[256] = {};
  char remark[256] = {};
  uint32_t opttype = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;

 protected:
  const FormSpec& Spec() const override { return kSpec; }
};

class KGMCUPatrolAddressRequest : public PatrolRecordRequest {
 public:
  uint32_t id = 0;
  char addressid[32] = {};
  char addressname[256] = {};
  char groupid[256] = {};
  char remark[256] = {};
  uint32_t state = 0;
  uint32_t opttype = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;

 protected:
  const FormSpec& Spec() const override { return kSpec; }
};

class KGMCUPatrolEventRequest : public PatrolRecordRequest {
 public:
  uint32_t id = 0;
  char eventid[32] = {};
  char describe[256] = {};
  char remark[256] = {};
  uint32_t opttype = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;

 protected:
  const FormSpec& Spec() const override { return kSpec; }
};

class KGMCUPatrolStickRequest : public PatrolRecordRequest {
 public:
  uint32_t id = 0;
  char stickid[32] = {};
  char stickattribute[256] = {};
  char remark[256] = {};
  uint32_t sticktype = 0;
  uint32_t opttype = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;

 protected:
  const FormSpec& Spec() const override { return kSpec; }
};

class KGMCUPatrolAddressGroupsRequest : public PatrolRecordRequest {
 public:
  uint32_t id = 0;
  char groupid[256] = {};
  char groupname[256] = {};
  char picrootpath[64] = {};
  char remark[256] = {};
  uint32_t opttype = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;

 protected:
  const FormSpec& Spec() const override { return kSpec; }
};

class KGMCUPatrolCallRecordRequest : public PatrolRecordRequest {
 public:
  uint32_t id = 0;
  char patrolcalltime[20] = {};
  char personid[32] = {};
  char addressid[256] = {};
  char lowdomainuser[256] = {};
  char lowdomainusergroup[256] = {};
  char cappicrootpath[256] = {};
  char remark[256] = {};
  uint32_t state = 0;
  uint32_t opttype = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;

 protected:
  const FormSpec& Spec() const override { return kSpec; }
};

// Patrol requests whose URL, content type and body the sender sets: the
// HTTP text is finished as it stands and read for framing only. Their
// members are carried for the sender's and receiver's own use.
class PatrolSenderBodyRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  DataBlock buffers;
};

class KGMCUPatrolMapGroupsRequest : public PatrolSenderBodyRequest {
 public:
  uint32_t id = 0;
  char groupid[256] = {};
  char groupname[256] = {};
  char picrootpath[64] = {};
  char mappath[256] = {};
  char remark[256] = {};
  uint32_t opttype = 0;
};

class KGMCUPatrolLinePlanRequest : public PatrolSenderBodyRequest {
 public:
  uint32_t id = 0;
  char planid[32] = {};
  char planname[256] = {};
  char lineid[32] = {};
  char remark[256] = {};
  uint32_t opttype = 0;
};

class KGMCUPatrolRecordRequest : public PatrolSenderBodyRequest {
 public:
  uint32_t id = 0;
  char personid[32] = {};
  char addressid[256] = {};
  char starttime[20] = {};
  char endtime[20] = {};
  char stickid[32] = {};
  char remark[256] = {};
  uint32_t state = 0;
  uint32_t opttype = 0;
};

class KGMCUPatrolLineRequest : public PatrolSenderBodyRequest {
 public:
  uint32_t id = 0;
  char lineid[32] = {};
  char linename[256] = {};
  char remark[256] = {};
  uint32_t opttype = 0;
};

// "cuPatrolMsgUpdate": tells the patrol web service to refresh. `type` and
// `act` travel in the URL (signed decimal); the body is empty.
class KGMWebPatrolMsgUpdateRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t type = 0;
  uint32_t act = 0;
};

// Every patrol answer: no fields, finished as it stands, the body required
// whole.
class PatrolResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMCUPatrolPersonResponse : public PatrolResponse {};
class KGMCUPatrolAddressResponse : public PatrolResponse {};
class KGMCUPatrolEventResponse : public PatrolResponse {};
class KGMCUPatrolStickResponse : public PatrolResponse {};
class KGMCUPatrolAddressGroupsResponse : public PatrolResponse {};
class KGMCUPatrolMapGroupsResponse : public PatrolResponse {};
class KGMCUPatrolLinePlanResponse : public PatrolResponse {};
class KGMCUPatrolRecordResponse : public PatrolResponse {};
class KGMCUPatrolLineResponse : public PatrolResponse {};
class KGMCUPatrolCallRecordResponse : public PatrolResponse {};
class KGMWebPatrolMsgUpdateResponse : public PatrolResponse {};

#endif  // MESSAGES_MANAGEMENT_PATROLMESSAGES_H
