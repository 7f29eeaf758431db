// The receiver's turns are driven by hand over fake transports whose polls
// are scripted, so the order of service can be read off a log; the removal
// and stop contracts run against the real receiver thread.
#include "messaging/CNetReceiver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "messaging/CMessageLayer.h"
#include "messaging/IMessageHandler.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMUnknownPacket.h"
#include "tests/messaging/MessageLayerTestPeer.h"
#include "transport/ITPObject.h"
#include "transport/TPTCPClient.h"

namespace {

using layertest::LoopbackPeer;
using layertest::WaitFor;
using layertest::WireMessage;

// Shared record of which transport was polled, in order.
struct PollLog {
  std::mutex mu;
  std::string order;
  void Add(char name) {
    std::lock_guard<std::mutex> lock(mu);
    order += name;
  }
  std::string Get() {
    std::lock_guard<std::mutex> lock(mu);
    return order;
  }
};

class FakeTransport : public ITPObject {
 public:
  FakeTransport(char name, PollLog* log, std::function<int(int)> script)
      : ITPObject(nullptr), name_(name), log_(log), script_(std::move(script)) {}
  ~FakeTransport() override { RemovePollObject(this); }
  int Send(uint32_t, const char*, int) override { return -1; }
  int RawSend(uint32_t, const char*, int) override { return -1; }
  int Poll() override {
    int n = polls.fetch_add(1);
    if (log_ != nullptr) log_->Add(name_);
    bytesReceived_.fetch_add(bytesPerPoll);
    return script_ ? script_(n) : 1;
  }
  void AddWaitItems(std::vector<qz::PollItem>* items) override {
    if (waitSocket != qz::kInvalidSocket) {
      items->push_back(qz::PollItem{waitSocket, qz::kPollRead, 0});
    }
  }
  std::atomic<int> polls{0};
  uint64_t bytesPerPoll = 0;                   // counted as received by each poll
  qz::Socket waitSocket = qz::kInvalidSocket;  // offered to the receiver's wait

 private:
  char name_;
  PollLog* log_;
  std::function<int(int)> script_;
};

std::function<int(int)> Idle() {
  return [](int) { return 1; };
}

class NetReceiverTurns : public ::testing::Test {
 protected:
  void SetUp() override { StopNetReceivers(); }  // nothing running, empty queue
  void TearDown() override { StopNetReceivers(); }
  void Turns(int n) {
    for (int i = 0; i < n; ++i) receiver_.Run();
  }
  // A client socket connected to `peer` with one byte waiting in it, so
  // that it stays readable; kInvalidSocket (and a failure) otherwise.
  static qz::Socket ReadableClient(LoopbackPeer* peer) {
    qz::Socket client = qz::SocketCreateTcp(qz::kFamilyIPv4);
    qz::SockAddr addr;
    int len = 0;
    bool ok = client != qz::kInvalidSocket && qz::AddrLookup("127.0.0.1", &addr, &len) == 0 &&
              qz::AddrSetPort(&addr, peer->port()) == 0 &&
              qz::SocketConnect(client, &addr, len) == 0 && peer->Accept() && peer->Send("x");
    if (!ok) {
      ADD_FAILURE() << "no readable loopback client";
      if (client != qz::kInvalidSocket) qz::SocketClose(client);
      return qz::kInvalidSocket;
    }
    return client;
  }
  CNetReceiver receiver_;  // never started: its turns run on the test thread
  PollLog log_;
};

TEST_F(NetReceiverTurns, IdleTransportsArePolledInOrderThenTheThreadSleeps) {
  FakeTransport a('A', &log_, Idle()), b('B', &log_, Idle()), c('C', &log_, Idle());
  PushPollObject(&a);
  PushPollObject(&b);
  PushPollObject(&c);
  Turns(3);
  EXPECT_EQ("ABC", log_.Get());
  EXPECT_EQ(0, receiver_.IdleCountdown());  // the third idle poll ended the pass with a sleep
  Turns(1);
  EXPECT_EQ("ABCA", log_.Get());
  EXPECT_EQ(2, receiver_.IdleCountdown());
}

TEST_F(NetReceiverTurns, ABurstIsServedBackToBackUntilIdle) {
  FakeTransport a('A', &log_, [](int n) { return n < 3 ? 0 : 1; });
  FakeTransport b('B', &log_, Idle()), c('C', &log_, Idle());
  PushPollObject(&a);
  PushPollObject(&b);
  PushPollObject(&c);
  Turns(6);
  EXPECT_EQ("AAAABC", log_.Get());
}

TEST_F(NetReceiverTurns, ABusyPeerCannotStarveTheOthers) {
  FakeTransport a('A', &log_, [](int) { return 0; });  // always has data
  FakeTransport b('B', &log_, Idle()), c('C', &log_, Idle());
  PushPollObject(&a);
  PushPollObject(&b);
  PushPollObject(&c);
  Turns(10 * (CNetReceiver::kMaxBurst + 2));
  std::string order = log_.Get();
  EXPECT_EQ(std::string(CNetReceiver::kMaxBurst, 'A') + "BC", order.substr(0, CNetReceiver::kMaxBurst + 2));
  // B and C each get a turn within every kMaxBurst + 2 turns.
  for (size_t at = 0; at + CNetReceiver::kMaxBurst + 2 <= order.size(); ++at) {
    std::string window = order.substr(at, CNetReceiver::kMaxBurst + 2);
    ASSERT_NE(std::string::npos, window.find('B')) << "at " << at;
    ASSERT_NE(std::string::npos, window.find('C')) << "at " << at;
  }
}

TEST_F(NetReceiverTurns, APeerReadingWholeChunksYieldsAfterEachChunk) {
  FakeTransport a('A', &log_, [](int) { return 0; });
  a.bytesPerPoll = CNetReceiver::kMaxBurstBytes;
  FakeTransport b('B', &log_, Idle()), c('C', &log_, Idle());
  PushPollObject(&a);
  PushPollObject(&b);
  PushPollObject(&c);
  Turns(30);
  EXPECT_EQ("ABCABCABCABCABCABCABCABCABCABC", log_.Get());
}

TEST_F(NetReceiverTurns, ABurstEndsOnceItsBytesReachTheBound) {
  const uint64_t perPoll = 8000;
  const size_t burst = static_cast<size_t>((CNetReceiver::kMaxBurstBytes + perPoll - 1) / perPoll);
  ASSERT_LT(burst, static_cast<size_t>(CNetReceiver::kMaxBurst));  // the bytes bound decides here
  FakeTransport a('A', &log_, [](int) { return 0; });
  a.bytesPerPoll = perPoll;
  FakeTransport b('B', &log_, Idle());
  PushPollObject(&a);
  PushPollObject(&b);
  Turns(static_cast<int>(2 * (burst + 1)));
  EXPECT_EQ(std::string(burst, 'A') + "B" + std::string(burst, 'A') + "B", log_.Get());
}

TEST_F(NetReceiverTurns, TheIdleWaitEndsWhenATransportSocketIsReady) {
  LoopbackPeer peer;
  qz::Socket client = ReadableClient(&peer);
  ASSERT_NE(qz::kInvalidSocket, client);

  FakeTransport idle('I', &log_, Idle());
  PushPollObject(&idle);
  uint64_t waits0 = 0, ready0 = 0, waits1 = 0, ready1 = 0;
  NetReceiverWaitCounts(&waits0, &ready0);
  Turns(1);  // a pass of one idle transport without sockets: the wait times out
  NetReceiverWaitCounts(&waits1, &ready1);
  EXPECT_EQ(waits0 + 1, waits1);
  EXPECT_EQ(ready0, ready1);

  FakeTransport reader('R', &log_, Idle());
  reader.waitSocket = client;  // readable: a byte waits in it
  PushPollObject(&reader);
  Turns(2);  // a pass over both, then the wait sees the socket
  NetReceiverWaitCounts(&waits0, &ready0);
  EXPECT_EQ(waits1 + 1, waits0);
  EXPECT_EQ(ready1 + 1, ready0);
  EXPECT_EQ("IIR", log_.Get());
  RemovePollObject(&reader);
  qz::SocketClose(client);
}

TEST_F(NetReceiverTurns, AfterAWaitOnlyTheReadyTransportsArePolled) {
  LoopbackPeer peer;
  qz::Socket client = ReadableClient(&peer);
  ASSERT_NE(qz::kInvalidSocket, client);
  FakeTransport a('A', &log_, Idle()), b('B', &log_, Idle()), c('C', &log_, Idle());
  a.waitSocket = client;  // stays readable: every wait ends at once because of A
  PushPollObject(&a);
  PushPollObject(&b);
  PushPollObject(&c);
  // Each cycle is one pass and its wait. A pass polls all three at least
  // every kIdleSleepMs; in between only A, whose socket ended the wait.
  int targeted = 0;
  for (int cycle = 0; cycle < 20; ++cycle) {
    size_t before = log_.Get().size();
    Turns(3);
    std::string pass = log_.Get().substr(before);
    // "AB" or "AC" when the bound runs out inside the pass.
    ASSERT_TRUE(pass == "A" || pass == "AB" || pass == "AC" || pass == "ABC") << pass;
    if (pass == "A") ++targeted;
  }
  EXPECT_GT(targeted, 0);
  RemovePollObject(&a);
  RemovePollObject(&b);
  RemovePollObject(&c);
  qz::SocketClose(client);
}

TEST_F(NetReceiverTurns, BusyPassesAfterAWaitStillReachTheOthers) {
  LoopbackPeer peer;
  qz::Socket client = ReadableClient(&peer);
  ASSERT_NE(qz::kInvalidSocket, client);
  // A is idle for two passes (so that a wait ends because of its socket
  // alone), then busy for good: no pass is idle again, no wait comes.
  FakeTransport a('A', nullptr, [](int n) { return n < 2 ? 1 : 0; });
  a.waitSocket = client;
  FakeTransport b('B', nullptr, Idle());
  PushPollObject(&a);
  PushPollObject(&b);
  Turns(4);
  int before = b.polls.load();
  EXPECT_TRUE(WaitFor(
      [&] {
        Turns(100);
        return b.polls.load() > before;
      },
      5000));
  RemovePollObject(&a);
  RemovePollObject(&b);
  qz::SocketClose(client);
}

class NullListener : public ITPListener {
 public:
  int onData(int, uint32_t, const char*, int) override { return 0; }
  int onClose(int, uint32_t) override { return 0; }
  int onConnect(int, uint32_t, const char*, int) override { return 0; }
  int onSendResult(int, uint32_t, int, int) override { return 0; }
  int onQueueChanged(int, int, int, int) override { return 0; }
  int onTimer(int, uint32_t) override { return 0; }
};

TEST(ReceiverWaitInputs, NextTimerDueFollowsTheTimers) {
  TPTCPClient silent(nullptr, new CThreadMutex());
  silent.SetTimer(10, 0, 1);
  EXPECT_EQ(-1, silent.NextTimerDueMs());  // without a listener timers never fire

  NullListener listener;
  TPTCPClient c(&listener, new CThreadMutex());
  EXPECT_EQ(-1, c.NextTimerDueMs());
  c.SetTimer(1000, 500, 1);
  int due = c.NextTimerDueMs();
  EXPECT_GT(due, 0);
  EXPECT_LE(due, 500);
  int now = c.SetTimer(1000, 0, 2);
  EXPECT_EQ(0, c.NextTimerDueMs());
  c.ProcessTimers();  // fires the second: next due a period later
  due = c.NextTimerDueMs();
  EXPECT_GT(due, 0);
  EXPECT_LE(due, 500);
  c.KillTimer(now);
  EXPECT_LE(c.NextTimerDueMs(), 500);
}

TEST(ReceiverWaitInputs, AClientOffersItsSocketAndWritesOnlyWithRowsQueued) {
  LoopbackPeer peer;
  NullListener listener;
  TPTCPClient c(&listener, new CThreadMutex());
  std::vector<qz::PollItem> items;
  c.AddWaitItems(&items);
  EXPECT_TRUE(items.empty());  // no socket yet
  c.SetWaitTime(3, 0);
  int sock = c.Connect("127.0.0.1", peer.port());
  ASSERT_GE(sock, 0);
  ASSERT_TRUE(peer.Accept());
  c.AddWaitItems(&items);
  ASSERT_EQ(1u, items.size());
  EXPECT_EQ(sock, items[0].socket);
  EXPECT_EQ(qz::kPollRead, items[0].wanted);
  static const char kText[] = "row";
  ASSERT_GT(c.Send(0, kText, 3), 0);
  items.clear();
  c.AddWaitItems(&items);
  ASSERT_EQ(1u, items.size());
  EXPECT_EQ(qz::kPollRead | qz::kPollWrite, items[0].wanted);
  c.Close();
  items.clear();
  c.AddWaitItems(&items);
  EXPECT_TRUE(items.empty());
}

TEST_F(NetReceiverTurns, QueueOperations) {
  FakeTransport a('A', nullptr, Idle()), b('B', nullptr, Idle()), c('C', nullptr, Idle());
  EXPECT_EQ(nullptr, PopPollObject());
  PushPollObject(&a);
  PushPollObject(&b);
  PushPollObjectFront(&c);
  EXPECT_EQ(3, PollQueueLength());
  RemovePollObject(&c);
  FakeTransport absent('X', nullptr, Idle());
  RemovePollObject(&absent);
  EXPECT_EQ(2, PollQueueLength());
  EXPECT_EQ(&a, PopPollObject());
  EXPECT_EQ(&b, PopPollObject());
  EXPECT_EQ(nullptr, PopPollObject());
}

TEST_F(NetReceiverTurns, ATransportRetiredInsideItsPollIsNotQueuedAgain) {
  int destroyed = 0;
  FakeTransport* self = nullptr;
  bool insideSeen = false;
  bool retired = false;
  FakeTransport a('A', &log_, [&](int) {
    insideSeen = IsPollingOnThisThread(self);
    retired = RetirePollObject(self, [](void* arg) { ++*static_cast<int*>(arg); }, &destroyed);
    EXPECT_EQ(0, destroyed);  // not before the poll has returned
    return 0;
  });
  self = &a;
  FakeTransport b('B', &log_, Idle());
  PushPollObject(&a);
  PushPollObject(&b);
  EXPECT_FALSE(IsPollingOnThisThread(&a));
  EXPECT_FALSE(RetirePollObject(&a, nullptr, nullptr));
  Turns(3);
  EXPECT_TRUE(insideSeen);
  EXPECT_TRUE(retired);
  EXPECT_EQ(1, destroyed);
  EXPECT_EQ("ABB", log_.Get());
  EXPECT_EQ(1, PollQueueLength());
}

class EventHandler : public IMessageHandler {
 public:
  int OnEvent(CMessageLayer* layer, uint64_t param) override {
    std::lock_guard<std::mutex> lock(mu);
    events.push_back({layer, param});
    onReceiver = IsNetReceiverThread();
    return 0;
  }
  std::mutex mu;
  std::vector<std::pair<CMessageLayer*, uint64_t>> events;
  bool onReceiver = false;
  size_t Count() {
    std::lock_guard<std::mutex> lock(mu);
    return events.size();
  }
};

TEST_F(NetReceiverTurns, EventsReachTheLayersHandlerAndUnknownIdsAreDropped) {
  EventHandler h;
  CMessageLayer first(&h);
  CMessageLayer second(&h);
  EXPECT_EQ(first.LayerId() + 1, second.LayerId());
  EXPECT_EQ(&first, FindLayer(first.LayerId()));
  PostLayerEvent(second.LayerId(), 77);
  PostLayerEvent(0xFFFFFFF0u, 1);
  PostLayerEvent(first.LayerId(), 5);
  DispatchLayerEvents();
  ASSERT_EQ(2u, h.events.size());
  EXPECT_EQ(&second, h.events[0].first);
  EXPECT_EQ(77u, h.events[0].second);
  EXPECT_EQ(&first, h.events[1].first);
  uint32_t gone;
  {
    CMessageLayer temporary(&h);
    gone = temporary.LayerId();
  }
  EXPECT_EQ(nullptr, FindLayer(gone));
  PostLayerEvent(gone, 3);
  DispatchLayerEvents();
  EXPECT_EQ(2u, h.events.size());
}

TEST(NetReceiverThread, EventsAreDeliveredOnTheReceiverThread) {
  ASSERT_TRUE(StartNetReceivers());
  EventHandler h;
  {
    CMessageLayer layer(&h);
    PostLayerEvent(layer.LayerId(), 42);
    EXPECT_TRUE(WaitFor([&] { return h.Count() == 1; }));
  }
  StopNetReceivers();
  EXPECT_TRUE(h.onReceiver);
  EXPECT_FALSE(IsNetReceiverThread());
}

TEST(NetReceiverThread, RemovalWaitsForThePollInProgress) {
  ASSERT_TRUE(StartNetReceivers());
  std::atomic<bool> inPoll{false}, release{false}, pollDone{false};
  FakeTransport a('A', nullptr, [&](int n) {
    if (n == 0) {
      inPoll = true;
      WaitFor([&] { return release.load(); });
      pollDone = true;
    }
    return 1;
  });
  PushPollObject(&a);
  ASSERT_TRUE(WaitFor([&] { return inPoll.load(); }));
  std::atomic<bool> removed{false};
  bool doneWhenRemoved = false;
  std::thread remover([&] {
    RemovePollObject(&a);
    doneWhenRemoved = pollDone.load();
    removed = true;
  });
  qz::SleepMs(100);
  EXPECT_FALSE(removed.load());  // still waiting for the poll
  release = true;
  remover.join();
  EXPECT_TRUE(doneWhenRemoved);
  EXPECT_EQ(0, PollQueueLength());
  int polls = a.polls.load();
  qz::SleepMs(50);
  EXPECT_EQ(polls, a.polls.load());
  StopNetReceivers();
}

// Counts what reaches a layer's handler.
class CountingHandler : public IMessageHandler {
 public:
  int OnMessage(CMessageLayer*, KGMMessage*, const char*) override {
    messages.fetch_add(1);
    return 0;
  }
  int OnTimer(CMessageLayer*, int, uint32_t param) override {
    std::lock_guard<std::mutex> lock(mu);
    firings.push_back({param, qz::TickMs()});
    return 0;
  }
  std::vector<std::pair<uint32_t, uint64_t>> Firings() {
    std::lock_guard<std::mutex> lock(mu);
    return firings;
  }
  size_t FiringsOf(uint32_t param) {
    std::lock_guard<std::mutex> lock(mu);
    size_t n = 0;
    for (const auto& f : firings) n += f.first == param ? 1 : 0;
    return n;
  }
  std::atomic<int> messages{0};
  std::mutex mu;
  std::vector<std::pair<uint32_t, uint64_t>> firings;  // (param, tick)
};

TEST(NetReceiverThread, AWakeUpEndsTheIdleWait) {
  ASSERT_TRUE(StartNetReceivers());
  FakeTransport a('A', nullptr, Idle());  // no sockets: only the wake-up can end a wait early
  PushPollObject(&a);
  ASSERT_TRUE(WaitFor([&] { return a.polls.load() > 2; }));
  uint64_t ready0 = 0, ready1 = 0;
  NetReceiverWaitCounts(nullptr, &ready0);
  for (int i = 0; i < 20; ++i) {
    qz::SleepMs(20);
    WakeNetReceiver();
  }
  qz::SleepMs(20);
  NetReceiverWaitCounts(nullptr, &ready1);
  // Each wake-up lands while the receiver waits, bar the odd one between passes.
  EXPECT_GE(ready1 - ready0, 10u);
  RemovePollObject(&a);
  StopNetReceivers();
}

TEST(NetReceiverThread, AMessageArrivingWhileIdleIsDelivered) {
  ASSERT_TRUE(StartNetReceivers());
  CountingHandler h;
  LoopbackPeer peer;
  {
    CMessageLayer layer(&h);
    ASSERT_EQ(0, layer.Connect("127.0.0.1", peer.port(), 3000));
    ASSERT_TRUE(peer.Accept());
    uint64_t ready0 = 0, ready1 = 0;
    NetReceiverWaitCounts(nullptr, &ready0);
    for (int i = 1; i <= 20; ++i) {
      qz::SleepMs(15);  // the receiver is back in its idle wait
      ASSERT_TRUE(peer.Send(WireMessage(false, static_cast<uint32_t>(i), "x=1")));
      ASSERT_TRUE(WaitFor([&] { return h.messages.load() == i; }, 5000)) << "message " << i;
    }
    NetReceiverWaitCounts(nullptr, &ready1);
    EXPECT_GE(ready1 - ready0, 10u);  // the arrivals ended waits, not their time-outs
  }
  StopNetReceivers();
}

TEST(NetReceiverThread, LayersRemovedWhileTheReceiverWaitsLeaveTheOthersWorking) {
  ASSERT_TRUE(StartNetReceivers());
  CountingHandler h;
  const int kLayers = 8;
  std::vector<std::unique_ptr<LoopbackPeer>> peers;
  std::vector<std::unique_ptr<CMessageLayer>> layers;
  for (int i = 0; i < kLayers; ++i) {
    peers.emplace_back(new LoopbackPeer());
    layers.emplace_back(new CMessageLayer(&h));
    ASSERT_EQ(0, layers.back()->Connect("127.0.0.1", peers.back()->port(), 3000));
    ASSERT_TRUE(peers.back()->Accept());
  }
  // All but the last go, each while the receiver idles with its socket in
  // the wait set; removal does not wait for the wait.
  for (int i = 0; i + 1 < kLayers; ++i) {
    qz::SleepMs(7);
    uint64_t start = qz::TickMs();
    layers[static_cast<size_t>(i)].reset();
    EXPECT_LT(qz::TickMs() - start, 2000u) << "layer " << i;
  }
  ASSERT_TRUE(peers.back()->Send(WireMessage(false, 1, "x=1")));
  EXPECT_TRUE(WaitFor([&] { return h.messages.load() == 1; }, 5000));
  layers.clear();
  StopNetReceivers();
}

// What reaches the handler, told apart by layer: the flooded layer's
// sequences must arrive in order; the others are counted.
class RoleHandler : public IMessageHandler {
 public:
  int OnMessage(CMessageLayer* layer, KGMMessage* message, const char*) override {
    if (layer == busy.load()) {
      const uint32_t expected = busyLast.load() + 1;
      if (message->sequence != expected) outOfOrder.fetch_add(1);
      busyLast.store(message->sequence);
      busyCount.fetch_add(1);
    } else if (layer == late.load()) {
      lateCount.fetch_add(1);
      busyCountAtLate.store(busyCount.load());
    } else {
      others.fetch_add(1);
    }
    return 0;
  }
  int OnTimer(CMessageLayer* layer, int, uint32_t) override {
    if (layer == ticking.load()) ticks.fetch_add(1);
    return 0;
  }
  std::atomic<CMessageLayer*> busy{nullptr}, late{nullptr}, ticking{nullptr};
  std::atomic<uint32_t> busyLast{0};
  std::atomic<int> busyCount{0}, outOfOrder{0}, lateCount{0}, busyCountAtLate{-1}, others{0};
  std::atomic<int> ticks{0};
};

TEST(NetReceiverThread, AFloodingConnectionAmongManyIdleOnesLeavesTheOthersServed) {
  ASSERT_TRUE(StartNetReceivers());
  RoleHandler h;
  const int kIdle = 40;
  std::vector<std::unique_ptr<LoopbackPeer>> peers;
  std::vector<std::unique_ptr<CMessageLayer>> layers;
  // Idle connections, each with a peer that never sends, then the flooded
  // one, the one that sends and receives one message mid-flood, and one
  // whose socket never shows anything but whose timer runs.
  for (int i = 0; i < kIdle + 3; ++i) {
    peers.emplace_back(new LoopbackPeer());
    layers.emplace_back(new CMessageLayer(&h));
  }
  CMessageLayer* busy = layers[kIdle].get();
  CMessageLayer* late = layers[kIdle + 1].get();
  CMessageLayer* ticking = layers[kIdle + 2].get();
  LoopbackPeer& busyPeer = *peers[kIdle];
  LoopbackPeer& latePeer = *peers[kIdle + 1];
  h.busy = busy;
  h.late = late;
  h.ticking = ticking;
  for (size_t i = 0; i < layers.size(); ++i) {
    ASSERT_EQ(0, layers[i]->Connect("127.0.0.1", peers[i]->port(), 3000)) << i;
    ASSERT_TRUE(peers[i]->Accept()) << i;
  }

  std::atomic<bool> stop{false};
  std::atomic<uint32_t> sent{0};
  std::thread flood([&] {
    uint32_t seq = 0;
    while (!stop.load()) {
      std::string batch;
      for (int i = 0; i < 64; ++i) batch += WireMessage(false, ++seq, "x=1");
      if (!busyPeer.Send(batch)) break;
      sent.store(seq);
    }
  });
  const int kTicksWanted = 5;
  // Flooding for real before the others are asked anything.
  const bool flooding = WaitFor([&] { return h.busyCount.load() > 1000; }, 20000);
  int ticksBefore = h.ticks.load();
  ASSERT_GT(ticking->SetTimer(5, 5, 7), 0);
  ASSERT_TRUE(latePeer.Send(WireMessage(false, 1, "y=2")));
  KGMMessage* out = new KGMUnknownPacketRequest();
  out->AddRef();
  out->sequence = 99;
  EXPECT_EQ(0, late->SendMessage(out));
  out->Release();
  const bool served = WaitFor(
      [&] { return h.lateCount.load() == 1 && h.ticks.load() - ticksBefore >= kTicksWanted; },
      20000);
  const int ticksDuringFlood = h.ticks.load() - ticksBefore;
  const int busyWhenServed = h.busyCount.load();
  // The row queued mid-flood went out.
  const bool answered = latePeer.ReadMessages(1, 20000);
  stop.store(true);
  flood.join();
  const uint32_t total = sent.load();
  EXPECT_TRUE(WaitFor([&] { return h.busyLast.load() >= total; }, 20000));

  EXPECT_TRUE(flooding);
  EXPECT_TRUE(served) << "late " << h.lateCount.load() << ", ticks " << ticksDuringFlood;
  // Served while the flood went on, not after it had been stopped.
  EXPECT_LT(h.busyCountAtLate.load(), static_cast<int>(total));
  EXPECT_LT(busyWhenServed, static_cast<int>(total));
  EXPECT_TRUE(answered);
  if (answered) {
    EXPECT_EQ(99u, latePeer.messages()[0].sequence);
  }
  EXPECT_EQ(0, h.outOfOrder.load());
  EXPECT_EQ(0, h.others.load());
  // The receiver goes first: 43 sockets closed in a row while it waits on
  // them make Wine's server crash (removal during the wait has its own
  // test).
  StopNetReceivers();
  layers.clear();
}

TEST(NetReceiverThread, TimersFireWhileTheReceiverIdles) {
  ASSERT_TRUE(StartNetReceivers());
  CountingHandler h;
  {
    CMessageLayer layer(&h);  // not connected: only its timers give the receiver work
    uint64_t start = qz::TickMs();
    ASSERT_GT(layer.SetTimer(20, 20, 1), 0);
    ASSERT_TRUE(WaitFor([&] { return h.FiringsOf(1) >= 10; }, 10000));
    auto firings = h.Firings();
    // Never early: each firing at least a period after the one before.
    uint64_t last = start;
    for (const auto& f : firings) {
      if (f.first != 1) continue;
      EXPECT_GE(f.second - last, 19u);
      last = f.second;
    }
    // A timer set from this thread while the receiver waits on the first.
    qz::SleepMs(5);
    ASSERT_GT(layer.SetTimer(100000, 0, 2), 0);
    EXPECT_TRUE(WaitFor([&] { return h.FiringsOf(2) == 1; }, 5000));
  }
  StopNetReceivers();
}

TEST(NetReceiverThread, NothingIsPolledAfterStop) {
  ASSERT_TRUE(StartNetReceivers());
  FakeTransport a('A', nullptr, Idle());
  PushPollObject(&a);
  ASSERT_TRUE(WaitFor([&] { return a.polls.load() > 2; }));
  StopNetReceivers();
  EXPECT_EQ(0, PollQueueLength());
  int polls = a.polls.load();
  qz::SleepMs(50);
  EXPECT_EQ(polls, a.polls.load());
}

}  // namespace
