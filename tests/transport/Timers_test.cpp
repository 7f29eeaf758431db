#include <gtest/gtest.h>

#include <thread>

#include "TransportTestPeers.h"
#include "transport/TPTCPClient.h"

namespace {

class TimerClient : public TPTCPClient {
 public:
  explicit TimerClient(ITPListener* l) : TPTCPClient(l, new CThreadMutex) {}
  void SetTimerCounter(int32_t v) { timerIdCounter_ = v; }
  size_t TimerCount() { return timers_.size(); }
};

// Polls (no socket: Poll returns -1 but still fires timers) until cond.
bool PollUntil(TimerClient* c, const std::function<bool()>& cond, int ms = 10000) {
  return tpt::WaitFor([&] {
    c->Poll();
    return cond();
  }, ms);
}

}  // namespace

TEST(TransportTimers, FirstDelayThenPeriod) {
  tpt::RecordingListener l;
  TimerClient c(&l);
  uint64_t start = qz::TickMs();
  int id = c.SetTimer(200, 0, 7);
  ASSERT_GE(id, 1);
  EXPECT_EQ(-1, c.Poll());  // no socket, yet the timer fires
  ASSERT_EQ(1u, l.TimerCount());
  EXPECT_EQ(id, l.timers[0].first);
  EXPECT_EQ(7u, l.timers[0].second);
  ASSERT_TRUE(PollUntil(&c, [&] { return l.TimerCount() >= 3; }));
  auto times = l.With([&] { return l.timerTimes; });
  // Each firing comes a whole period after the one before was due; the
  // callbacks' own clock readings may lag their due time under load, so
  // the bound is taken from the start.
  EXPECT_GE(times[0], start);
  EXPECT_GE(times[1], start + 200u);
  EXPECT_GE(times[2], start + 400u);

  uint64_t set = qz::TickMs();
  int late = c.SetTimer(50, 300, 9);
  ASSERT_TRUE(PollUntil(&c, [&] {
    return l.With([&] {
      for (auto& t : l.timers)
        if (t.first == late) return true;
      return false;
    });
  }));
  EXPECT_GE(qz::TickMs() - set, 300u);
}

TEST(TransportTimers, NegativeTimesAreRefusedWithoutUsingAnId) {
  tpt::RecordingListener l;
  TimerClient c(&l);
  EXPECT_EQ(-1, c.SetTimer(-1, 0, 0));
  EXPECT_EQ(-1, c.SetTimer(0, -5, 0));
  EXPECT_EQ(1, c.SetTimer(10, 10, 0));
}

TEST(TransportTimers, AnswerOneKillsAndKillTimerReportsMissing) {
  tpt::RecordingListener l;
  l.timerAnswer = 1;
  TimerClient c(&l);
  int id = c.SetTimer(0, 0, 1);
  c.Poll();
  EXPECT_EQ(1u, l.TimerCount());
  EXPECT_EQ(0u, c.TimerCount());
  EXPECT_EQ(-1, c.KillTimer(id));
  c.Poll();
  EXPECT_EQ(1u, l.TimerCount());

  l.timerAnswer = 0;
  int other = c.SetTimer(0, 0, 2);
  EXPECT_EQ(0, c.KillTimer(other));
  c.Poll();
  EXPECT_EQ(1u, l.TimerCount());
}

TEST(TransportTimers, DueTimersFireInAscendingIdOutsideTheLock) {
  struct LockProbe : tpt::RecordingListener {
    TPTCPClient* owner = nullptr;
    int onTimer(int id, uint32_t p) override {
      // Another thread must be able to take the transport's lock now.
      bool free = false;
      std::thread t([&] {
        owner->Lock();
        free = true;
        owner->Unlock();
      });
      t.join();
      EXPECT_TRUE(free);
      return RecordingListener::onTimer(id, p);
    }
  } l;
  TimerClient c(&l);
  l.owner = &c;
  int a = c.SetTimer(1000, 0, 1);
  int b = c.SetTimer(1000, 0, 2);
  c.Poll();
  ASSERT_EQ(2u, l.TimerCount());
  EXPECT_EQ(a, l.timers[0].first);
  EXPECT_EQ(b, l.timers[1].first);
}

TEST(TransportTimers, WithoutListenerNothingFires) {
  TimerClient c(nullptr);
  c.SetTimer(0, 0, 1);
  EXPECT_EQ(-1, c.Poll());
  EXPECT_EQ(1u, c.TimerCount());
}

TEST(TransportTimers, IdWrapsToOneAndSkipsIdsInUse) {
  tpt::RecordingListener l;
  TimerClient c(&l);
  c.SetTimerCounter(kTPIdWrap - 2);
  EXPECT_EQ(kTPIdWrap - 1, c.SetTimer(1000, 1000, 0));  // 2147418111
  EXPECT_EQ(1, c.SetTimer(1000, 1000, 0));
  EXPECT_EQ(2, c.SetTimer(1000, 1000, 0));
  // Wrap again while 1 and 2 still run: they are skipped, not replaced.
  c.SetTimerCounter(kTPIdWrap - 1);
  EXPECT_EQ(3, c.SetTimer(1000, 1000, 0));
  EXPECT_EQ(4u, c.TimerCount());
}
