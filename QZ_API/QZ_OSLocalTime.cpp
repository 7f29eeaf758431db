/*
 * Converts a C broken-down time into a LocalTime and applies a millisecond offset to clock
 * readings. The offset is one process-wide atomic; ShiftWallClock does not read it but takes the
 * shift as an argument.
 */
#include "QZ_API/QZ_OSLocalTime.h"

#include <atomic>

namespace qz {

bool FillLocalTime(const struct tm* tmv, uint32_t milliseconds, LocalTime* out) {
  if (tmv == nullptr) {
    *out = LocalTime{1970, 1, 1, 0, 0, 0, 0};
    return false;
  }
  out->year = tmv->tm_year + 1900;
  out->month = tmv->tm_mon + 1;
  out->day = tmv->tm_mday;
  out->hour = tmv->tm_hour;
  out->minute = tmv->tm_min;
  out->second = tmv->tm_sec;
  out->millisecond = static_cast<int>(milliseconds % 1000u);
  return true;
}

namespace {
std::atomic<int64_t> g_wallClockShiftMs{0};
}  // namespace

void SetWallClockShiftForTest(int64_t milliseconds) { g_wallClockShiftMs.store(milliseconds); }

int64_t WallClockShiftMs() { return g_wallClockShiftMs.load(std::memory_order_relaxed); }

void ShiftWallClock(int64_t shiftMs, int64_t* seconds, uint32_t* milliseconds) {
  // Floor division, so that the milliseconds stay within 0..999.
  int64_t total = *seconds * 1000 + static_cast<int64_t>(*milliseconds) + shiftMs;
  int64_t s = total / 1000;
  int64_t ms = total % 1000;
  // Division truncates toward zero: 0 s and 200 ms shifted by -500 total -300, giving s 0 and ms
  // -300, corrected here to -1 and 700.
  if (ms < 0) {
    ms += 1000;
    s -= 1;
  }
  *seconds = s;
  *milliseconds = static_cast<uint32_t>(ms);
}

}  // namespace qz
