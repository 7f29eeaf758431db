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

}  // namespace
