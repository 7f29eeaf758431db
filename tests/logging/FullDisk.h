// The OS layer's test disk full while the object lives, or until Room():
// a test that fails half-way leaves no full disk to the tests after it.
#ifndef TESTS_LOGGING_FULLDISK_H
#define TESTS_LOGGING_FULLDISK_H

#include "QZ_API/QZ_OSTestDisk.h"

class FullDisk {
 public:
  // With `opensFail` new files cannot be opened either.
  explicit FullDisk(bool opensFail) { qz::SetTestDiskFull(opensFail); }
  ~FullDisk() { qz::SetTestDiskRoom(); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void Room() { qz::SetTestDiskRoom(); }
};

#endif  // TESTS_LOGGING_FULLDISK_H
