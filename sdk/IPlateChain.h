// IPlateChain: base of the two handlers of the service core (PCS and PTS).
// A chain is a drive of the worker-thread manager: its own worker calls
// Drive over and over. Each pass promotes delayed PDUs that fell due, runs
// the handler's periodic tick (where the handlers reconnect) and handles at
// most one ready PDU.
//
// Threads: PostPdu may be called from any thread; Drive, OnTick and OnPdu
// run only on the chain's worker. The queue lock is held only while a queue
// changes, never around OnTick, OnPdu or the release of an item.
#ifndef SDK_IPLATECHAIN_H
#define SDK_IPLATECHAIN_H

#include <cstdint>
#include <deque>

#include "QZ_API/IThreadDrive.h"
#include "QZ_API/QZ_Mutex.h"

class IPdu;

class IPlateChain : public IThreadDrive {
 public:
  IPlateChain();
  // Frees the queues without releasing their items (the pools destroy
  // them) and removes the chain's own registry entry.
  ~IPlateChain() override;
  IPlateChain(const IPlateChain&) = delete;
  IPlateChain& operator=(const IPlateChain&) = delete;

  // One pass: 0 after a PDU was handled, else OnTick's result.
  int Drive(uint32_t threadId) override;

  // Handles one ready PDU on the worker.
  virtual int OnPdu(uint32_t threadId, IPdu* pdu) = 0;
  // The periodic work of each pass; non-zero lets an idle worker sleep.
  virtual int OnTick(uint32_t threadId) { return 1; }
  // A timer notice of the chain; nothing calls it.
  virtual int OnChainTimer(uint32_t timerId) { return 0; }

  // Queues `pdu` (taking one reference) for the worker: ready at once when
  // its delay is 0 or less, else after `delay` ms (equal due times keep
  // their posting order). Returns 0; -1 for null.
  int PostPdu(IPdu* pdu);

  // Items waiting; for tests.
  size_t ReadyCount();
  size_t DelayedCount();

  int32_t id;        // registry id: 0 until registered, then 1 (PCS) or 2 (PTS)
  const char* name;  // "PCSHandler" / "PTSHandler" once registered

 private:
  QZ_Mutex lock_;
  std::deque<IPdu*> delayed_;  // by due time, earliest first; guarded by lock_
  std::deque<IPdu*> ready_;    // first in, first out; guarded by lock_
};

// Milliseconds of the process's monotonic clock, for due times.
uint64_t ChainClockMs();

#endif  // SDK_IPLATECHAIN_H
