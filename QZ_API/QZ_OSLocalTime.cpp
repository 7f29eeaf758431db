#include "QZ_API/QZ_OSLocalTime.h"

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

}  // namespace qz
