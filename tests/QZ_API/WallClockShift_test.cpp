// The wall clock that tests can step: WallClockNow and LocalTimeNow move by
// the shift, the monotonic clock does not.
#include <gtest/gtest.h>

#include <cstdint>

#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_OSLocalTime.h"

namespace {

int64_t WallMs() {
  int64_t s = 0;
  uint32_t ms = 0;
  qz::WallClockNow(&s, &ms);
  return s * 1000 + ms;
}

// Minutes since midnight of a local time, whatever the day.
int MinuteOfDay(const qz::LocalTime& t) { return t.hour * 60 + t.minute; }

class WallClockShift : public ::testing::Test {
 protected:
  void TearDown() override { qz::SetWallClockShiftForTest(0); }
};

TEST_F(WallClockShift, MovesTheWallClockAndLocalTimeButNotTheTicks) {
  for (int64_t shift : {INT64_C(-3600000), INT64_C(3600000), INT64_C(-250)}) {
    const int64_t wall0 = WallMs();
    const uint64_t tick0 = qz::TickMs();
    qz::SetWallClockShiftForTest(shift);
    const int64_t wall1 = WallMs();
    const uint64_t tick1 = qz::TickMs();
    qz::SetWallClockShiftForTest(0);
    const int64_t wall2 = WallMs();
    // Readings a few ms apart, one of them shifted.
    EXPECT_NEAR(static_cast<double>(shift), static_cast<double>(wall1 - wall0), 2000.0) << shift;
    EXPECT_NEAR(0.0, static_cast<double>(wall2 - wall0), 2000.0) << shift;
    EXPECT_LT(tick1 - tick0, 2000u) << shift;
  }

  // Local time follows: an hour back is sixty minutes earlier in the day
  // (modulo a day, and two tries in case a minute turns in between).
  qz::LocalTime now;
  qz::LocalTime back;
  int difference = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    qz::LocalTimeNow(&now);
    qz::SetWallClockShiftForTest(-3600000);
    qz::LocalTimeNow(&back);
    qz::SetWallClockShiftForTest(0);
    difference = (MinuteOfDay(now) - MinuteOfDay(back) + 24 * 60) % (24 * 60);
    if (difference == 60) break;
  }
  EXPECT_EQ(60, difference);
}

TEST(WallClockShiftArithmetic, KeepsMillisecondsWithinASecond) {
  struct Case {
    int64_t seconds;
    uint32_t ms;
    int64_t shift;
    int64_t wantSeconds;
    uint32_t wantMs;
  } cases[] = {
      {10, 200, -300, 9, 900},
      {10, 200, 900, 11, 100},
      {10, 0, -3600000, -3590, 0},
      {0, 5, -6, -1, 999},
      {1766839212, 999, 1, 1766839213, 0},
  };
  for (const Case& c : cases) {
    int64_t s = c.seconds;
    uint32_t ms = c.ms;
    qz::ShiftWallClock(c.shift, &s, &ms);
    EXPECT_EQ(c.wantSeconds, s) << c.seconds << "." << c.ms << " + " << c.shift;
    EXPECT_EQ(c.wantMs, ms) << c.seconds << "." << c.ms << " + " << c.shift;
  }
}

}  // namespace
