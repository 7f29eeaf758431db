#include "sdk/IPlateChain.h"

#include <cinttypes>

#include "QZ_API/QZ_OS.h"
#include "logging/LogPrint.h"
#include "sdk/HandlerRegistry.h"
#include "sdk/IPdu.h"

uint64_t ChainClockMs() { return qz::TickMs(); }

IPlateChain::IPlateChain()
    : IThreadDrive(1),
      id(0),
      name(nullptr),
      limit_(kDefaultQueueBytes),
      queuedBytes_(0),
      waiting_(0),
      refusing_(false),
      refused_(0),
      refusedTotal_(0),
      heldBack_(0) {}

IPlateChain::~IPlateChain() {
  HandlerRegistry::RemovePlateChain(id, this);
  QZ_Guard<QZ_Mutex> guard(lock_);
  delayed_.clear();
  ready_.clear();
  queuedBytes_.store(0, std::memory_order_relaxed);
  waiting_ = 0;
}

int IPlateChain::PostPdu(IPdu* pdu) {
  if (pdu == nullptr) return -1;
  // Read before the item is shared: the poster still owns it alone.
  const int64_t charge = static_cast<int64_t>(pdu->Charge()) + kQueueEntryBytes;
  pdu->AddRef();
  bool firstRefusal = false;
  int64_t held = 0;
  size_t items = 0;
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    held = queuedBytes_.load(std::memory_order_relaxed);
    if (held + charge > limit_.load(std::memory_order_relaxed)) {
      ++refused_;
      refusedTotal_.fetch_add(1, std::memory_order_relaxed);
      firstRefusal = !refusing_;
      refusing_ = true;
      items = waiting_;
    } else {
      queuedBytes_.store(held + charge, std::memory_order_relaxed);
      ++waiting_;
      const Queued entry{pdu, charge};
      if (pdu->delay <= 0) {
        ready_.push_back(entry);
        return 0;
      }
      pdu->dueTime = ChainClockMs() + static_cast<uint64_t>(pdu->delay);
      auto it = delayed_.begin();
      while (it != delayed_.end() && it->pdu->dueTime <= pdu->dueTime) ++it;
      delayed_.insert(it, entry);
      return 0;
    }
  }
  if (firstRefusal) {
    QZ_LOG(LOG_WARNING,
           "%s: the queue is full: %" PRId64 " bytes in %zu items wait for the worker (limit %" PRId64
           "); an item of %" PRId64 " bytes and every other that does not fit is refused until it "
           "has room again",
           LogName(), held, items, limit_.load(std::memory_order_relaxed), charge);
  }
  pdu->Release();
  return -1;
}

bool IPlateChain::GiveBack(int64_t charge, uint64_t* refused) {
  const int64_t held = queuedBytes_.load(std::memory_order_relaxed) - charge;
  queuedBytes_.store(held, std::memory_order_relaxed);
  --waiting_;
  // Room again only at half the limit, so that a queue hovering at its
  // bound does not log each refusal that follows an acceptance.
  if (!refusing_ || held > limit_.load(std::memory_order_relaxed) / 2) return false;
  *refused = refused_;
  refusing_ = false;
  refused_ = 0;
  return true;
}

int IPlateChain::Drive(uint32_t threadId) {
  uint64_t now = ChainClockMs();
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    while (!delayed_.empty() && delayed_.front().pdu->dueTime <= now) {
      ready_.push_back(delayed_.front());
      delayed_.pop_front();
    }
  }
  int tick = OnTick(threadId);
  Queued item{nullptr, 0};
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    if (ready_.empty()) return tick;
    item = ready_.front();
    ready_.pop_front();
  }
  // Still counted while it is handled: what waits never passes the limit.
  if (OnPdu(threadId, item.pdu) == kPduNotNow) {
    {
      QZ_Guard<QZ_Mutex> guard(lock_);
      ready_.push_front(item);
    }
    heldBack_.fetch_add(1, std::memory_order_relaxed);
    return tick != 0 ? tick : 1;
  }
  uint64_t refused = 0;
  bool roomAgain;
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    roomAgain = GiveBack(item.charge, &refused);
  }
  item.pdu->Release();
  if (roomAgain) {
    QZ_LOG(LOG_WARNING, "%s: the queue has room again; %" PRIu64 " items were refused while it was full",
           LogName(), refused);
  }
  return 0;
}

void IPlateChain::SetQueueLimit(int64_t bytes) {
  QZ_Guard<QZ_Mutex> guard(lock_);
  limit_.store(bytes, std::memory_order_relaxed);
}

size_t IPlateChain::ReadyCount() {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return ready_.size();
}

size_t IPlateChain::DelayedCount() {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return delayed_.size();
}
