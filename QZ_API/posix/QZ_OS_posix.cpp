// POSIX backend of QZ_OS.h.
#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_OSLocalTime.h"
#include "QZ_API/QZ_OSTestDisk.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <new>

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

// ---- Time ------------------------------------------------------------------

uint64_t TickMs() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

void SleepMs(uint32_t ms) {
  struct timespec ts;
  ts.tv_sec = ms / 1000u;
  ts.tv_nsec = static_cast<long>(ms % 1000u) * 1000000L;
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

void WallClockNow(int64_t* seconds, uint32_t* milliseconds) {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  int64_t s = static_cast<int64_t>(ts.tv_sec);
  uint32_t ms = static_cast<uint32_t>(ts.tv_nsec / 1000000L);
  const int64_t shift = WallClockShiftMs();
  if (shift != 0) ShiftWallClock(shift, &s, &ms);
  if (seconds != nullptr) *seconds = s;
  if (milliseconds != nullptr) *milliseconds = ms;
}

bool ToLocalTime(int64_t seconds, uint32_t milliseconds, LocalTime* out) {
  if (out == nullptr) return false;
  struct tm tmv;
  time_t t = static_cast<time_t>(seconds);
  bool ok = static_cast<int64_t>(t) == seconds && localtime_r(&t, &tmv) != nullptr;
  return FillLocalTime(ok ? &tmv : nullptr, milliseconds, out);
}

void LocalTimeNow(LocalTime* out) {
  int64_t s = 0;
  uint32_t ms = 0;
  WallClockNow(&s, &ms);
  ToLocalTime(s, ms, out);
}

// ---- Threads -----------------------------------------------------------------

uint32_t CurrentThreadId() { return static_cast<uint32_t>(syscall(SYS_gettid)); }

uint32_t ProcessId() { return static_cast<uint32_t>(getpid()); }

struct ThreadHandle {
  pthread_t thread;
  ThreadEntry entry;
  void* arg;
  // Start-up handshake: the new thread publishes its id, then waits until
  // the creator has stored handle and id where the caller wants them, and
  // confirms that it no longer touches lock and cond (so the creator's
  // caller may close the handle at once).
  pthread_mutex_t lock;
  pthread_cond_t cond;
  uint32_t id;
  bool released;
  bool started;
  // Set by the thread itself just before it returns; read after a join.
  uint32_t exitCode;
  bool joined;
};

static void* ThreadTrampoline(void* p) {
  ThreadHandle* h = static_cast<ThreadHandle*>(p);
  pthread_mutex_lock(&h->lock);
  h->id = CurrentThreadId();
  pthread_cond_broadcast(&h->cond);
  while (!h->released) pthread_cond_wait(&h->cond, &h->lock);
  ThreadEntry entry = h->entry;
  void* arg = h->arg;
  h->started = true;
  pthread_cond_broadcast(&h->cond);
  pthread_mutex_unlock(&h->lock);
  uint32_t code = entry(arg);
  return reinterpret_cast<void*>(static_cast<uintptr_t>(code));
}

int ThreadCreate(int stackSize, ThreadEntry entry, void* arg, ThreadHandle** handle,
                 uint32_t* threadId) {
  if (handle != nullptr) *handle = nullptr;
  if (threadId != nullptr) *threadId = 0;
  if (entry == nullptr || stackSize < 0) return EINVAL;
  ThreadHandle* h = new (std::nothrow) ThreadHandle();
  if (h == nullptr) return ENOMEM;
  h->entry = entry;
  h->arg = arg;
  h->id = 0;
  h->released = false;
  h->started = false;
  h->exitCode = 0;
  h->joined = false;
  pthread_mutex_init(&h->lock, nullptr);
  pthread_cond_init(&h->cond, nullptr);

  pthread_attr_t attr;
  pthread_attr_init(&attr);
  int rc = 0;
  if (stackSize > 0) {
    size_t size = static_cast<size_t>(stackSize);
    if (size < static_cast<size_t>(PTHREAD_STACK_MIN)) size = PTHREAD_STACK_MIN;
    rc = pthread_attr_setstacksize(&attr, size);
  }
  if (rc == 0) rc = pthread_create(&h->thread, &attr, ThreadTrampoline, h);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    pthread_cond_destroy(&h->cond);
    pthread_mutex_destroy(&h->lock);
    delete h;
    return rc;
  }

  pthread_mutex_lock(&h->lock);
  while (h->id == 0) pthread_cond_wait(&h->cond, &h->lock);
  if (handle != nullptr) *handle = h;
  if (threadId != nullptr) *threadId = h->id;
  h->released = true;
  pthread_cond_broadcast(&h->cond);
  while (!h->started) pthread_cond_wait(&h->cond, &h->lock);
  pthread_mutex_unlock(&h->lock);
  return 0;
}

bool ThreadWait(ThreadHandle* handle) {
  if (handle == nullptr) return false;
  if (handle->joined) return true;
  if (pthread_equal(handle->thread, pthread_self())) return false;
  void* result = nullptr;
  if (pthread_join(handle->thread, &result) != 0) return false;
  handle->exitCode = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(result));
  handle->joined = true;
  return true;
}

bool ThreadExitCode(ThreadHandle* handle, uint32_t* code) {
  if (handle == nullptr || !handle->joined) return false;
  if (code != nullptr) *code = handle->exitCode;
  return true;
}

void ThreadClose(ThreadHandle* handle) {
  if (handle == nullptr) return;
  if (!handle->joined) pthread_detach(handle->thread);
  pthread_cond_destroy(&handle->cond);
  pthread_mutex_destroy(&handle->lock);
  delete handle;
}

// ---- Files -------------------------------------------------------------------

int FileOpenAppend(const char* path, int* error) {
  if (path == nullptr) {
    if (error != nullptr) *error = EINVAL;
    return -1;
  }
  if (TestDiskRefuses(true, -1, error)) return -1;
  int fd;
  do {
    fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0 && fd <= STDERR_FILENO) {
    // A standard stream is closed: leave its number free for it.
    const int high = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int err = errno;
    close(fd);
    if (high < 0) errno = err;
    fd = high;
  }
  if (fd < 0 && error != nullptr) *error = errno;
  return fd;
}

StdErrMark StdErrNote() {
  StdErrMark mark = {false, {0, 0, 0}};
  struct stat st;
  if (fstat(STDERR_FILENO, &st) != 0) return mark;
  mark.open = true;
  mark.id[0] = static_cast<uint64_t>(st.st_dev);
  mark.id[1] = static_cast<uint64_t>(st.st_ino);
  return mark;
}

long StdErrWrite(const StdErrMark& mark, const void* data, size_t size, int* error) {
  // Asked at every write: the number 2 may have been closed and reused
  // since the mark was taken.
  const StdErrMark now = StdErrNote();
  if (!mark.open || !now.open || now.id[0] != mark.id[0] || now.id[1] != mark.id[1]) {
    if (error != nullptr) *error = EBADF;
    return -1;
  }
  return FileWrite(STDERR_FILENO, data, size, error);
}

long FileWrite(int fd, const void* data, size_t size, int* error) {
  if (TestDiskRefuses(false, fd, error)) return -1;
  ssize_t n;
  do {
    n = write(fd, data, size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    if (error != nullptr) *error = errno;
    return -1;
  }
  return static_cast<long>(n);
}

int FileClose(int fd) { return close(fd) == 0 ? 0 : -1; }

int64_t FileSize(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool RemoveFile(const char* path) { return path != nullptr && unlink(path) == 0; }

bool MakeDir(const char* path) { return path != nullptr && mkdir(path, 0777) == 0; }

bool PathExists(const char* path) { return path != nullptr && access(path, F_OK) == 0; }

// ---- Diagnostics -------------------------------------------------------------

void DebugOutput(const char*) {}

struct ThreadSlot {
  pthread_key_t key;
};

ThreadSlot* ThreadSlotCreate() {
  ThreadSlot* slot = new ThreadSlot;
  if (pthread_key_create(&slot->key, nullptr) != 0) {
    delete slot;
    return nullptr;
  }
  return slot;
}

void* ThreadSlotGet(const ThreadSlot* slot) {
  return slot != nullptr ? pthread_getspecific(slot->key) : nullptr;
}

void ThreadSlotSet(const ThreadSlot* slot, void* value) {
  if (slot != nullptr) pthread_setspecific(slot->key, value);
}

}  // namespace qz
