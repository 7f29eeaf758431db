// IPlateChain: base of the two handlers of the service core (PCS and PTS).
// A chain is a drive of the worker-thread manager: its own worker calls
// Drive over and over. Each pass promotes delayed PDUs that fell due, runs
// the handler's periodic tick (where the handlers reconnect) and handles at
// most one ready PDU.
//
// What waits is bounded: the items posted and not yet handled (both
// queues, and the one the worker is handling), each counted at what it
// holds (IPdu::Charge plus its queue entry) when it is posted, may not pass
// the chain's limit (16 MiB unless set). An item that would pass it is
// refused (PostPdu returns -1) and nothing queued is dropped or reordered.
// The first refusal of a run is logged once, and once the queue has
// drained to half the limit one line says how many were refused: never a
// line per item, also while refusals and acceptances alternate at the
// bound.
//
// A handler that cannot handle an item now (OnPdu returns kPduNotNow)
// leaves it where it was, at the front, still counted; that pass lets the
// worker sleep, and later passes (with their ticks) try it again.
//
// Threads: PostPdu may be called from any thread; Drive, OnTick and OnPdu
// run only on the chain's worker. The queue lock is held only while a queue
// or the count changes, never around OnTick, OnPdu, the release of an item
// or a log line.
#ifndef SDK_IPLATECHAIN_H
#define SDK_IPLATECHAIN_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "QZ_API/IThreadDrive.h"
#include "QZ_API/QZ_Mutex.h"

class IPdu;

class IPlateChain : public IThreadDrive {
 public:
  // What the queues of one chain may hold.
  static constexpr int64_t kDefaultQueueBytes = int64_t{16} << 20;
  // OnPdu's result for an item that cannot be handled now.
  static constexpr int kPduNotNow = 1;

  IPlateChain();
  // Frees the queues without releasing their items (the pools destroy
  // them) and removes the chain's own registry entry.
  ~IPlateChain() override;
  IPlateChain(const IPlateChain&) = delete;
  IPlateChain& operator=(const IPlateChain&) = delete;

  // One pass: 0 after a PDU was handled, else OnTick's result (at least 1
  // when an item was held back).
  int Drive(uint32_t threadId) override;

  // Handles one ready PDU on the worker: 0 when done with it (the chain
  // lets it go), kPduNotNow to keep it at the front for a later pass.
  virtual int OnPdu(uint32_t threadId, IPdu* pdu) = 0;
  // The periodic work of each pass; non-zero lets an idle worker sleep.
  virtual int OnTick(uint32_t threadId) { return 1; }
  // A timer notice of the chain; nothing calls it.
  virtual int OnChainTimer(uint32_t timerId) { return 0; }

  // Queues `pdu` (taking one reference) for the worker: ready at once when
  // its delay is 0 or less, else after `delay` ms (equal due times keep
  // their posting order). Returns 0; -1 for null, or when the item would
  // pass the limit (then the chain keeps nothing of it).
  int PostPdu(IPdu* pdu);

  // Sets the limit in bytes (it applies to later posts). Any thread.
  void SetQueueLimit(int64_t bytes);
  int64_t QueueLimit() const { return limit_.load(std::memory_order_relaxed); }
  // What the items waiting hold now, as the limit counts them. Any thread.
  int64_t QueuedBytes() const { return queuedBytes_.load(std::memory_order_relaxed); }
  // Items refused for the limit over the chain's life. Any thread.
  uint64_t RefusedCount() const { return refusedTotal_.load(std::memory_order_relaxed); }
  // Passes that held an item back. Any thread.
  uint64_t HeldBackCount() const { return heldBack_.load(std::memory_order_relaxed); }

  // Items waiting; for tests.
  size_t ReadyCount();
  size_t DelayedCount();

  int32_t id;        // registry id: 0 until registered, then 1 (PCS) or 2 (PTS)
  const char* name;  // "PCSHandler" / "PTSHandler" once registered

 private:
  // A queued item with what it was charged when posted: exactly that is
  // given back.
  struct Queued {
    IPdu* pdu;
    int64_t charge;
  };
  // An entry, with its share of the deque's blocks and map.
  static constexpr int64_t kQueueEntryBytes = 2 * static_cast<int64_t>(sizeof(Queued));

  // Gives `charge` back; true when that ends a run of refusals, whose
  // count is then in *refused. Caller holds lock_.
  bool GiveBack(int64_t charge, uint64_t* refused);
  const char* LogName() const { return name != nullptr ? name : "chain"; }

  QZ_Mutex lock_;
  std::deque<Queued> delayed_;  // by due time, earliest first; guarded by lock_
  std::deque<Queued> ready_;    // first in, first out; guarded by lock_
  // The count and the run of refusals change under lock_; the atomics are
  // read without it too.
  std::atomic<int64_t> limit_;
  std::atomic<int64_t> queuedBytes_;
  size_t waiting_;   // items counted in queuedBytes_
  bool refusing_;    // a refusal since the queue last drained to half
  uint64_t refused_; // refusals in that run
  std::atomic<uint64_t> refusedTotal_;
  std::atomic<uint64_t> heldBack_;
};

// Milliseconds of the process's monotonic clock, for due times.
uint64_t ChainClockMs();

#endif  // SDK_IPLATECHAIN_H
