#include "sdk/CEasPdu.h"

#include <cstring>

#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "sdk/SequenceCounter.h"

void CCarPicInfo::Clear() {
  std::memset(carNum, 0, sizeof carNum);
  carNumColor = 0;
  captureTime = 0;
  std::memset(imgPath, 0, sizeof imgPath);
}

void CAlarmItem::Clear() {
  alarmId[0] = '\0';
  channelNo = 0;
  alarmType = 0;
  ptsIp[0] = '\0';
  ptsIpy[0] = '\0';
  picPort = 0;
  picPorty = 0;
  alarmTime = 0;
  message.clear();
}

size_t CCarPicInfo::Charge() const { return PooledObjectCharge(sizeof(CCarPicInfo)); }

size_t CAlarmItem::Charge() const {
  static const size_t kInlineCapacity = std::string().capacity();
  size_t bytes = PooledObjectCharge(sizeof(CAlarmItem));
  if (message.capacity() > kInlineCapacity) bytes += message.capacity() + 1 + kAllocationOverhead;
  return bytes;
}

size_t CEasPdu::Charge() const {
  size_t bytes = PooledObjectCharge(sizeof(CEasPdu));
  if (alarmItem != nullptr) bytes += alarmItem->Charge();
  if (pictureItem != nullptr) bytes += pictureItem->Charge();
  if (message != nullptr) {
    bytes += (message->GetKind() == kMessageKindResponse ? sizeof(KGMMessageResponse)
                                                          : sizeof(KGMMessageRequest)) +
             kAllocationOverhead;
    if (message->externalBody != nullptr) bytes += message->externalBodyLength + kAllocationOverhead;
    if (message->sendBuffer != nullptr) bytes += message->sendLength + 1 + kAllocationOverhead;
  }
  return bytes;
}

CEasPdu::~CEasPdu() {
  KGMMessage* m = message;
  CCarPicInfo* p = pictureItem;
  CAlarmItem* a = alarmItem;
  message = nullptr;
  pictureItem = nullptr;
  alarmItem = nullptr;
  if (m != nullptr) m->Release();
  if (p != nullptr) p->Release();
  if (a != nullptr) a->Release();
}

uint32_t CEasPdu::AddRef() {
  if (message != nullptr) message->AddRef();
  if (pictureItem != nullptr) pictureItem->AddRef();
  if (alarmItem != nullptr) alarmItem->AddRef();
  return IPdu::AddRef();
}

uint32_t CEasPdu::Release() {
  // Read all before the count drops: at zero the PDU is reset and may be
  // handed out again by its pool on another thread.
  KGMMessage* m = message;
  CCarPicInfo* p = pictureItem;
  CAlarmItem* a = alarmItem;
  if (m != nullptr) m->Release();
  if (p != nullptr) p->Release();
  if (a != nullptr) a->Release();
  return IPdu::Release();
}

void CEasPdu::Reset() {
  IPdu::Reset();
  type = kPduTypeRequest;
  kind = PduKind::kNone;
  sequence = 0;
  message = nullptr;
  savedSequence = 0;
  awaitResponse = 1;
  pictureItem = nullptr;
  alarmItem = nullptr;
}

CEasPdu* NewPdu() {
  CObjectPool<CEasPdu>* pool = PduPool::Get();
  return pool != nullptr ? pool->Get() : nullptr;
}

CAlarmItem* NewAlarmItem() {
  CObjectPool<CAlarmItem>* pool = AlarmItemPool::Get();
  return pool != nullptr ? pool->Get() : nullptr;
}

CCarPicInfo* NewCarPicInfo() {
  CObjectPool<CCarPicInfo>* pool = CarPicInfoPool::Get();
  return pool != nullptr ? pool->Get() : nullptr;
}

int AttachMessage(CEasPdu* pdu, KGMMessage* message) {
  if (pdu == nullptr) return -1;
  int result = -1;
  if (pdu->message == nullptr && message != nullptr) {
    pdu->message = message;
    result = 0;
  }
  uint32_t number = (message != nullptr && message->GetKind() == kMessageKindResponse)
                        ? message->sequence
                        : SequenceCounter::Next();
  pdu->sequence = number;
  if (pdu->message != nullptr) {
    pdu->savedSequence = pdu->message->sequence;
    pdu->message->sequence = number;
  }
  return result;
}

uint32_t PduLogCode(const CEasPdu* pdu) {
  if (pdu->kind != PduKind::kNone || pdu->message == nullptr) return static_cast<uint32_t>(pdu->kind);
  return pdu->message->operation;
}

CEasPdu* CreateResponsePdu(CEasPdu* requestPdu) {
  if (requestPdu == nullptr || requestPdu->type == kPduTypeResponse ||
      requestPdu->message == nullptr) {
    return nullptr;
  }
  KGMMessage* response = KGMMessageFactory::CreateResponse(requestPdu->message, 200, "OK");
  if (response == nullptr) return nullptr;
  CEasPdu* pdu = NewPdu();
  if (pdu == nullptr) {
    response->Release();
    return nullptr;
  }
  AttachMessage(pdu, response);
  pdu->type = kPduTypeResponse;
  pdu->sequence = requestPdu->sequence;
  response->sequence = requestPdu->sequence;
  pdu->kind = requestPdu->kind;
  // The answer goes out with the number the request arrived with.
  response->sequence = requestPdu->savedSequence;
  return pdu;
}
