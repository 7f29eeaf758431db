// Shared by the OS backends: a broken-down C time as a LocalTime, and the
// shift that tests put on the wall clock.
#ifndef QZ_API_QZ_OSLOCALTIME_H
#define QZ_API_QZ_OSLOCALTIME_H

#include <cstdint>
#include <ctime>

#include "QZ_API/QZ_OS.h"

namespace qz {

// Stores `tmv` and the milliseconds into `out` and returns true; a null
// `tmv` (a conversion that failed) stores 1970-01-01 00:00:00.000 and
// returns false.
bool FillLocalTime(const struct tm* tmv, uint32_t milliseconds, LocalTime* out);

// The shift SetWallClockShiftForTest set, in milliseconds (0 unless a test
// set one).
int64_t WallClockShiftMs();
// Moves a wall-clock reading by `shiftMs`.
void ShiftWallClock(int64_t shiftMs, int64_t* seconds, uint32_t* milliseconds);

}  // namespace qz

#endif  // QZ_API_QZ_OSLOCALTIME_H
