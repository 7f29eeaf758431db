// Peers that stop reading while their connections stay up, as a frozen PCS
// or PTS does, or a dead route with the connection still established: what
// waits in the library stays within its bounds by the library's own count,
// the host's calls return at once (with -1 for an alarm past the bounds),
// nothing queued is lost or reordered, and once the peer reads again what
// was queued goes out, followed by what comes next.
//
// Through the exports, in a program linked with the library's objects, so
// that the scenario can read the library's own counts and log lines.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "messaging/CMessageLayer.h"
#include "sdk/HandlerRegistry.h"
#include "sdk/IPlateChain.h"
#include "tests/e2e/AlarmScenario.h"

namespace {

using peers::WaitFor;

constexpr int64_t kBound = CMessageLayer::kDefaultSendBacklogBytes;

class StalledPeers : public QuietLibrary {};

TEST_F(StalledPeers, APcsThatStopsReadingCostsAtMostTheBoundsAndGetsEveryAlarmTakenInOrder) {
  AlarmCountingPcs pcs;
  RegisterWithStalledPcs(pcs);
  if (HasFatalFailure()) return;
  IPlateChain* pcsChain = HandlerRegistry::GetPlateChain(kPcsHandlerId);
  ASSERT_NE(nullptr, pcsChain);

  // More than the connection's backlog and the worker's queue hold together.
  const uint32_t kAlarms = 100000;
  int64_t slowestUs = 0;
  int64_t mostHeld = 0;
  int64_t mostQueued = 0;
  std::vector<uint32_t> taken;
  for (uint32_t n = 1; n <= kAlarms; ++n) {
    const EAS_AlarmRecord alarm = NumberedAlarm(n);
    const auto start = std::chrono::steady_clock::now();
    const int32_t rc = EAS_SendAlarm2PCS(&alarm);
    const int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
    ASSERT_TRUE(rc == 0 || rc == -1) << rc;
    if (rc == 0) taken.push_back(n);
    slowestUs = std::max(slowestUs, us);
    mostHeld = std::max(mostHeld, HeldSendBytes());
    mostQueued = std::max(mostQueued, pcsChain->QueuedBytes());
  }
  // The worker holds back what the backlog cannot take while the PCS still
  // reads nothing.
  ASSERT_TRUE(WaitFor([&] { return pcsChain->HeldBackCount() > 0; }, 120000));
  mostHeld = std::max(mostHeld, HeldSendBytes());

  // A call that waited for the peer would not return before the resume:
  // any finite bound catches it; this one leaves room for slow suites.
  EXPECT_LT(slowestUs, 5000000);
  EXPECT_LE(mostHeld, kBound);
  EXPECT_LE(mostQueued, pcsChain->QueueLimit());
  EXPECT_GT(HeldSendBytes(), kBound / 2) << "the backlog should stand near its bound";
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PCS, 0)) << "the connection must stay up";
  const uint64_t refused = kAlarms - taken.size();
  ASSERT_GT(refused, 0u) << "nothing was refused: the bounds were never reached";
  ASSERT_GE(taken.size(), 1000u) << "at least a thousand alarms wait without loss";
  EXPECT_EQ(refused, pcsChain->RefusedCount());
  const std::vector<std::string> full = LinesHolding(*log, "PCSHandler: the queue is full");
  ASSERT_EQ(1u, full.size());
  const int64_t waiting = NumberAfter(full[0], "the queue is full: ");
  EXPECT_GT(waiting, 0) << full[0];
  EXPECT_LE(waiting, pcsChain->QueueLimit()) << full[0];
  EXPECT_EQ(0u, log->CountHolding({"alarm dropped"})) << "no line per alarm";
  EXPECT_EQ(0u, log->CountHolding({"wait to be written"}))
      << "the backlog refused an alarm instead of the worker holding it back";

  pcs.ResumeReading();
  ASSERT_TRUE(
      WaitFor([&] { return HeldSendBytes() == 0 && pcsChain->QueuedBytes() == 0; }, 120000));
  // Sent once what waited has gone out: it finds room again.
  const EAS_AlarmRecord after = NumberedAlarm(kAlarms + 1);
  ASSERT_EQ(0, EAS_SendAlarm2PCS(&after));
  taken.push_back(kAlarms + 1);
  ASSERT_TRUE(WaitFor([&] { return pcs.Count() >= taken.size(); }, 30000));

  // Every alarm the library took arrived, in call order, none twice.
  EXPECT_EQ(taken, pcs.Numbers());
  EXPECT_EQ(1u, LinesHolding(*log, "PCSHandler: the queue is full").size()) << "one warning per run";
  const std::vector<std::string> room = LinesHolding(*log, "PCSHandler: the queue has room again");
  ASSERT_EQ(1u, room.size());
  EXPECT_EQ(static_cast<int64_t>(refused), NumberBefore(room[0], " items were refused")) << room[0];
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PCS, 0));
  pcs.Stop();
}

TEST_F(StalledPeers, APtsThatStopsReadingKeepsItsHeartbeatsQueuedAndGetsThemInOrder) {
  peers::StandInPts pts;
  pts.heartbeat = 0;  // the shortest heartbeat the library keeps: every 500 ms
  pts.stopReadingAfterLogin = true;
  ASSERT_TRUE(pts.Start());
  EAS_PtsServerRecord record = PtsRecord(31, pts.Port());
  ASSERT_GT(EAS_AddPTS(&record), 0);
  ASSERT_TRUE(WaitFor([&] { return recorder.CountService(EAS_SERVER_PTS, 1) == 1; }));
  ASSERT_TRUE(WaitFor([&] { return pts.ReadingPaused(); }));

  // Heartbeats go on while nothing is read; what waits stays bounded.
  int64_t mostHeld = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        mostHeld = std::max(mostHeld, HeldSendBytes());
        return LinesHolding(*log, "Send HeartBeat to PTS").size() >= 4;
      },
      30000));
  EXPECT_LE(mostHeld, kBound);
  EXPECT_EQ(0u, pts.Count("easHeartbeat"));
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PTS, 0)) << "the connection must stay up";
  const size_t sentWhileStalled = LinesHolding(*log, "Send HeartBeat to PTS").size();

  pts.ResumeReading();
  ASSERT_TRUE(WaitFor([&] { return pts.Count("easHeartbeat") >= sentWhileStalled + 1; }, 30000));
  const std::vector<peers::WireMessage> beats = pts.Received("easHeartbeat");
  for (size_t i = 1; i < beats.size(); ++i) {
    EXPECT_LT(beats[i - 1].sequence, beats[i].sequence) << "at " << i;
    EXPECT_LE(std::strtoul(beats[i - 1].Form()["expires"].c_str(), nullptr, 10),
              std::strtoul(beats[i].Form()["expires"].c_str(), nullptr, 10))
        << "at " << i;
  }
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PTS, 0));
  EXPECT_EQ(0u, LinesHolding(*log, "wait to be written").size());
  pts.Stop();
}

}  // namespace
