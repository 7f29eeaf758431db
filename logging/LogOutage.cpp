// Counting what a log output dropped, and pacing its tries of a new file.
#include "logging/LogOutage.h"

#include <cinttypes>

#include "QZ_API/QZ_Text.h"

void LogOutage::Drop(uint64_t records, int64_t seconds) {
  if (records == 0) return;
  if (dropped_ == 0) qz::ToLocalTime(seconds, 0, &since_);
  dropped_ += records;
}

void LogOutage::Drop(uint64_t records, const qz::LocalTime& at) {
  if (records == 0) return;
  if (dropped_ == 0) since_ = at;
  dropped_ += records;
}

std::string LogOutage::Notice() const {
  const qz::LocalTime& t = since_;
  char text[160];
  SafeSnprintf(text, sizeof(text),
               "log: %" PRIu64 " %s dropped since %02d/%02d/%d %02d:%02d:%02d (no file could be "
               "written)",
               dropped_, dropped_ == 1 ? "record was" : "records were", t.day, t.month, t.year,
               t.hour, t.minute, t.second);
  return text;
}

void LogOutage::Tried(uint64_t nowMs) {
  tried_ = true;
  triedMs_ = nowMs;
}

bool LogOutage::RetryDue(uint64_t nowMs) const {
  return !tried_ || nowMs - triedMs_ >= retryIntervalMs_;
}
