#include "sdk/IPlateChain.h"

#include "QZ_API/QZ_OS.h"
#include "sdk/HandlerRegistry.h"
#include "sdk/IPdu.h"

uint64_t ChainClockMs() { return qz::TickMs(); }

IPlateChain::IPlateChain() : IThreadDrive(1), id(0), name(nullptr) {}

IPlateChain::~IPlateChain() {
  HandlerRegistry::RemovePlateChain(id, this);
  QZ_Guard<QZ_Mutex> guard(lock_);
  delayed_.clear();
  ready_.clear();
}

int IPlateChain::PostPdu(IPdu* pdu) {
  if (pdu == nullptr) return -1;
  pdu->AddRef();
  QZ_Guard<QZ_Mutex> guard(lock_);
  if (pdu->delay <= 0) {
    ready_.push_back(pdu);
    return 0;
  }
  pdu->dueTime = ChainClockMs() + static_cast<uint64_t>(pdu->delay);
  auto it = delayed_.begin();
  while (it != delayed_.end() && (*it)->dueTime <= pdu->dueTime) ++it;
  delayed_.insert(it, pdu);
  return 0;
}

int IPlateChain::Drive(uint32_t threadId) {
  uint64_t now = ChainClockMs();
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    while (!delayed_.empty() && delayed_.front()->dueTime <= now) {
      ready_.push_back(delayed_.front());
      delayed_.pop_front();
    }
  }
  int tick = OnTick(threadId);
  IPdu* item = nullptr;
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    if (ready_.empty()) return tick;
    item = ready_.front();
    ready_.pop_front();
  }
  OnPdu(threadId, item);
  item->Release();
  return 0;
}

size_t IPlateChain::ReadyCount() {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return ready_.size();
}

size_t IPlateChain::DelayedCount() {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return delayed_.size();
}
