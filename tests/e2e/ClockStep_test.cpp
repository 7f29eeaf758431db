// A host whose wall clock is stepped while the library runs (an NTP step at
// start-up, a manual correction, a domain time sync): reconnects and the
// seconds a PTS heartbeat reports since its login follow real time, not
// the step.
//
// Through the exports, in a program linked with the library's objects, so
// that the scenario can step the wall clock the library reads.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "QZ_API/QZ_OS.h"
#include "tests/e2e/E2eHarness.h"

namespace {

using peers::WaitFor;

constexpr int64_t kHourMs = INT64_C(3600000);

int64_t WallMs() {
  int64_t s = 0;
  uint32_t ms = 0;
  qz::WallClockNow(&s, &ms);
  return s * 1000 + ms;
}

// The library with reconnect intervals of 1 s, a PCS and a PTS whose login
// answer asks for a heartbeat every 666 ms.
class ClockStep : public ::testing::Test {
 protected:
  void SetUp() override {
    pts.heartbeat = 1;
    ASSERT_TRUE(pcs.Start());
    ASSERT_TRUE(pts.Start());
    EAS_SetMsgServiceCallBack(&Recorder::OnService, &recorder);
    EAS_InitRecord init;
    std::memset(&init, 0, sizeof init);
    init.pcsReconnectInterval = 1;
    init.ptsReconnectInterval = 1;
    std::strncpy(init.logLevel, "9", sizeof init.logLevel - 1);
    ASSERT_EQ(0, EAS_Init(&init));
  }
  void TearDown() override {
    qz::SetWallClockShiftForTest(0);
    EXPECT_EQ(0, EAS_Clean());
    EAS_SetMsgServiceCallBack(nullptr, nullptr);
    pcs.Stop();
    pts.Stop();
  }

  // Every "easHeartbeat" the PTS received from `fromMs` on carries the
  // whole seconds since the login answer before it: not more than the real
  // seconds plus 2, and not far less. Returns how many were checked.
  int CheckExpires(uint64_t fromMs) {
    uint64_t loginMs = 0;
    int checked = 0;
    for (const peers::WireMessage& m : pts.Received()) {
      if (m.isResponse) continue;
      // The stand-in answers a login as it reads it.
      if (m.operation == "funLoginPts") loginMs = m.receivedMs;
      if (m.operation != "easHeartbeat" || m.receivedMs < fromMs || loginMs == 0) continue;
      const double real = static_cast<double>(m.receivedMs - loginMs) / 1000.0;
      const double expires = static_cast<double>(std::strtoul(m.Form()["expires"].c_str(), nullptr, 10));
      EXPECT_LE(expires, real + 2) << "expires " << m.Form()["expires"] << " after " << real << " s";
      EXPECT_GE(expires, real - 3) << "expires " << m.Form()["expires"] << " after " << real << " s";
      worstExpiresGap_ = std::max(worstExpiresGap_, std::fabs(expires - real));
      ++checked;
    }
    return checked;
  }

  peers::StandInPcs pcs;
  peers::StandInPts pts;
  Recorder recorder;
  double worstExpiresGap_ = 0;  // seconds between "expires" and the real time
};

TEST_F(ClockStep, ReconnectsAndHeartbeatsFollowRealTimeAcrossStepsBackAndForward) {
  ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
  EAS_PtsServerRecord record = PtsRecord(21, pts.Port());
  ASSERT_GT(EAS_AddPTS(&record), 0);
  ASSERT_TRUE(WaitFor([&] {
    return recorder.CountService(EAS_SERVER_PCS, 1) == 1 &&
           recorder.CountService(EAS_SERVER_PTS, 1) == 1;
  }));

  int64_t shift = 0;
  for (int64_t step : {-kHourMs, kHourMs}) {
    SCOPED_TRACE(step < 0 ? "an hour back" : "an hour forward");
    const int64_t before = WallMs();
    shift += step;
    qz::SetWallClockShiftForTest(shift);
    ASSERT_NEAR(static_cast<double>(step), static_cast<double>(WallMs() - before), 5000.0)
        << "the library's wall clock did not move";
    const uint64_t steppedMs = peers::NowMs();

    // Heartbeats of the login from before the step.
    size_t beats = pts.Count("easHeartbeat");
    ASSERT_TRUE(WaitFor([&] { return pts.Count("easHeartbeat") >= beats + 2; }));
    EXPECT_GE(CheckExpires(steppedMs), 2);

    // Both peers close; both are back within a few seconds.
    const int pcsOnline = recorder.CountService(EAS_SERVER_PCS, 1);
    const int ptsOnline = recorder.CountService(EAS_SERVER_PTS, 1);
    pcs.CloseConnections();
    pts.CloseConnections();
    const uint64_t closedMs = peers::NowMs();
    EXPECT_TRUE(WaitFor(
        [&] {
          return recorder.CountService(EAS_SERVER_PCS, 1) > pcsOnline &&
                 recorder.CountService(EAS_SERVER_PTS, 1) > ptsOnline;
        },
        8000))
        << "PCS online " << recorder.CountService(EAS_SERVER_PCS, 1) - pcsOnline << ", PTS online "
        << recorder.CountService(EAS_SERVER_PTS, 1) - ptsOnline << " after "
        << peers::NowMs() - closedMs << " ms";
    std::printf("[ measured ] %s: PCS and PTS online again %llu ms after the close\n",
                step < 0 ? "an hour back" : "an hour forward",
                static_cast<unsigned long long>(peers::NowMs() - closedMs));

    // Heartbeats of the login after the close.
    beats = pts.Count("easHeartbeat");
    ASSERT_TRUE(WaitFor([&] { return pts.Count("easHeartbeat") >= beats + 2; }));
    EXPECT_GE(CheckExpires(closedMs), 2);
  }
  std::printf("[ measured ] \"expires\" at most %.3f s from the real seconds since the login\n",
              worstExpiresGap_);
}

}  // namespace
