// POSIX backend of QZ_OS.h.
#include "QZ_API/QZ_OS.h"

#include <pthread.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace qz {

static_assert(sizeof(pthread_mutex_t) <= sizeof(CriticalSection::storage),
              "pthread mutex must fit the opaque critical section");

static pthread_mutex_t* AsMutex(CriticalSection* cs) {
  return reinterpret_cast<pthread_mutex_t*>(cs->storage);
}

void CsInit(CriticalSection* cs) {
  pthread_mutexattr_t attr;
  pthread_mutexattr_init(&attr);
  pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(AsMutex(cs), &attr);
  pthread_mutexattr_destroy(&attr);
}
void CsEnter(CriticalSection* cs) { pthread_mutex_lock(AsMutex(cs)); }
void CsLeave(CriticalSection* cs) { pthread_mutex_unlock(AsMutex(cs)); }
void CsDelete(CriticalSection* cs) { pthread_mutex_destroy(AsMutex(cs)); }

uint64_t TickMs() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

void SleepMs(uint32_t ms) {
  struct timespec ts;
  ts.tv_sec = ms / 1000u;
  ts.tv_nsec = static_cast<long>(ms % 1000u) * 1000000L;
  while (nanosleep(&ts, &ts) != 0) {
  }
}

uint32_t CurrentThreadId() { return static_cast<uint32_t>(syscall(SYS_gettid)); }

}  // namespace qz
