// The process-wide state lives in one object that is created on first use
// and never destroyed (QZ_NeverDestroyed), so layers that outlive static
// destruction (or are built by static initialisers) still find valid locks.
#include "messaging/CNetReceiver.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "QZ_API/QZ_Mutex.h"
#include "QZ_API/QZ_NeverDestroyed.h"
#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_OSNet.h"
#include "logging/LogPrint.h"
#include "messaging/CMessageLayer.h"
#include "messaging/IMessageHandler.h"
#include "transport/ITPObject.h"

namespace {

struct LayerEvent {
  uint32_t layerId;
  uint64_t param;
};

struct NetState {
  QZ_Mutex receiverLock;  // held for each whole poll, and by RemovePollObject
  QZ_Mutex queueLock;     // guards queue, polling, pollingThread
  std::deque<ITPObject*> queue;
  ITPObject* polling = nullptr;  // transport inside Poll right now
  uint32_t pollingThread = 0;
  // Set by RetirePollObject during the poll of `polling`; receiver thread only.
  ITPObject* retired = nullptr;
  void (*retireDestroy)(void*) = nullptr;
  void* retireArg = nullptr;

  std::vector<CNetReceiver*> receivers;  // changed only by Start/StopNetReceivers
  std::atomic<uint32_t> receiverThread{0};

  QZ_Mutex registryLock;
  std::map<uint32_t, CMessageLayer*> layers;
  std::atomic<uint32_t> layerIdCounter{0};

  QZ_Mutex eventLock;
  std::deque<LayerEvent> events;

  // Wake-up channel: a loopback connection whose read end sits in every
  // readiness wait. Open from StartNetReceivers to StopNetReceivers;
  // wakeLock keeps a writer off a socket being closed.
  QZ_Mutex wakeLock;
  std::atomic<qz::Socket> wakeRead{qz::kInvalidSocket};
  std::atomic<qz::Socket> wakeWrite{qz::kInvalidSocket};
  bool wakeNetStarted = false;  // under wakeLock
  // True from just before the receiver reads its wait set until the wait
  // ends. The first WakeNetReceiver in that span takes it and writes one
  // byte; any other finds it false, and its work is either in the set
  // already or covered by that byte.
  std::atomic<bool> wakeArmed{false};
  std::atomic<uint64_t> waits{0};
  std::atomic<uint64_t> waitsEndedByReadiness{0};
};

NetState& Net() {
  static QZ_NeverDestroyed<NetState> state;
  return *state;
}

void CloseWakePair(NetState& s) {
  QZ_Guard<QZ_Mutex> wake(s.wakeLock);
  qz::Socket r = s.wakeRead.exchange(qz::kInvalidSocket);
  qz::Socket w = s.wakeWrite.exchange(qz::kInvalidSocket);
  if (r != qz::kInvalidSocket) qz::SocketClose(r);
  if (w != qz::kInvalidSocket) qz::SocketClose(w);
  if (s.wakeNetStarted) {
    qz::NetStop();
    s.wakeNetStarted = false;
  }
}

// Connects a socket to a listener on 127.0.0.1 (any port) and keeps both
// ends, checking by port that the accepted end is ours. False (nothing
// left open) when any step fails; the receiver then waits without it.
bool OpenWakePair(NetState& s) {
  QZ_Guard<QZ_Mutex> wake(s.wakeLock);
  if (s.wakeRead.load() != qz::kInvalidSocket) return true;
  if (!s.wakeNetStarted) {
    if (qz::NetStart() != 0) return false;
    s.wakeNetStarted = true;
  }
  qz::SockAddr addr;
  int addrLen = 0;
  if (qz::AddrLookup("127.0.0.1", &addr, &addrLen) != 0) return false;
  qz::AddrSetPort(&addr, 0);
  qz::Socket listener = qz::SocketCreateTcp(qz::kFamilyIPv4);
  if (listener == qz::kInvalidSocket) return false;
  qz::Socket writer = qz::kInvalidSocket;
  qz::Socket reader = qz::kInvalidSocket;
  bool ok = false;
  do {
    if (qz::SocketBind(listener, &addr, addrLen) != 0 || qz::SocketListen(listener, 1) != 0 ||
        qz::SocketLocalAddr(listener, &addr, &addrLen) != 0) {
      break;
    }
    writer = qz::SocketCreateTcp(qz::kFamilyIPv4);
    if (writer == qz::kInvalidSocket || qz::SocketConnect(writer, &addr, addrLen) != 0) break;
    qz::PollItem item{listener, qz::kPollRead, 0};
    if (qz::SocketPoll(&item, 1, 2000) != 1) break;
    qz::SockAddr peer;
    int peerLen = static_cast<int>(sizeof(peer));
    reader = qz::SocketAccept(listener, &peer, &peerLen);
    if (reader == qz::kInvalidSocket || qz::AddrPort(&peer) != qz::SocketLocalPort(writer)) break;
    if (qz::SocketSetNonBlocking(reader, true) != 0 ||
        qz::SocketSetNonBlocking(writer, true) != 0) {
      break;
    }
    qz::SocketSetNoDelay(writer, true);
    ok = true;
  } while (false);
  qz::SocketClose(listener);
  if (!ok) {
    if (writer != qz::kInvalidSocket) qz::SocketClose(writer);
    if (reader != qz::kInvalidSocket) qz::SocketClose(reader);
    return false;
  }
  s.wakeRead.store(reader);
  s.wakeWrite.store(writer);
  return true;
}

}  // namespace

CNetReceiver::CNetReceiver()
    : ThreadBase(0),
      idleCountdown_(0),
      burstObject_(nullptr),
      burstCount_(0),
      burstBytes_(0),
      quietNext_(false),
      lastWaitQuiet_(false),
      busySinceWait_(false),
      busyPass_(false),
      targeted_(false),
      fullPassTick_(0),
      selfThread_(0) {}

CNetReceiver::~CNetReceiver() { Stop(); }

CNetReceiver::ReadyEntry* CNetReceiver::FindReady(ITPObject* transport) {
  auto it = std::lower_bound(
      snapshot_.begin(), snapshot_.end(), transport,
      [](const ReadyEntry& e, ITPObject* t) { return std::less<ITPObject*>()(e.transport, t); });
  return it != snapshot_.end() && it->transport == transport ? &*it : nullptr;
}

int CNetReceiver::Run() {
  NetState& s = Net();
  // Looked up once: the id costs a system call on some platforms, and
  // turns run on one thread.
  if (selfThread_ == 0) selfThread_ = qz::CurrentThreadId();
  DispatchLayerEvents();
  if (idleCountdown_ <= 0) idleCountdown_ = PollQueueLength();
  if (targeted_ && qz::TickMs() - fullPassTick_ >= kIdleSleepMs) {
    // Transports that showed nothing get their turn too, now and then.
    targeted_ = false;
    fullPassTick_ = qz::TickMs();
  }

  bool passEnd = false;
  bool skipped = false;
  void (*destroy)(void*) = nullptr;
  void* destroyArg = nullptr;
  {
    QZ_Guard<QZ_Mutex> receiver(s.receiverLock);
    ITPObject* transport = nullptr;
    ReadyEntry* entry = nullptr;
    {
      QZ_Guard<QZ_Mutex> queue(s.queueLock);
      if (!s.queue.empty()) {
        transport = s.queue.front();
        s.queue.pop_front();
        entry = FindReady(transport);
        if (targeted_ && (entry == nullptr || !entry->serve)) {
          // The check showed nothing of its own: passed over.
          s.queue.push_back(transport);
          skipped = true;
        } else {
          s.polling = transport;
          s.pollingThread = selfThread_;
        }
      }
    }
    if (skipped) {
      if (--idleCountdown_ <= 0) passEnd = true;
    } else if (transport == nullptr) {
      passEnd = true;
    } else {
      const uint64_t bytesBefore = transport->BytesReceived();
      int result;
      if (entry != nullptr) {
        // What the check showed is used up by this turn; a further turn in
        // the same pass (a burst) has nothing new from it.
        const short ready = entry->ready;
        entry->ready = 0;
        entry->serve = false;
        result = transport->Serve(ready);
      } else {
        // Queued after the last check: nothing is known of its sockets.
        result = transport->Poll();
      }
      QZ_Guard<QZ_Mutex> queue(s.queueLock);
      s.polling = nullptr;
      s.pollingThread = 0;
      if (s.retired == transport) {
        // Its layer went away inside the poll: not queued again, freed below.
        destroy = s.retireDestroy;
        destroyArg = s.retireArg;
        s.retired = nullptr;
        s.retireDestroy = nullptr;
        s.retireArg = nullptr;
        burstObject_ = nullptr;
        burstCount_ = 0;
        burstBytes_ = 0;
      } else if (result == 0) {
        if (burstObject_ != transport) {
          burstObject_ = transport;
          burstCount_ = 0;
          burstBytes_ = 0;
        }
        ++burstCount_;
        // Each poll reads up to one chunk (64 KiB), so turns alone would let
        // a flooding peer take kMaxBurst chunks before anyone else is read.
        burstBytes_ += transport->BytesReceived() - bytesBefore;
        busySinceWait_ = true;
        busyPass_ = true;
        if (burstCount_ < kMaxBurst && burstBytes_ < kMaxBurstBytes) {
          s.queue.push_front(transport);
        } else {
          // Served long enough in a row: the others get their turn first.
          s.queue.push_back(transport);
          burstObject_ = nullptr;
          burstCount_ = 0;
          burstBytes_ = 0;
          if (--idleCountdown_ <= 0) passEnd = true;
        }
      } else {
        s.queue.push_back(transport);
        burstObject_ = nullptr;
        burstCount_ = 0;
        burstBytes_ = 0;
        if (--idleCountdown_ <= 0) passEnd = true;
      }
    }
    if (destroy != nullptr) destroy(destroyArg);
  }
  if (passEnd) {
    const bool busy = busyPass_;
    busyPass_ = false;
    idleCountdown_ = 0;
    // After a pass that did something, look without waiting; wait only
    // when that shows nothing.
    if (!busy || !WaitForWork(true)) WaitForWork(false);
  }
  return 0;
}

bool CNetReceiver::WaitForWork(bool busy) {
  NetState& s = Net();
  // Quiet after a wake-up, and on while the quiet waits keep finding work.
  const bool quiet = !busy && (quietNext_ || (lastWaitQuiet_ && busySinceWait_));
  // Armed before the set is read: work given from here on is either in the
  // set or followed by a wake-up byte. A quiet wait is not armed; its short
  // time-out bounds the delay of such work instead. A check that does not
  // wait needs no wake-up.
  if (!busy && !quiet) s.wakeArmed.store(true);
  int timeout = busy ? 0 : static_cast<int>(quiet ? kQuietWaitMs : kIdleSleepMs);
  waitItems_.clear();
  waitOwners_.clear();
  waitDue_.clear();
  {
    // The receiver lock keeps every queued transport alive while its
    // sockets and timers are read (removal takes it); the queue lock is
    // not held while transports are called.
    QZ_Guard<QZ_Mutex> receiver(s.receiverLock);
    {
      QZ_Guard<QZ_Mutex> queue(s.queueLock);
      waitObjects_.assign(s.queue.begin(), s.queue.end());
    }
    for (size_t i = 0; i < waitObjects_.size(); ++i) {
      waitObjects_[i]->AddWaitItems(&waitItems_);
      waitOwners_.resize(waitItems_.size(), i);
      int due = waitObjects_[i]->NextTimerDueMs();
      waitDue_.push_back(due);
      if (!busy && due >= 0 && due < timeout) timeout = due;
    }
  }
  if (!busy) {
    bool eventsQueued;
    {
      QZ_Guard<QZ_Mutex> events(s.eventLock);
      eventsQueued = !s.events.empty();
    }
    if (eventsQueued) {
      s.wakeArmed.store(false);
      quietNext_ = false;
      lastWaitQuiet_ = quiet;
      busySinceWait_ = false;
      fullPassTick_ = qz::TickMs();
      targeted_ = false;
      snapshot_.clear();  // nothing was looked at: every transport polls
      waitObjects_.clear();
      return true;
    }
    // A timer due already waits 1 ms: one that never stops being due (a
    // zero period) must not turn the loop into a spin.
    if (timeout < 1) timeout = 1;
  }
  const qz::Socket wakeRead = busy ? qz::kInvalidSocket : s.wakeRead.load();
  if (wakeRead != qz::kInvalidSocket) {
    waitItems_.push_back(qz::PollItem{wakeRead, qz::kPollRead, 0});
  }
  // Without any lock: removal is never held up by the wait. A socket in the
  // set may be closed meanwhile; that only ends the wait early.
  const uint64_t waitStart = qz::TickMs();
  int ready = qz::SocketPoll(waitItems_.data(), static_cast<int>(waitItems_.size()), timeout);
  const uint64_t now = qz::TickMs();
  const int64_t waited = static_cast<int64_t>(now - waitStart);

  // What each transport showed, for the next pass.
  snapshot_.clear();
  if (ready >= 0) {
    snapshot_.reserve(waitObjects_.size());
    for (size_t i = 0; i < waitObjects_.size(); ++i) {
      const bool due = waitDue_[i] >= 0 && waitDue_[i] <= waited;
      snapshot_.push_back(ReadyEntry{waitObjects_[i], 0, due});
    }
    if (ready > 0) {
      for (size_t i = 0; i < waitOwners_.size(); ++i) {
        if (waitItems_[i].ready == 0) continue;
        snapshot_[waitOwners_[i]].ready |= waitItems_[i].ready;
        snapshot_[waitOwners_[i]].serve = true;
      }
    }
  }
  bool anyDue = false;
  for (const ReadyEntry& e : snapshot_) anyDue = anyDue || e.serve;
  std::sort(snapshot_.begin(), snapshot_.end(), [](const ReadyEntry& a, const ReadyEntry& b) {
    return std::less<ITPObject*>()(a.transport, b.transport);
  });

  if (busy) {
    waitObjects_.clear();
    waitItems_.clear();
    waitOwners_.clear();
    if (ready < 0) {
      // The check itself failed (too many sockets, ...): every transport
      // polls for itself in the next pass, as without checks.
      targeted_ = false;
      fullPassTick_ = now;
      return true;
    }
    if (!anyDue) return false;
    targeted_ = true;
    return true;
  }

  quietNext_ = false;
  lastWaitQuiet_ = quiet;
  busySinceWait_ = false;
  s.wakeArmed.store(false);
  s.waits.fetch_add(1, std::memory_order_relaxed);
  if (ready > 0) s.waitsEndedByReadiness.fetch_add(1, std::memory_order_relaxed);
  bool woken = false;
  if (ready < 0) {
    // The wait itself failed (too many sockets, ...): pace as a sleep would.
    qz::SleepMs(static_cast<uint32_t>(timeout));
  } else if (wakeRead != qz::kInvalidSocket && waitItems_.back().ready != 0) {
    // Woken (or a late byte of the last armed wait): the next wait is quiet.
    woken = true;
    quietNext_ = !quiet;
    // Stop closes the channel only after this thread has ended.
    char drain[64];
    for (int i = 0; i < 16 && qz::SocketRecv(wakeRead, drain, sizeof(drain), false) > 0; ++i) {
    }
  }
  // Only transport sockets ended the wait: the next pass serves just their
  // transports and those whose timer is due by now.
  targeted_ = ready > 0 && !woken && now - fullPassTick_ < kIdleSleepMs;
  if (!targeted_) fullPassTick_ = now;
  waitObjects_.clear();
  waitItems_.clear();
  waitOwners_.clear();
  return true;
}

bool StartNetReceivers() {
  NetState& s = Net();
  {
    QZ_Guard<QZ_Mutex> queue(s.queueLock);
    s.queue.clear();
  }
  for (CNetReceiver* r : s.receivers) delete r;
  s.receivers.clear();
  s.wakeArmed.store(false);
  if (!OpenWakePair(s)) {
    QZ_LOG(LOG_WARNING,
           "network receiver: no wake-up channel (error %d); idle waits run to their time-out",
           qz::LastSocketError());
  }
  CNetReceiver* receiver = new CNetReceiver();
  if (!receiver->Start()) {
    QZ_LOG(LOG_SEVERE, "network receiver thread could not be started");
    delete receiver;
    return false;
  }
  s.receivers.push_back(receiver);
  s.receiverThread.store(receiver->ThreadId());
  return true;
}

void StopNetReceivers() {
  NetState& s = Net();
  for (CNetReceiver* r : s.receivers) {
    r->Stop();
    delete r;
  }
  s.receivers.clear();
  s.receiverThread.store(0);
  CloseWakePair(s);
  QZ_Guard<QZ_Mutex> queue(s.queueLock);
  s.queue.clear();
}

bool IsNetReceiverThread() {
  uint32_t id = Net().receiverThread.load();
  return id != 0 && id == qz::CurrentThreadId();
}

void WakeNetReceiver() {
  NetState& s = Net();
  if (!s.wakeArmed.exchange(false)) return;
  // The caller's last socket error is its own business, not the wake-up's.
  const int savedError = qz::LastSocketError();
  {
    QZ_Guard<QZ_Mutex> wake(s.wakeLock);
    const qz::Socket w = s.wakeWrite.load();
    const char byte = 1;
    if (w != qz::kInvalidSocket) qz::SocketSend(w, &byte, 1);
  }
  qz::SetLastSocketError(savedError);
}

void NetReceiverWaitCounts(uint64_t* waits, uint64_t* endedByReadiness) {
  NetState& s = Net();
  if (waits != nullptr) *waits = s.waits.load(std::memory_order_relaxed);
  if (endedByReadiness != nullptr) {
    *endedByReadiness = s.waitsEndedByReadiness.load(std::memory_order_relaxed);
  }
}

void PushPollObject(ITPObject* transport) {
  if (transport == nullptr) return;
  NetState& s = Net();
  {
    QZ_Guard<QZ_Mutex> queue(s.queueLock);
    s.queue.push_back(transport);
  }
  WakeNetReceiver();
}

void PushPollObjectFront(ITPObject* transport) {
  if (transport == nullptr) return;
  NetState& s = Net();
  {
    QZ_Guard<QZ_Mutex> queue(s.queueLock);
    s.queue.push_front(transport);
  }
  WakeNetReceiver();
}

ITPObject* PopPollObject() {
  NetState& s = Net();
  QZ_Guard<QZ_Mutex> queue(s.queueLock);
  if (s.queue.empty()) return nullptr;
  ITPObject* front = s.queue.front();
  s.queue.pop_front();
  return front;
}

int PollQueueLength() {
  NetState& s = Net();
  QZ_Guard<QZ_Mutex> queue(s.queueLock);
  return static_cast<int>(s.queue.size());
}

void RemovePollObject(ITPObject* transport) {
  NetState& s = Net();
  QZ_Guard<QZ_Mutex> receiver(s.receiverLock);
  QZ_Guard<QZ_Mutex> queue(s.queueLock);
  for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
    if (*it == transport) {
      s.queue.erase(it);
      break;
    }
  }
}

void AwaitPollInProgress() {
  if (IsNetReceiverThread()) return;
  // Held by the receiver for each whole poll: taking it once is the wait.
  QZ_Guard<QZ_Mutex> receiver(Net().receiverLock);
}

bool IsPollingOnThisThread(ITPObject* transport) {
  if (transport == nullptr) return false;
  NetState& s = Net();
  QZ_Guard<QZ_Mutex> queue(s.queueLock);
  return s.polling == transport && s.pollingThread == qz::CurrentThreadId();
}

bool RetirePollObject(ITPObject* transport, void (*destroy)(void*), void* arg) {
  NetState& s = Net();
  QZ_Guard<QZ_Mutex> queue(s.queueLock);
  if (transport == nullptr || s.polling != transport ||
      s.pollingThread != qz::CurrentThreadId() || s.retired != nullptr) {
    return false;
  }
  s.retired = transport;
  s.retireDestroy = destroy;
  s.retireArg = arg;
  return true;
}

uint32_t NextLayerId() { return Net().layerIdCounter.fetch_add(1) + 1; }

void RegisterLayer(uint32_t id, CMessageLayer* layer) {
  NetState& s = Net();
  QZ_Guard<QZ_Mutex> registry(s.registryLock);
  s.layers[id] = layer;
}

void UnregisterLayer(uint32_t id) {
  NetState& s = Net();
  QZ_Guard<QZ_Mutex> registry(s.registryLock);
  s.layers.erase(id);
}

CMessageLayer* FindLayer(uint32_t id) {
  NetState& s = Net();
  QZ_Guard<QZ_Mutex> registry(s.registryLock);
  auto it = s.layers.find(id);
  return it == s.layers.end() ? nullptr : it->second;
}

void PostLayerEvent(uint32_t layerId, uint64_t param) {
  NetState& s = Net();
  {
    QZ_Guard<QZ_Mutex> events(s.eventLock);
    s.events.push_back(LayerEvent{layerId, param});
  }
  WakeNetReceiver();
}

void DispatchLayerEvents() {
  NetState& s = Net();
  for (;;) {
    LayerEvent event;
    {
      // The event lock is not held during delivery, so a handler may post.
      QZ_Guard<QZ_Mutex> events(s.eventLock);
      if (s.events.empty()) return;
      event = s.events.front();
      s.events.pop_front();
    }
    QZ_Guard<QZ_Mutex> registry(s.registryLock);
    auto it = s.layers.find(event.layerId);
    if (it == s.layers.end()) continue;
    IMessageHandler* handler = it->second->Handler();
    if (handler != nullptr) handler->OnEvent(it->second, event.param);
  }
}
