#include "QZ_API/CThreadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <vector>

#include "QZ_API/WaitFor.h"

namespace {

class TestDrive : public IThreadDrive {
 public:
  TestDrive(int threads, std::vector<int>* events = nullptr, int tag = 0)
      : IThreadDrive(threads), events_(events), tag_(tag) {}
  int Drive(uint32_t threadId) override {
    {
      std::lock_guard<std::mutex> g(mu_);
      workers_.insert(threadId);
    }
    ++calls;
    return 1;
  }
  int OnThreadStarted(uint32_t threadId) override {
    startedBy.store(threadId);
    if (events_ != nullptr) events_->push_back(tag_);
    return 0;
  }
  int OnThreadStopped(uint32_t threadId) override {
    stoppedBy.store(threadId);
    if (events_ != nullptr) events_->push_back(-tag_);
    return 0;
  }
  size_t Workers() {
    std::lock_guard<std::mutex> g(mu_);
    return workers_.size();
  }

  std::atomic<int> calls{0};
  std::atomic<uint32_t> startedBy{0};
  std::atomic<uint32_t> stoppedBy{0};

 private:
  std::vector<int>* events_;
  int tag_;
  std::mutex mu_;
  std::set<uint32_t> workers_;
};

TEST(CThreadManager, NoDrivesAndZeroThreadCount) {
  CThreadManager none;
  EXPECT_EQ(0, none.Start());
  EXPECT_EQ(0u, none.WorkerCount());
  EXPECT_EQ(0, none.Stop());

  TestDrive zero(0);
  CThreadManager m;
  m.AddDrive(&zero);
  m.AddDrive(nullptr);
  EXPECT_EQ(1u, m.Drives().size());
  EXPECT_EQ(0, m.Start());
  EXPECT_EQ(0u, m.WorkerCount());
  qz::SleepMs(20);
  EXPECT_EQ(0, zero.calls.load());
  EXPECT_EQ(0, m.Stop());
}

TEST(CThreadManager, TwoDrivesStartAndStopInOrder) {
  std::vector<int> events;
  TestDrive a(1, &events, 1);
  TestDrive b(1, &events, 2);
  CThreadManager m;
  m.AddDrive(&a);
  m.AddDrive(&b);
  ASSERT_EQ(0, m.Start());
  EXPECT_EQ(2u, m.WorkerCount());
  ASSERT_TRUE(WaitFor([&] { return a.calls.load() > 2 && b.calls.load() > 2; }));
  EXPECT_EQ(qz::CurrentThreadId(), a.startedBy.load());
  EXPECT_EQ(0, m.Stop());
  EXPECT_EQ(0u, m.WorkerCount());
  EXPECT_EQ((std::vector<int>{1, 2, -1, -2}), events);
  EXPECT_EQ(qz::CurrentThreadId(), b.stoppedBy.load());
  EXPECT_EQ(1u, a.Workers());
  EXPECT_EQ(1u, b.Workers());

  // Stopped workers call no more; the manager can start again.
  int after = a.calls.load();
  qz::SleepMs(20);
  EXPECT_EQ(after, a.calls.load());
  ASSERT_EQ(0, m.Start());
  EXPECT_EQ(2u, m.WorkerCount());
  EXPECT_EQ(0, m.Stop());
}

TEST(CThreadManager, SecondStartAddsNoWorkers) {
  TestDrive two(2);
  CThreadManager m;
  m.AddDrive(&two);
  ASSERT_EQ(0, m.Start());
  EXPECT_EQ(2u, m.WorkerCount());
  ASSERT_EQ(0, m.Start());
  EXPECT_EQ(2u, m.WorkerCount());
  ASSERT_TRUE(WaitFor([&] { return two.Workers() == 2; }));
  // A drive added later gets its workers at the next Start.
  TestDrive late(1);
  m.AddDrive(&late);
  ASSERT_EQ(0, m.Start());
  EXPECT_EQ(3u, m.WorkerCount());
  EXPECT_EQ(0, m.Stop());
  EXPECT_EQ(2u, two.Workers());
}

// Fails to create the worker of the n-th call.
class FailingManager : public CThreadManager {
 public:
  explicit FailingManager(int failAt) : failAt_(failAt) {}
  int created = 0;

 protected:
  CThreadImp* CreateWorker(IThreadDrive* drive) override {
    ++created;
    return new CThreadImp(drive, created == failAt_ ? -1 : 0);
  }

 private:
  int failAt_;
};

TEST(CThreadManager, FailedWorkerStopsStartButKeepsEarlierOnes) {
  TestDrive first(1);
  TestDrive second(1);
  TestDrive third(1);
  FailingManager m(2);
  m.AddDrive(&first);
  m.AddDrive(&second);
  m.AddDrive(&third);
  testing::internal::CaptureStdout();
  EXPECT_EQ(-1, m.Start());
  EXPECT_EQ("CThreadManager create thread fail!\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ(1u, m.WorkerCount());
  ASSERT_TRUE(WaitFor([&] { return first.calls.load() > 0; }));
  EXPECT_EQ(0, third.calls.load());
  EXPECT_EQ(0, m.Stop());
  EXPECT_EQ(qz::CurrentThreadId(), first.stoppedBy.load());
  EXPECT_EQ(0u, second.stoppedBy.load());
}

TEST(CThreadManager, DestructorStopsLeftoverWorkers) {
  TestDrive d(1);
  {
    CThreadManager m;
    m.AddDrive(&d);
    ASSERT_EQ(0, m.Start());
    ASSERT_TRUE(WaitFor([&] { return d.calls.load() > 0; }));
  }
  int after = d.calls.load();
  qz::SleepMs(20);
  EXPECT_EQ(after, d.calls.load());
}

// Stop from one of the manager's own workers would wait for itself.
class SelfStopDrive : public IThreadDrive {
 public:
  CThreadManager* manager = nullptr;
  std::atomic<bool> go{false};
  std::atomic<int> result{1};
  int Drive(uint32_t) override {
    if (go.load() && result.load() == 1) result.store(manager->Stop());
    return 1;
  }
};

TEST(CThreadManager, StopFromOwnWorkerIsRefused) {
  SelfStopDrive d;
  CThreadManager m;
  d.manager = &m;
  m.AddDrive(&d);
  ASSERT_EQ(0, m.Start());
  d.go = true;  // the manager is not locked: only once Start has returned
  ASSERT_TRUE(WaitFor([&] { return d.result.load() != 1; }));
  EXPECT_EQ(-1, d.result.load());
  EXPECT_EQ(1u, m.WorkerCount());
  EXPECT_EQ(0, m.Stop());
}

}  // namespace
