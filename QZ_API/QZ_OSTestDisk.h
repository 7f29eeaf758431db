// Test disk: makes the OS layer's file calls behave as on a full disk, so
// that tests on every platform can fill the disk under the log files while
// the library runs and free it again. For test programs linked with the
// library's objects; the library never calls the setters and does not
// export them.
#ifndef QZ_API_QZ_OSTESTDISK_H
#define QZ_API_QZ_OSTESTDISK_H

#include <cstdint>

namespace qz {

// From now on the disk of every file the OS layer opens is full: FileWrite
// to such a file writes nothing and fails with ENOSPC. With `opensFail`
// FileOpenAppend fails with ENOSPC too (directories or inodes used up as
// well); without it a file still opens, as it does on a full disk that has
// inodes left. Standard error is not on that disk. Any thread.
void SetTestDiskFull(bool opensFail);
// The disk has room again: the calls go to the system. Any thread.
void SetTestDiskRoom();
// FileOpenAppend calls made while the test disk was full (refused or not),
// and FileWrite calls it refused, over the process's life. Any thread.
uint64_t TestDiskOpens();
uint64_t TestDiskRefusedWrites();

// What FileOpenAppend (`open` true) and FileWrite on descriptor `fd` ask
// the backend first: true when the test disk refuses the call, with ENOSPC
// in *error (when not null).
bool TestDiskRefuses(bool open, int fd, int* error);

}  // namespace qz

#endif  // QZ_API_QZ_OSTESTDISK_H
