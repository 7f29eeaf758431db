// One host thread calls EAS_SendAlarm2PCS back to back, faster than the
// PCS worker can send, to a PCS that reads everything, and to one that
// reads more slowly than the worker sends. What waits for the worker and
// what waits to be written stay within their bounds by the library's own
// counts; an alarm past the bound gets -1 at its call, and the run of
// refusals is logged once with its count; every alarm that got 0 reaches
// the PCS, in call order, none twice, and no other.
//
// Through the exports, in a program linked with the library's objects, so
// that the scenario can read the library's own counts and log lines.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "QZ_API/QZ_OS.h"
#include "messaging/CMessageLayer.h"
#include "sdk/HandlerRegistry.h"
#include "sdk/IPlateChain.h"
#include "tests/e2e/AlarmScenario.h"

namespace {

using peers::WaitFor;

struct Pace {
  const char* name;
  uint64_t readBytesPerSecond;  // 0: as fast as the bytes come
};

void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.name; }

class AlarmQueue : public QuietLibrary, public ::testing::WithParamInterface<Pace> {};

TEST_P(AlarmQueue, BackToBackAlarmsAreBoundedRefusedAtTheCallAndEveryOneTakenArrivesInOrder) {
  const Pace pace = GetParam();
  AlarmCountingPcs pcs;
  pcs.SetReadRate(pace.readBytesPerSecond);
  ASSERT_TRUE(pcs.Start());
  ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
  ASSERT_TRUE(WaitFor([&] { return recorder.CountService(EAS_SERVER_PCS, 1) == 1; }));
  IPlateChain* chain = HandlerRegistry::GetPlateChain(kPcsHandlerId);
  ASSERT_NE(nullptr, chain);

  const uint32_t kAlarms = 200000;
  std::vector<uint32_t> taken;
  taken.reserve(kAlarms);
  uint64_t refused = 0;
  int64_t mostQueued = 0;
  int64_t mostHeld = 0;
  for (uint32_t n = 1; n <= kAlarms; ++n) {
    const EAS_AlarmRecord alarm = NumberedAlarm(n);
    const int32_t rc = EAS_SendAlarm2PCS(&alarm);
    if (rc == 0) {
      taken.push_back(n);
    } else {
      ASSERT_EQ(-1, rc);
      ++refused;
    }
    mostQueued = std::max(mostQueued, chain->QueuedBytes());
    mostHeld = std::max(mostHeld, HeldSendBytes());
  }
  if (pace.readBytesPerSecond > 0) {
    // The worker outran the reader: the backlog filled and the worker held
    // alarms back. Then the PCS reads at full speed, so that the rest
    // arrives within the scenario's time.
    ASSERT_TRUE(WaitFor(
        [&] {
          mostHeld = std::max(mostHeld, HeldSendBytes());
          return chain->HeldBackCount() > 0 || chain->QueuedBytes() == 0;
        },
        120000));
    EXPECT_GT(chain->HeldBackCount(), 0u) << "the PCS should have read more slowly than the worker sent";
    EXPECT_GT(mostHeld, CMessageLayer::kDefaultSendBacklogBytes / 2);
    pcs.SetReadRate(0);
  }
  ASSERT_TRUE(WaitFor([&] { return pcs.Count() >= taken.size(); }, 240000))
      << pcs.Count() << " of " << taken.size();
  ASSERT_TRUE(WaitFor([&] { return chain->QueuedBytes() == 0 && HeldSendBytes() == 0; }));

  EXPECT_LE(mostQueued, chain->QueueLimit());
  EXPECT_LE(mostHeld, CMessageLayer::kDefaultSendBacklogBytes);
  EXPECT_GT(refused, 0u) << "one host thread outruns the worker: the bound should have been met";
  EXPECT_EQ(refused, chain->RefusedCount());
  EXPECT_TRUE(taken == pcs.Numbers()) << "every alarm taken arrives, in call order, none twice, and "
                                         "no other ("
                                      << pcs.Count() << " arrived, " << taken.size() << " taken)";
  EXPECT_EQ(taken.size(), log->CountHolding({"<<alarm:  Peccancy alarm to PCS"}))
      << "the alarm line is written for every alarm taken, and only for those";

  // One warning per run of refusals and one line when it ends, with its
  // count: a new run needs the queue drained to half first, so even a long
  // overload gives a handful of lines, never one per alarm.
  const std::vector<std::string> full = LinesHolding(*log, "PCSHandler: the queue is full");
  const std::vector<std::string> room = LinesHolding(*log, "PCSHandler: the queue has room again");
  ASSERT_GE(full.size(), 1u);
  EXPECT_EQ(full.size(), room.size());
  EXPECT_LE(full.size(), 1 + taken.size() / 10000);
  int64_t counted = 0;
  for (const std::string& line : room) counted += NumberBefore(line, " items were refused");
  EXPECT_EQ(static_cast<int64_t>(refused), counted);
  EXPECT_EQ(0u, log->CountHolding({"wait to be written"})) << "the backlog refused an alarm";
  EXPECT_EQ(0u, log->CountHolding({"alarm dropped"}));
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PCS, 0)) << "the connection must stay up";
  pcs.Stop();
}

INSTANTIATE_TEST_SUITE_P(Pcs, AlarmQueue,
                         ::testing::Values(Pace{"ThatReads", 0}, Pace{"ThatReadsSlowly", 1u << 20}),
                         [](const ::testing::TestParamInfo<Pace>& info) {
                           return std::string(info.param.name);
                         });

// EAS_Clean while the queue is full and the worker holds alarms back for a
// PCS that reads nothing: it returns, and frees every alarm still queued
// (the fixture checks that no message or held text outlives it).
class AlarmsHeldAtClean : public QuietLibrary {};

TEST_F(AlarmsHeldAtClean, CleanFreesWhatStillWaits) {
  AlarmCountingPcs pcs;
  RegisterWithStalledPcs(pcs);
  if (HasFatalFailure()) return;
  IPlateChain* chain = HandlerRegistry::GetPlateChain(kPcsHandlerId);
  ASSERT_NE(nullptr, chain);
  // Until a refusal once the worker has filled the backlog and holds back.
  uint32_t n = 0;
  const uint64_t deadline = peers::NowMs() + 120000;
  while (peers::NowMs() < deadline) {
    const EAS_AlarmRecord alarm = NumberedAlarm(++n);
    if (EAS_SendAlarm2PCS(&alarm) == -1) {
      if (chain->HeldBackCount() > 0) break;
      qz::SleepMs(1);
    }
  }
  ASSERT_GT(chain->HeldBackCount(), 0u);
  EXPECT_GT(chain->QueuedBytes(), chain->QueueLimit() / 2);
  EXPECT_GT(HeldSendBytes(), 0);
  log.reset();
  EXPECT_EQ(0, EAS_Clean());
  const EAS_AlarmRecord late = NumberedAlarm(++n);
  EXPECT_EQ(-1, EAS_SendAlarm2PCS(&late)) << "not started";
  pcs.Stop();
}

}  // namespace
