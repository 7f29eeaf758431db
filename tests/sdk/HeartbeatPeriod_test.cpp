#include "sdk/HeartbeatPeriod.h"

#include <gtest/gtest.h>

namespace {

TEST(HeartbeatPeriod, TwoThirdsOfTheExpiryKeptInARange) {
  struct Case {
    uint32_t seconds;
    int ms;
  } cases[] = {
      {30, 20000}, {1, 666}, {3, 2000}, {0, kMinHeartbeatMs},
      {1073742, 715828000}, {4294967295u, kMaxHeartbeatMs},
  };
  for (const Case& c : cases) {
    int expected = c.ms > kMaxHeartbeatMs ? kMaxHeartbeatMs : c.ms;
    EXPECT_EQ(expected, HeartbeatPeriodMs(c.seconds, "test")) << c.seconds;
  }
}

// How long a server may send nothing: three periods of the heartbeat its
// keep-alive time gives, at least the floor; none for a keep-alive of 0.
TEST(HeartbeatPeriod, SilenceWindowIsThreePeriodsAboveTheFloor) {
  struct Case {
    uint32_t seconds;
    int64_t ms;
  } cases[] = {
      {30, 60000}, {3, kSilenceFloorMs}, {1, kSilenceFloorMs}, {0, 0},
      {4294967295u, int64_t{3} * kMaxHeartbeatMs},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.ms, SilenceWindowMs(c.seconds, HeartbeatPeriodMs(c.seconds, "test"))) << c.seconds;
  }
  EXPECT_EQ(kAnswerWaitMs, AnswerWaitMs());

  // The tests' seam lowers the floor and the wait, not the rule.
  SetSilenceRulesForTest(1000, 2000);
  EXPECT_EQ(1998, SilenceWindowMs(1, HeartbeatPeriodMs(1, "test")));  // 3 x 666
  EXPECT_EQ(60000, SilenceWindowMs(30, HeartbeatPeriodMs(30, "test")));
  EXPECT_EQ(0, SilenceWindowMs(0, HeartbeatPeriodMs(0, "test")));
  EXPECT_EQ(2000, AnswerWaitMs());
  SetSilenceRulesForTest(0, 0);
  EXPECT_EQ(kSilenceFloorMs, SilenceWindowMs(1, HeartbeatPeriodMs(1, "test")));
  EXPECT_EQ(kAnswerWaitMs, AnswerWaitMs());
}

}  // namespace
