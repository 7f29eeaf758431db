#include "QZ_API/ThreadBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "QZ_API/IThreadDrive.h"
#include "QZ_API/WaitFor.h"
#include "logging/LogFile.h"

namespace {

// Counts its passes and the threads they ran on; what Run returns and
// whether it stops itself is set by the test.
class Counter : public ThreadBase {
 public:
  explicit Counter(int stackSize = 0) : ThreadBase(stackSize) {}
  ~Counter() override { Stop(); }

  int Run() override {
    int n = ++runs;
    {
      std::lock_guard<std::mutex> g(mu);
      ids.insert(qz::CurrentThreadId());
    }
    if (stopSelfAt.load() == n) selfStopResult.store(Stop() ? 1 : 0);
    if (restartSelfAt.load() == n) selfStartResult.store(Start() ? 1 : 0);
    if (restartOnOuterStopAt.load() == n) {
      // Runs into another thread's Stop, then asks for itself.
      if (WaitFor([&] { return State() == kStopping; })) {
        if (alsoStopSelf.load()) selfStopResult.store(Stop() ? 1 : 0);
        selfStartResult.store(Start() ? 1 : 0);
      }
    }
    if (quit.load() || endAt.load() == n) return -1;
    qz::SleepMs(1);
    return 0;
  }
  size_t DistinctThreads() {
    std::lock_guard<std::mutex> g(mu);
    return ids.size();
  }

  std::atomic<int> runs{0};
  std::atomic<int> stopSelfAt{-1};
  std::atomic<int> restartSelfAt{-1};
  std::atomic<int> endAt{-1};
  std::atomic<int> restartOnOuterStopAt{-1};
  std::atomic<bool> alsoStopSelf{false};
  std::atomic<bool> quit{false};
  std::atomic<int> selfStopResult{-1};
  std::atomic<int> selfStartResult{-1};
  std::mutex mu;
  std::set<uint32_t> ids;
};

TEST(ThreadBase, StartTwiceKeepsOneThread) {
  Counter t;
  EXPECT_EQ(ThreadBase::kIdle, t.State());
  ASSERT_TRUE(t.Start());
  uint32_t id = t.ThreadId();
  EXPECT_NE(0u, id);
  EXPECT_TRUE(t.Start());
  EXPECT_EQ(id, t.ThreadId());
  ASSERT_TRUE(WaitFor([&] { return t.runs.load() >= 5; }));
  EXPECT_EQ(1u, t.DistinctThreads());
  EXPECT_TRUE(t.Stop());
  EXPECT_EQ(ThreadBase::kIdle, t.State());
  EXPECT_EQ(0u, t.ThreadId());
  int after = t.runs.load();
  qz::SleepMs(20);
  EXPECT_EQ(after, t.runs.load()) << "Run called after Stop returned";
}

TEST(ThreadBase, StopWithoutStartIsTrue) {
  Counter t;
  EXPECT_TRUE(t.Stop());
  EXPECT_EQ(ThreadBase::kIdle, t.State());
}

TEST(ThreadBase, StopFromOwnBodyThenRestart) {
  Counter t;
  t.stopSelfAt = 3;
  ASSERT_TRUE(t.Start());
  ASSERT_TRUE(WaitFor([&] { return t.selfStopResult.load() != -1; }));
  EXPECT_EQ(0, t.selfStopResult.load()) << "Stop on the own thread must return false";
  EXPECT_EQ(ThreadBase::kStopping, t.State());
  // The thread ends after that Run: no fourth pass.
  qz::SleepMs(30);
  EXPECT_EQ(3, t.runs.load());

  // A new Start waits for the ended thread and really runs again.
  t.stopSelfAt = -1;
  ASSERT_TRUE(t.Start());
  EXPECT_EQ(ThreadBase::kRunning, t.State());
  ASSERT_TRUE(WaitFor([&] { return t.runs.load() >= 6; }));
  EXPECT_EQ(2u, t.DistinctThreads());
  EXPECT_TRUE(t.Stop());
  EXPECT_EQ(ThreadBase::kIdle, t.State());
}

TEST(ThreadBase, StartFromOwnBodyCancelsOwnStop) {
  Counter t;
  t.stopSelfAt = 2;
  t.restartSelfAt = 2;
  ASSERT_TRUE(t.Start());
  ASSERT_TRUE(WaitFor([&] { return t.runs.load() >= 6; }));
  EXPECT_EQ(0, t.selfStopResult.load());
  EXPECT_EQ(1, t.selfStartResult.load());
  EXPECT_EQ(1u, t.DistinctThreads());
  EXPECT_TRUE(t.Stop());
}

// A Start on the object's own thread may cancel only a stop the thread
// asked for itself; a Stop waiting on another thread must still return.
TEST(ThreadBase, OwnStartLeavesAnotherThreadsStopAlone) {
  for (bool stopSelfFirst : {false, true}) {
    SCOPED_TRACE(stopSelfFirst ? "own Stop, then own Start" : "own Start");
    Counter t;
    t.restartOnOuterStopAt = 2;
    t.alsoStopSelf = stopSelfFirst;
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(WaitFor([&] { return t.runs.load() >= 2; }));

    std::atomic<int> stopResult{-1};
    std::thread stopper([&] { stopResult.store(t.Stop() ? 1 : 0); });
    const bool returned = WaitFor([&] { return stopResult.load() != -1; }, 5000);
    if (!returned) t.quit = true;  // end the thread so that the stopper can be joined
    stopper.join();

    EXPECT_TRUE(returned) << "another thread's Stop was cancelled by Start on the own thread";
    EXPECT_EQ(1, stopResult.load());
    EXPECT_EQ(1, t.selfStartResult.load());
    if (stopSelfFirst) {
      EXPECT_EQ(0, t.selfStopResult.load());
    }
    EXPECT_EQ(2, t.runs.load()) << "the thread must end after the pass that asked";
    EXPECT_EQ(ThreadBase::kIdle, t.State());
    EXPECT_EQ(0u, t.ThreadId());
  }
}

TEST(ThreadBase, NegativeRunEndsThreadAndStopResets) {
  Counter t;
  t.endAt = 1;
  ASSERT_TRUE(t.Start());
  ASSERT_TRUE(WaitFor([&] { return t.State() == ThreadBase::kStopping; }));
  EXPECT_EQ(1, t.runs.load());
  EXPECT_TRUE(t.Stop());
  EXPECT_EQ(ThreadBase::kIdle, t.State());
  EXPECT_EQ(0u, t.ThreadId());
  // And it can run again.
  t.endAt = -1;
  ASSERT_TRUE(t.Start());
  ASSERT_TRUE(WaitFor([&] { return t.runs.load() >= 3; }));
}

TEST(ThreadBase, DestroyingARunningThreadStopsIt) {
  // A pass after destruction would touch freed memory (caught by ASan).
  Counter* t = new Counter();
  ASSERT_TRUE(t->Start());
  ASSERT_TRUE(WaitFor([&] { return t->runs.load() >= 2; }));
  delete t;
}

TEST(ThreadBase, CreationFailureIsLoggedAndLeavesIdle) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() /
                 ("qz_thread_fail_" + std::to_string(qz::ProcessId()));
  fs::create_directories(dir);
  LogFile::Global().SetPathPrefix((dir / "rt").string());

  Counter t(-1);  // a negative stack size cannot be created
  EXPECT_FALSE(t.Start());
  EXPECT_EQ(ThreadBase::kIdle, t.State());
  EXPECT_EQ(0u, t.ThreadId());
  EXPECT_TRUE(t.Stop());

  LogFile::Global().SetPathPrefix("");
  std::string text;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::remove_all(dir);
  EXPECT_NE(std::string::npos, text.find("TID ")) << text;
  EXPECT_NE(std::string::npos, text.find("[ERR]_beginthreadex failed, errno 22\r\n")) << text;

  t.SetStackSize(0);
  EXPECT_TRUE(t.Start());
  EXPECT_TRUE(t.Stop());
}

class CountingDrive : public IThreadDrive {
 public:
  explicit CountingDrive(int result) : result_(result) {}
  int Drive(uint32_t threadId) override {
    uint64_t now = qz::TickMs();
    uint64_t last = lastMs.exchange(now);
    if (last != 0 && now - last < minGap.load()) minGap.store(now - last);
    calls++;
    caller.store(threadId);
    return result_;
  }
  std::atomic<int> calls{0};
  std::atomic<uint64_t> lastMs{0};
  std::atomic<uint64_t> minGap{~0ull};
  std::atomic<uint32_t> caller{0};

 private:
  int result_;
};

TEST(CThreadImp, WithoutDriveEndsAtFirstRun) {
  CThreadImp w(nullptr);
  ASSERT_TRUE(w.Start());
  ASSERT_TRUE(WaitFor([&] { return w.State() == ThreadBase::kStopping; }));
  EXPECT_TRUE(w.Stop());
  EXPECT_EQ(ThreadBase::kIdle, w.State());
}

TEST(CThreadImp, IdleDriveIsPacedBusyDriveIsNot) {
  CountingDrive idle(1);
  CThreadImp w(&idle);
  ASSERT_TRUE(w.Start());
  ASSERT_TRUE(WaitFor([&] { return idle.calls.load() >= 5; }));
  EXPECT_EQ(w.ThreadId(), idle.caller.load());
  EXPECT_TRUE(w.Stop());
  EXPECT_GE(idle.minGap.load(), 4u) << "a drive reporting nothing done must wait ~5 ms";

  // 3000 calls would take 15 s with a pause after each.
  CountingDrive busy(0);
  CThreadImp b(&busy);
  ASSERT_TRUE(b.Start());
  EXPECT_TRUE(WaitFor([&] { return busy.calls.load() >= 3000; }, 10000));
  EXPECT_TRUE(b.Stop());
}

}  // namespace
