// LogOutage: what a log output keeps while it has no file it can write
// (the disk full, the file or its directory not to be opened): how many
// records it dropped since when, and when it may try a file again.
//
// A file is tried at most once every kRetryIntervalMs on the monotonic
// clock, so that a disk that stays full costs one failed open per interval
// and nothing per record. The first line written once a file takes lines
// again is Notice(), which says what was lost.
//
// Not locked: each owner calls it under its own lock.
#ifndef LOGGING_LOGOUTAGE_H
#define LOGGING_LOGOUTAGE_H

#include <cstdint>
#include <string>

#include "QZ_API/QZ_OS.h"

class LogOutage {
 public:
  static constexpr uint32_t kRetryIntervalMs = 10000;

  // Counts `records` dropped at the wall-clock second `seconds` (or at
  // the local time `at`); the time of the first drop since the last notice
  // is kept.
  void Drop(uint64_t records, int64_t seconds);
  void Drop(uint64_t records, const qz::LocalTime& at);
  uint64_t Dropped() const { return dropped_; }
  // "log: 12 records were dropped since 29/12/2026 10:11:12 (no file could
  // be written)", the date in local time.
  std::string Notice() const;
  // The notice reached a file: counting starts again.
  void Reported() { dropped_ = 0; }

  // A file was tried, or lost, at the monotonic time `nowMs`: the next try
  // waits the interval.
  void Tried(uint64_t nowMs);
  // True when a file may be tried at `nowMs`: none was tried since the
  // last Retry(), or the interval has passed since.
  bool RetryDue(uint64_t nowMs) const;
  // The next try need not wait (a new file name was given).
  void Retry() { tried_ = false; }
  // Tests shorten the interval; the rule stays the same.
  void SetRetryIntervalMs(uint32_t ms) { retryIntervalMs_ = ms; }
  uint32_t RetryIntervalMs() const { return retryIntervalMs_; }

 private:
  uint64_t dropped_ = 0;
  qz::LocalTime since_ = {1970, 1, 1, 0, 0, 0, 0};
  bool tried_ = false;
  uint64_t triedMs_ = 0;
  uint32_t retryIntervalMs_ = kRetryIntervalMs;
};

#endif  // LOGGING_LOGOUTAGE_H
