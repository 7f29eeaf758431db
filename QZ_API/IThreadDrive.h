// IThreadDrive: something that worker threads drive in passes.
//
// The worker-thread manager starts `threadCount` workers for the drive;
// each calls Drive in a loop. A drive with more than one worker is driven
// by that many threads at once and must allow it.
#ifndef QZ_API_ITHREADDRIVE_H
#define QZ_API_ITHREADDRIVE_H

#include <cstdint>

class IThreadDrive {
 public:
  explicit IThreadDrive(int threads = 1) : threadCount(threads) {}
  virtual ~IThreadDrive() = default;

  // One pass on a worker thread with that thread's id: 0 means work was
  // done and the worker calls again at once; any other value makes the
  // worker sleep 5 ms first.
  virtual int Drive(uint32_t threadId) = 0;
  // Called on the controlling thread (with its id) after a worker for this
  // drive started and after one stopped. Results are ignored.
  virtual int OnThreadStarted(uint32_t threadId) { return 0; }
  virtual int OnThreadStopped(uint32_t threadId) { return 0; }

  // Workers the manager starts for this drive; set before adding the drive.
  // 0 starts none.
  int threadCount;
};

#endif  // QZ_API_ITHREADDRIVE_H
