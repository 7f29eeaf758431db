// Peers that stop reading while their connections stay up, as a frozen PCS
// or PTS does, or a dead route with the connection still established: what
// waits in the library stays within its bound by the library's own count,
// the host's calls return at once, nothing queued is lost or reordered, and
// once the peer reads again what was queued goes out, followed by what
// comes next.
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
#include "messaging/KGMMessage.h"
#include "sdk/HandlerRegistry.h"
#include "sdk/IPlateChain.h"
#include "tests/e2e/E2eHarness.h"
#include "tests/logging/LogCapture.h"

namespace {

using peers::WaitFor;

constexpr int64_t kBound = CMessageLayer::kDefaultSendBacklogBytes;

EAS_AlarmRecord Alarm(uint32_t number) {
  EAS_AlarmRecord a;
  std::memset(&a, 0, sizeof a);
  std::snprintf(a.alarmId, sizeof a.alarmId, "A%05u", number);
  a.channelNo = 2;
  a.alarmType = 3;
  std::snprintf(a.ptsIp, sizeof a.ptsIp, "10.1.2.3");
  std::snprintf(a.ptsIpy, sizeof a.ptsIpy, "10.1.2.4");
  a.picPort = 8080;
  a.picPorty = 8081;
  a.alarmTime = 1766839212;
  std::snprintf(a.message, sizeof a.message, "ZA12345");
  return a;
}

// The number in `line` right after `before`; -1 when there is none.
int64_t NumberAfter(const std::string& line, const std::string& before) {
  const size_t at = line.find(before);
  if (at == std::string::npos) return -1;
  return std::strtoll(line.c_str() + at + before.size(), nullptr, 10);
}

// The number in `line` right before `after`; -1 when there is none.
int64_t NumberBefore(const std::string& line, const std::string& after) {
  const size_t at = line.find(after);
  if (at == std::string::npos || at == 0) return -1;
  size_t begin = at;
  while (begin > 0 && line[begin - 1] >= '0' && line[begin - 1] <= '9') --begin;
  if (begin == at) return -1;
  return std::strtoll(line.c_str() + begin, nullptr, 10);
}

std::vector<std::string> LinesHolding(const LogCapture& log, const std::string& part) {
  std::vector<std::string> out;
  for (const std::string& line : log.Lines()) {
    if (line.find(part) != std::string::npos) out.push_back(line);
  }
  return out;
}

// The library started with reconnect intervals of 0 s and no log output of
// its own; the scenario reads the log through a capture. The capture goes
// before EAS_Clean, which deletes the logger.
class StalledPeers : public ::testing::Test {
 protected:
  void SetUp() override {
    baseline_ = LiveMessageCount();
    EAS_SetMsgServiceCallBack(&Recorder::OnService, &recorder);
    EAS_InitRecord init;
    std::memset(&init, 0, sizeof init);
    std::strncpy(init.logLevel, "9", sizeof init.logLevel - 1);
    ASSERT_EQ(0, EAS_Init(&init));
    log.reset(new LogCapture);
  }
  void TearDown() override {
    log.reset();
    EXPECT_EQ(0, EAS_Clean());
    EAS_SetMsgServiceCallBack(nullptr, nullptr);
    EXPECT_EQ(baseline_, LiveMessageCount()) << "protocol messages outlived EAS_Clean";
    EXPECT_EQ(0, HeldSendBytes()) << "texts held for sending outlived EAS_Clean";
  }

  Recorder recorder;
  std::unique_ptr<LogCapture> log;

 private:
  int32_t baseline_ = 0;
};

TEST_F(StalledPeers, APcsThatStopsReadingCostsAtMostTheBoundAndGetsWhatWasQueuedInOrder) {
  peers::StandInPcs pcs;
  pcs.expires = 3600;  // no heartbeat in the scenario: every refusal is an alarm
  pcs.stopReadingAfterRegister = true;
  ASSERT_TRUE(pcs.Start());
  ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
  ASSERT_TRUE(WaitFor([&] { return recorder.CountService(EAS_SERVER_PCS, 1) == 1; }));
  ASSERT_TRUE(WaitFor([&] { return pcs.ReadingPaused(); }));

  const uint32_t kAlarms = 40000;
  int64_t slowestUs = 0;
  int64_t mostHeld = 0;
  for (uint32_t n = 1; n <= kAlarms; ++n) {
    const EAS_AlarmRecord alarm = Alarm(n);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(0, EAS_SendAlarm2PCS(&alarm));
    const int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
    slowestUs = std::max(slowestUs, us);
    mostHeld = std::max(mostHeld, HeldSendBytes());
  }
  // The worker has taken every alarm while the PCS still reads nothing.
  IPlateChain* pcsChain = HandlerRegistry::GetPlateChain(kPcsHandlerId);
  ASSERT_NE(nullptr, pcsChain);
  ASSERT_TRUE(WaitFor([&] { return pcsChain->ReadyCount() == 0; }, 120000));
  ASSERT_TRUE(WaitFor([&] { return !LinesHolding(*log, "wait to be written").empty(); }));
  mostHeld = std::max(mostHeld, HeldSendBytes());

  // A call that waited for the peer would not return before the resume:
  // any finite bound catches it; this one leaves room for slow suites.
  EXPECT_LT(slowestUs, 5000000);
  EXPECT_LE(mostHeld, kBound);
  EXPECT_GT(HeldSendBytes(), kBound / 2) << "the backlog should stand near its bound";
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PCS, 0)) << "the connection must stay up";
  const std::vector<std::string> full = LinesHolding(*log, "wait to be written");
  ASSERT_EQ(1u, full.size());
  EXPECT_NE(std::string::npos, full[0].find("127.0.0.1:" + std::to_string(pcs.Port())))
      << full[0];
  const int64_t waiting = NumberAfter(full[0], "is not taking what is sent: ");
  EXPECT_GT(waiting, 0) << full[0];
  EXPECT_LE(waiting, kBound) << full[0];
  EXPECT_EQ(0u, LinesHolding(*log, "alarm dropped").size()) << "no line per alarm";

  pcs.ResumeReading();
  ASSERT_TRUE(WaitFor([&] { return HeldSendBytes() == 0; }, 120000));
  // Sent once what waited has gone out: it finds room again.
  const EAS_AlarmRecord after = Alarm(99999);
  ASSERT_EQ(0, EAS_SendAlarm2PCS(&after));
  ASSERT_TRUE(WaitFor([&] { return pcs.LastReceived().Form()["id"] == "A99999"; }, 30000));

  const std::vector<peers::WireMessage> got = pcs.Received("cuDpAlarm");
  const size_t queued = got.size() - 1;
  ASSERT_GE(queued, 1000u) << "at least a thousand alarms wait without loss";
  ASSERT_LT(queued, kAlarms) << "nothing was refused: the bound was never reached";
  // The alarms the library took are the first ones, in order, none twice.
  for (size_t i = 0; i < queued; ++i) {
    char id[16];
    std::snprintf(id, sizeof id, "A%05u", static_cast<unsigned>(i + 1));
    ASSERT_EQ(id, got[i].Form()["id"]) << "at " << i;
  }
  EXPECT_EQ(1u, LinesHolding(*log, "wait to be written").size()) << "one warning per run";
  const std::vector<std::string> drained = LinesHolding(*log, "everything waiting has been written");
  ASSERT_EQ(1u, drained.size());
  // Every alarm either reached the PCS or was counted as refused.
  EXPECT_EQ(static_cast<int64_t>(kAlarms - queued),
            NumberBefore(drained[0], " messages were refused"))
      << drained[0];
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
