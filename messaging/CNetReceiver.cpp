// The process-wide state lives in one object that is created on first use
// and never destroyed, so layers that outlive static destruction (or are
// built by static initialisers) still find valid locks.
#include "messaging/CNetReceiver.h"

#include <atomic>
#include <deque>
#include <map>
#include <vector>

#include "QZ_API/QZ_Mutex.h"
#include "QZ_API/QZ_OS.h"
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
};

NetState& Net() {
  static NetState* state = new NetState;
  return *state;
}

}  // namespace

CNetReceiver::CNetReceiver() : ThreadBase(0), idleCountdown_(0), burstObject_(nullptr), burstCount_(0) {}

CNetReceiver::~CNetReceiver() { Stop(); }

int CNetReceiver::Run() {
  NetState& s = Net();
  DispatchLayerEvents();
  if (idleCountdown_ <= 0) idleCountdown_ = PollQueueLength();

  bool sleep = false;
  void (*destroy)(void*) = nullptr;
  void* destroyArg = nullptr;
  {
    QZ_Guard<QZ_Mutex> receiver(s.receiverLock);
    ITPObject* transport = nullptr;
    {
      QZ_Guard<QZ_Mutex> queue(s.queueLock);
      if (!s.queue.empty()) {
        transport = s.queue.front();
        s.queue.pop_front();
        s.polling = transport;
        s.pollingThread = qz::CurrentThreadId();
      }
    }
    if (transport == nullptr) {
      sleep = true;
    } else {
      int result = transport->Poll();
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
      } else if (result == 0) {
        burstCount_ = burstObject_ == transport ? burstCount_ + 1 : 1;
        burstObject_ = transport;
        if (burstCount_ < kMaxBurst) {
          s.queue.push_front(transport);
        } else {
          // Served long enough in a row: the others get their turn first.
          s.queue.push_back(transport);
          burstObject_ = nullptr;
          burstCount_ = 0;
        }
        // Activity: the next sleep comes only after a whole idle pass.
        idleCountdown_ = static_cast<int>(s.queue.size());
      } else {
        s.queue.push_back(transport);
        burstObject_ = nullptr;
        burstCount_ = 0;
        if (--idleCountdown_ <= 0) sleep = true;
      }
    }
    if (destroy != nullptr) destroy(destroyArg);
  }
  if (sleep) qz::SleepMs(kIdleSleepMs);
  return 0;
}

bool StartNetReceivers() {
  NetState& s = Net();
  {
    QZ_Guard<QZ_Mutex> queue(s.queueLock);
    s.queue.clear();
  }
  for (CNetReceiver* r : s.receivers) delete r;
  s.receivers.clear();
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
  QZ_Guard<QZ_Mutex> queue(s.queueLock);
  s.queue.clear();
}

bool IsNetReceiverThread() {
  uint32_t id = Net().receiverThread.load();
  return id != 0 && id == qz::CurrentThreadId();
}

void PushPollObject(ITPObject* transport) {
  if (transport == nullptr) return;
  NetState& s = Net();
  QZ_Guard<QZ_Mutex> queue(s.queueLock);
  s.queue.push_back(transport);
}

void PushPollObjectFront(ITPObject* transport) {
  if (transport == nullptr) return;
  NetState& s = Net();
  QZ_Guard<QZ_Mutex> queue(s.queueLock);
  s.queue.push_front(transport);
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
  QZ_Guard<QZ_Mutex> events(s.eventLock);
  s.events.push_back(LayerEvent{layerId, param});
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
