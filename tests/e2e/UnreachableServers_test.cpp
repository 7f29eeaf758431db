// PTS servers that cannot be reached: a machine switched off behind a
// firewall that drops the connection attempt, whose connects neither
// succeed nor are refused and wait out their full 3 s per address. They
// hold no other server back: a healthy server added after ten of them comes
// online at once, one that drops is back within its reconnect interval, a
// hanging server removed, replaced or renamed while its connect waits
// leaves nothing behind, and EAS_Clean does not wait for the connects.
//
// Through the exports, in a program linked with the library's objects: the
// hanging servers are listeners whose accept queue is full.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "QZ_API/QZ_OS.h"
#include "tests/e2e/E2eHarness.h"
#include "tests/transport/TransportTestPeers.h"

namespace {

using peers::NowMs;
using peers::WaitFor;

constexpr uint32_t kIntervalSeconds = 1;

class UnreachableServers : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // Reconnect intervals of 1 s.
    ASSERT_EQ(0, EAS_Clean());
    StartLibrary("9", kIntervalSeconds);
  }

  // Adds `count` servers whose connects hang, on both addresses.
  void AddHangingServers(int count, uint32_t firstId) {
    for (int i = 0; i < count; ++i) {
      hanging_.emplace_back(new tpt::FullBacklogListener);
      ASSERT_TRUE(hanging_.back()->full) << "could not fill the listen queue";
      EAS_PtsServerRecord record =
          PtsRecord(firstId + static_cast<uint32_t>(i), hanging_.back()->port(), "127.0.0.1",
                    "127.0.0.1");
      ASSERT_GT(EAS_AddPTS(&record), 0);
    }
    // Their first attempts are under way.
    qz::SleepMs(300);
  }

  std::vector<std::unique_ptr<tpt::FullBacklogListener>> hanging_;
};

TEST_F(UnreachableServers, TenThatHangDelayNoHealthyServer) {
  AddHangingServers(10, 100);
  if (HasFatalFailure()) return;

  const uint64_t added = NowMs();
  EAS_PtsServerRecord record = PtsRecord(5, pts.Port());
  ASSERT_GT(EAS_AddPTS(&record), 0);
  ASSERT_TRUE(WaitFor([&] { return recorder.CountService(EAS_SERVER_PTS, 1) == 1; }));
  const uint64_t firstOnline = NowMs() - added;
  std::printf("healthy PTS added after 10 hanging ones: online after %.2f s\n",
              static_cast<double>(firstOnline) / 1000.0);
  EXPECT_LE(firstOnline, 2000u);

  // It drops its connection a little after each login; each time it is back
  // within the interval plus 2 s, while the hanging ones keep retrying.
  for (int round = 1; round <= 3; ++round) {
    qz::SleepMs(1500);
    pts.CloseConnections();
    const uint64_t closed = NowMs();
    ASSERT_TRUE(WaitFor([&] { return recorder.CountService(EAS_SERVER_PTS, 1) == round + 1; },
                        30000));
    const uint64_t back = NowMs() - closed;
    std::printf("healthy PTS closed (round %d): online again after %.2f s\n", round,
                static_cast<double>(back) / 1000.0);
    EXPECT_LE(back, kIntervalSeconds * 1000u + 2000u);
  }
  EXPECT_EQ(4, pts.Accepted());
}

// Removed, replaced and renamed (the same server id at another address)
// while their connects wait: nothing reported for the old ones afterwards,
// the renamed one comes online at its new address, and nothing is left
// behind (the fixture checks the messages; ASan and TSan the rest).
TEST_F(UnreachableServers, AServerChangedWhileItsConnectWaitsLeavesNothingBehind) {
  AddHangingServers(3, 200);
  if (HasFatalFailure()) return;
  EXPECT_EQ(0, EAS_DeletePTS(200));
  EAS_PtsServerRecord replaced = PtsRecord(201, hanging_[1]->port(), "127.0.0.1", "127.0.0.1");
  ASSERT_GT(EAS_AddPTS(&replaced), 0);
  EAS_PtsServerRecord renamed = PtsRecord(202, pts.Port());
  const int32_t renamedHandle = EAS_AddPTS(&renamed);
  ASSERT_GT(renamedHandle, 0);
  const uint64_t changed = NowMs();
  ASSERT_TRUE(WaitFor([&] { return recorder.CountService(EAS_SERVER_PTS, 1) == 1; }));
  EXPECT_LE(NowMs() - changed, 2000u);
  // Past the old attempts' waits and a retry of the replacement.
  qz::SleepMs(7000);
  const auto events = recorder.Service();
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(static_cast<uint32_t>(renamedHandle), events[0].server);
  EXPECT_EQ(1, pts.Accepted());
  EXPECT_EQ(0, EAS_DeletePTS(201));
  EXPECT_EQ(0, EAS_DeletePTS(202));
}

TEST_F(UnreachableServers, CleanWhileConnectsWaitDoesNotWaitForThem) {
  AddHangingServers(10, 300);
  if (HasFatalFailure()) return;
  const uint64_t start = NowMs();
  ASSERT_EQ(0, EAS_Clean());
  const uint64_t took = NowMs() - start;
  std::printf("EAS_Clean with 10 connects waiting: %llu ms\n",
              static_cast<unsigned long long>(took));
  EXPECT_LT(took, 3000u) << "longer than one connect's wait";
}

}  // namespace
