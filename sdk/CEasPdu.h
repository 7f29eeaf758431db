// CEasPdu: the PDU of the service core, a pooled work item that carries one
// protocol message with its kind, direction and sequence number; and
// CCarPicInfo, the picture item the PTS side attaches to the PDUs of the
// messages it receives.
//
// Reference rule: a PDU's references are also references of what it
// carries. AddRef and Release of the PDU add and drop one reference of the
// message and of the picture item too; attaching takes none. So a message
// made with count 0 lives exactly as long as its PDU's references, unless
// someone takes one of its own (the message layer does not: it sends from
// a copy of the text).
#ifndef SDK_CEASPDU_H
#define SDK_CEASPDU_H

#include <cstdint>
#include <string>

#include "sdk/CObjectPool.h"
#include "sdk/IPdu.h"

class KGMMessage;

// Kind of a PDU, set when a message is wrapped: what the service core
// does with it. Only a handler's own operations have a kind; a message of
// any other operation is kNone, so no operation id can ever pass for a
// kind (a "deleteClient", operation 9, is not a picture). A scoped type,
// so that an operation id cannot be stored in or compared with it.
enum class PduKind : uint32_t {
  kNone = 0,
  kRegister = 1,
  kUnregister = 2,
  kHeartbeat = 3,
  kNotifyPtsList = 4,
  kAlarm = 5,
  kFunMessage = 6,
  kEasHeartbeat = 7,
  kLoginPts = 8,
  kPictureInfo = 9,
};

constexpr uint32_t kPduTypeRequest = 1;
constexpr uint32_t kPduTypeResponse = 2;

class CCarPicInfo : public IPdu {
 public:
  CCarPicInfo() { Clear(); }
  void Reset() override {
    IPdu::Reset();
    Clear();
  }
  size_t Charge() const override;

  char carNum[32];
  uint32_t carNumColor;
  uint64_t captureTime;
  char imgPath[256];

 private:
  void Clear();
};

// The host's alarm as EAS_SendAlarm2PCS takes it (each text bounded as the
// alarm message keeps it), queued for the PCS worker, which builds and
// sends the message. So the caller copies a few hundred bytes instead of
// building a message of some 30 KiB, and a backlog stays small.
class CAlarmItem : public IPdu {
 public:
  CAlarmItem() { Clear(); }
  void Reset() override {
    IPdu::Reset();
    Clear();
  }
  // The item and the text block `message` holds beyond its inline room
  // (its capacity, which reuse keeps, not its length).
  size_t Charge() const override;

  char alarmId[64];
  uint32_t channelNo;
  uint32_t alarmType;
  char ptsIp[64];
  char ptsIpy[64];
  uint32_t picPort;
  uint32_t picPorty;
  uint32_t alarmTime;
  std::string message;  // keeps its capacity across reuse

 private:
  void Clear();
};

class CEasPdu : public IPdu {
 public:
  CEasPdu() = default;
  // Releases the message and the picture item once each.
  ~CEasPdu() override;

  uint32_t AddRef() override;
  uint32_t Release() override;
  void Reset() override;
  // The PDU and what it carries. A message counts as its base class and
  // its external body: the fields of its own class are not known here
  // (no chain queues a PDU with a message today).
  size_t Charge() const override;

  uint32_t type = kPduTypeRequest;  // 1 request, 2 response
  PduKind kind = PduKind::kNone;
  uint32_t sequence = 0;
  KGMMessage* message = nullptr;
  uint32_t savedSequence = 0;  // the message's own number before AttachMessage
  uint32_t awaitResponse = 1;  // the PTS side keeps such a sent request until answered
  CCarPicInfo* pictureItem = nullptr;
  CAlarmItem* alarmItem = nullptr;  // an alarm still to be built (PCS side)
};

typedef Singleton<CObjectPool<CEasPdu>> PduPool;
typedef Singleton<CObjectPool<CCarPicInfo>> CarPicInfoPool;
typedef Singleton<CObjectPool<CAlarmItem>> AlarmItemPool;

// A fresh PDU / picture item from its pool (null when memory ran out).
CEasPdu* NewPdu();
CCarPicInfo* NewCarPicInfo();
CAlarmItem* NewAlarmItem();

// Gives `pdu` its message and both a sequence number: a response keeps its
// own, anything else gets the next SequenceCounter number (written into the
// message; the message's old number goes to savedSequence). 0 when the
// message was attached; -1 when the PDU already had one or the message is
// null (a number is handed out all the same).
int AttachMessage(CEasPdu* pdu, KGMMessage* message);

// What log lines show for a PDU: its kind, or for a message of an
// operation without one, that operation's id.
uint32_t PduLogCode(const CEasPdu* pdu);

// A new response PDU (count 0) carrying the 200 "OK" response to the
// request PDU's message, with the request's kind and the sequence number
// the request arrived with. Null for a response PDU, a PDU without a
// message, or when memory ran out.
CEasPdu* CreateResponsePdu(CEasPdu* requestPdu);

#endif  // SDK_CEASPDU_H
