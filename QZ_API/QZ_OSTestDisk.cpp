// The test disk of QZ_OSTestDisk.h: a state read with one atomic load per
// file call, so that the calls cost nothing more while no test fills it.
#include "QZ_API/QZ_OSTestDisk.h"

#include <atomic>
#include <cerrno>

namespace qz {

namespace {

enum DiskState { kRoom = 0, kWritesFail = 1, kWritesAndOpensFail = 2 };

std::atomic<int> gState{kRoom};
std::atomic<uint64_t> gOpens{0};
std::atomic<uint64_t> gRefusedWrites{0};

}  // namespace

void SetTestDiskFull(bool opensFail) {
  gState.store(opensFail ? kWritesAndOpensFail : kWritesFail);
}

void SetTestDiskRoom() { gState.store(kRoom); }

uint64_t TestDiskOpens() { return gOpens.load(); }

uint64_t TestDiskRefusedWrites() { return gRefusedWrites.load(); }

bool TestDiskRefuses(bool open, int fd, int* error) {
  const int state = gState.load(std::memory_order_relaxed);
  if (state == kRoom) return false;
  if (open) {
    gOpens.fetch_add(1);
    if (state != kWritesAndOpensFail) return false;
  } else {
    // The layer's files never get descriptors 0 to 2.
    if (fd <= 2) return false;
    gRefusedWrites.fetch_add(1);
  }
  if (error != nullptr) *error = ENOSPC;
  return true;
}

}  // namespace qz
