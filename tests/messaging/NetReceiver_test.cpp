// The receiver's turns are driven by hand over fake transports whose polls
// are scripted, so the order of service can be read off a log; the removal
// and stop contracts run against the real receiver thread.
#include "messaging/CNetReceiver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "messaging/CMessageLayer.h"
#include "messaging/IMessageHandler.h"
#include "tests/messaging/MessageLayerTestPeer.h"
#include "transport/ITPObject.h"

namespace {

using layertest::WaitFor;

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
    return script_ ? script_(n) : 1;
  }
  std::atomic<int> polls{0};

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
