// CNetReceiver: the one thread that serves every transport of the process,
// and the process-wide state around it: the poll queue, the layer registry
// and the layer event queue.
//
// The transports wait in one poll queue. Each turn the receiver takes the
// first one, gives it one zero-timeout Poll (which reads, writes and fires
// due timers, and so drives every callback of the message layers) and puts
// it back: at the front when the poll did something, so a burst on one
// connection is served back to back, but never more than kMaxBurst turns in
// a row, so one busy peer cannot starve the others; at the back when it
// did nothing. After a whole pass in which no transport had anything to do
// it sleeps 10 ms.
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

#include "QZ_API/ThreadBase.h"

class CMessageLayer;
class ITPObject;

class CNetReceiver : public ThreadBase {
 public:
  // Consecutive busy turns a transport may keep the front of the queue.
  static constexpr int kMaxBurst = 16;
  // Sleep after a pass without activity, or a turn with an empty queue.
  static constexpr uint32_t kIdleSleepMs = 10;

  CNetReceiver();
  // Stops the thread (from another thread).
  ~CNetReceiver() override;

  // One turn: events, then one poll (see the top of this file). Always 0.
  // Receiver thread only (tests may drive turns by hand while no receiver
  // runs).
  int Run() override;

  // Idle polls left before the next sleep. Receiver thread only.
  int IdleCountdown() const { return idleCountdown_; }

 private:
  int idleCountdown_;
  ITPObject* burstObject_;  // transport served in the last turns, if it was busy
  int burstCount_;
};

// Empties the poll queue and the receiver list and starts the one receiver.
// Returns false when its thread could not be started (the receiver is then
// not kept).
bool StartNetReceivers();
// Stops and deletes the receiver, then empties the poll queue. Queued
// transports are forgotten, not deleted; nothing is polled until the next
// start. Not from the receiver thread.
void StopNetReceivers();
// True on the running receiver's thread. Any thread.
bool IsNetReceiverThread();

// ---- Poll queue (any thread) ------------------------------------------------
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
// Queues an event for the layer with this id; the receiver hands it to
// the layer's handler (IMessageHandler::OnEvent) at the start of its next
// turn, under the registry lock, so the layer cannot go away meanwhile.
// Events for an id that is gone by then are dropped.
void PostLayerEvent(uint32_t layerId, uint64_t param);
// Delivers every queued event, in order. Receiver thread (tests: any
// thread while no receiver runs).
void DispatchLayerEvents();

#endif  // MESSAGING_CNETRECEIVER_H
