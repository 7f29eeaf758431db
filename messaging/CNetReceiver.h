// CNetReceiver: the one thread that serves every transport of the process,
// and the process-wide state around it: the poll queue, the layer registry
// and the layer event queue.
//
// The transports wait in one poll queue. Each turn the receiver takes the
// first one, gives it one turn of work that never waits (which reads at
// most one chunk per connection, writes and fires due timers, and so
// drives every callback of the message layers) and puts it back: at the
// front when it did something, so a burst on one connection is served back
// to back, but never more than kMaxBurst turns nor kMaxBurstBytes received
// bytes in a row, so one busy peer cannot starve the others; at the back
// when it did nothing.
//
// A pass is one turn of every queued transport. At its end the receiver
// looks at the readiness of every queued transport's sockets, and at their
// timers, in one readiness check; the next pass serves just the transports
// that showed something and passes over the others (a turn without a
// poll), so with many connections a ready one waits for one check and the
// ready ones before it, not for a poll of every idle one. Each transport
// is served with what the check found for it (ITPObject::Serve), so it
// needs no readiness wait of its own.
// - After a pass that did something the check does not wait. When it shows
//   nothing, or the pass did nothing, the receiver waits for readiness: on
//   every queued transport's sockets and on a wake-up channel, for at most
//   kIdleSleepMs and never past the next transport timer due.
// - The check set is built under the receiver lock and the check runs
//   without any lock, so a transport may be removed (and its socket closed)
//   meanwhile: the result only decides which transports the next pass
//   serves and what each is told, never acts on a socket of the set; a
//   transport served with stale flags only finds its own non-blocking
//   socket empty or full.
// - Another thread that gives the receiver work (a layer that queues a
//   row, sets a timer or connects, a new transport, a layer event) ends the
//   wait through WakeNetReceiver.
// - At least every kIdleSleepMs a pass gives every transport its turn, also
//   those that showed nothing (each with what the last check found for it;
//   one that joined the queue since that check gets a Poll), so no
//   transport waits longer than that for a turn, even for work no socket
//   shows. So does the pass after a wait that ended by its time-out or a
//   wake-up.
// - A wait that a wake-up ended is followed by quiet ones of at most
//   kQuietWaitMs that wake-ups do not end, as long as the pass after each
//   finds work: a thread that queues rows back to back pays for one
//   wake-up, not one per row, and its rows go out in batches.
//
// Locks, in the order they may be nested (never the other way round):
//   receiver lock -> poll-queue lock
//   receiver lock -> a transport's lock -> a layer's sent-message lock
//   layer-registry lock -> (whatever a handler's OnEvent takes)
// The receiver lock is held for the whole of each poll, so every transport
// callback, and every IMessageHandler call, runs under it on the receiver
// thread. Removing a transport (RemovePollObject) takes it too, and so waits
// for a poll in progress: a transport is never freed while it is polled.
// All the locks are re-entrant; a handler may remove transports from inside
// a callback.
//
// Threads: functions marked "any thread" are safe from every thread at any
// time. StartNetReceivers and StopNetReceivers must not run at the same
// time as each other; the service core calls them while starting and
// stopping.
#ifndef MESSAGING_CNETRECEIVER_H
#define MESSAGING_CNETRECEIVER_H

#include <cstdint>
#include <vector>

#include "QZ_API/QZ_OSNet.h"
#include "QZ_API/ThreadBase.h"

class CMessageLayer;
class ITPObject;

class CNetReceiver : public ThreadBase {
 public:
  // Consecutive busy turns a transport may keep the front of the queue.
  static constexpr int kMaxBurst = 16;
  // Bytes a transport may receive in consecutive turns before the others
  // get their turn (one full receive chunk ends its burst).
  static constexpr uint64_t kMaxBurstBytes = 65536;
  // Longest wait after a pass without activity, or a turn with an empty
  // queue; and the longest stretch of passes that serve only the
  // transports a check showed.
  static constexpr uint32_t kIdleSleepMs = 10;
  // Longest wait right after a wait that a wake-up ended; wake-ups are off
  // for it (see WaitForWork).
  static constexpr uint32_t kQuietWaitMs = 1;

  CNetReceiver();
  // Stops the thread (from another thread).
  ~CNetReceiver() override;

  // One turn: events, then one transport's turn (see the top of this
  // file). Always 0.
  // Receiver thread only (tests may drive turns by hand while no receiver
  // runs, always from one thread per object).
  int Run() override;

  // Transports left in this pass before its readiness check. Receiver
  // thread only.
  int IdleCountdown() const { return idleCountdown_; }

 private:
  // What the last readiness check found for one transport.
  struct ReadyEntry {
    ITPObject* transport;  // compared as an address, never used as a pointer
    short ready;           // its item's flags, cleared once it is served
    bool serve;            // served in a targeted pass
  };
  // The readiness check at the end of a pass (see the top of this file):
  // without waiting when `busy`, which returns false (and changes nothing
  // but the snapshot) when it found nothing to do. Otherwise the wait.
  bool WaitForWork(bool busy);
  // The entry of `transport` in the last check, or null.
  ReadyEntry* FindReady(ITPObject* transport);

  int idleCountdown_;
  ITPObject* burstObject_;  // transport served in the last turns, if it was busy
  int burstCount_;
  uint64_t burstBytes_;     // received by burstObject_ in those turns
  bool quietNext_;          // the next wait is a quiet one
  bool lastWaitQuiet_;      // the last wait was a quiet one
  bool busySinceWait_;      // a turn did something since the last wait
  bool busyPass_;           // a turn did something in this pass
  // This pass serves only the transports marked `serve` in snapshot_.
  bool targeted_;
  uint64_t fullPassTick_;   // TickMs when the last pass that serves all began
  uint32_t selfThread_;     // the thread that runs the turns, once known
  std::vector<ReadyEntry> snapshot_;      // the last check, sorted by address
  std::vector<ITPObject*> waitObjects_;   // reused by WaitForWork
  std::vector<int> waitDue_;              // timer due of each of waitObjects_
  std::vector<size_t> waitOwners_;        // index in waitObjects_ of each of waitItems_
  std::vector<qz::PollItem> waitItems_;   // reused by WaitForWork
};

// Empties the poll queue and the receiver list, opens the wake-up channel
// (a loopback connection; without it waits run to their time-out) and
// starts the one receiver. Returns false when its thread could not be
// started (the receiver is then not kept).
bool StartNetReceivers();
// Stops and deletes the receiver, closes the wake-up channel, then empties
// the poll queue. Queued transports are forgotten, not deleted; nothing is
// polled until the next start. Not from the receiver thread.
void StopNetReceivers();
// True on the running receiver's thread. Any thread.
bool IsNetReceiverThread();
// Ends the receiver's readiness wait, if it is in one that wake-ups end.
// For a thread that just gave the receiver work it cannot see on a socket
// yet: a queued row, a timer, a finished connect. Otherwise the receiver
// needs none (the wait set it builds next shows the work, or a quiet
// wait's short time-out bounds the delay), and the call costs one atomic
// exchange. Any thread.
void WakeNetReceiver();
// Readiness waits so far in the process, and how many of them ended before
// their time-out because a socket or the wake-up channel was ready. For
// tests and diagnostics. Any thread.
void NetReceiverWaitCounts(uint64_t* waits, uint64_t* endedByReadiness);

// ---- Poll queue (any thread) ------------------------------------------------
// Both wake the receiver.
void PushPollObject(ITPObject* transport);       // at the back
void PushPollObjectFront(ITPObject* transport);  // at the front
ITPObject* PopPollObject();                      // the front one, or null
int PollQueueLength();
// Takes the first entry equal to `transport` out of the queue (nothing
// when there is none). Takes the receiver lock first, so it returns only
// after a poll in progress has finished. Called on the receiver thread
// from inside the poll of this very transport it cannot wait for that
// poll: use IsPollingOnThisThread and RetirePollObject instead.
void RemovePollObject(ITPObject* transport);

// Returns once a poll in progress (with every callback it runs) has
// finished; at once when none runs, and on the receiver thread itself. For
// a thread that has just made a transport's callbacks stop and must know
// that none is still running. The caller must not hold a lock that
// callbacks take. Any thread.
void AwaitPollInProgress();

// True when the calling thread is the receiver, inside the Poll of
// `transport` (that is, in one of its callbacks). Any thread.
bool IsPollingOnThisThread(ITPObject* transport);
// For the case above: once the current Poll of `transport` has returned,
// the receiver does not queue it again and calls destroy(arg), still on
// the receiver thread and under the receiver lock. Only valid while
// IsPollingOnThisThread(transport) is true; returns false (and does
// nothing) otherwise.
bool RetirePollObject(ITPObject* transport, void (*destroy)(void*), void* arg);

// ---- Layer registry and events (any thread) -----------------------------------
// The next layer id: 1 for the first layer of the process, then 2, 3, ...
uint32_t NextLayerId();
void RegisterLayer(uint32_t id, CMessageLayer* layer);
void UnregisterLayer(uint32_t id);
// The layer registered under `id`, or null. The pointer is only safe to
// use while the layer cannot be deleted (on its owner's threads).
CMessageLayer* FindLayer(uint32_t id);
// Queues an event for the layer with this id and wakes the receiver; it
// hands the event to the layer's handler (IMessageHandler::OnEvent) at the
// start of its next turn, under the registry lock, so the layer cannot go
// away meanwhile.
// Events for an id that is gone by then are dropped.
void PostLayerEvent(uint32_t layerId, uint64_t param);
// Delivers every queued event, in order. Receiver thread (tests: any
// thread while no receiver runs).
void DispatchLayerEvents();

#endif  // MESSAGING_CNETRECEIVER_H
