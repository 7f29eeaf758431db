// Win32 backend of QZ_OS.h.
#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_OSLocalTime.h"
#include "QZ_API/QZ_OSTestDisk.h"

#include <windows.h>

#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <limits.h>
#include <process.h>
#include <share.h>
#include <sys/stat.h>
#include <sys/timeb.h>
#include <sys/types.h>
#include <time.h>
#include <direct.h>

#include <new>

namespace qz {

static_assert(sizeof(CRITICAL_SECTION) <= sizeof(CriticalSection::storage),
              "CRITICAL_SECTION must fit the opaque critical section");
static_assert(alignof(CRITICAL_SECTION) <= alignof(CriticalSection),
              "CRITICAL_SECTION must fit the opaque critical section's alignment");

static CRITICAL_SECTION* AsSection(CriticalSection* cs) {
  return reinterpret_cast<CRITICAL_SECTION*>(cs->storage);
}

void CsInit(CriticalSection* cs) { InitializeCriticalSection(AsSection(cs)); }
void CsEnter(CriticalSection* cs) { EnterCriticalSection(AsSection(cs)); }
void CsLeave(CriticalSection* cs) { LeaveCriticalSection(AsSection(cs)); }
void CsDelete(CriticalSection* cs) { DeleteCriticalSection(AsSection(cs)); }

// ---- Time ------------------------------------------------------------------

uint64_t TickMs() {
  // The frequency is fixed at boot; ask once.
  static const uint64_t freq = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<uint64_t>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  const uint64_t c = static_cast<uint64_t>(now.QuadPart);
  // Split so that the multiplication cannot overflow.
  return (c / freq) * 1000u + (c % freq) * 1000u / freq;
}

void SleepMs(uint32_t ms) { Sleep(ms); }

void WallClockNow(int64_t* seconds, uint32_t* milliseconds) {
  struct __timeb64 tb;
  _ftime64(&tb);
  int64_t s = static_cast<int64_t>(tb.time);
  uint32_t ms = static_cast<uint32_t>(tb.millitm);
  const int64_t shift = WallClockShiftMs();
  if (shift != 0) ShiftWallClock(shift, &s, &ms);
  if (seconds != nullptr) *seconds = s;
  if (milliseconds != nullptr) *milliseconds = ms;
}

bool ToLocalTime(int64_t seconds, uint32_t milliseconds, LocalTime* out) {
  if (out == nullptr) return false;
  struct tm tmv;
  __time64_t t = static_cast<__time64_t>(seconds);
  bool ok = _localtime64_s(&tmv, &t) == 0;
  return FillLocalTime(ok ? &tmv : nullptr, milliseconds, out);
}

void LocalTimeNow(LocalTime* out) {
  if (out == nullptr) return;
  if (WallClockShiftMs() != 0) {
    // A stepped clock in a test: the shifted reading, converted.
    int64_t s = 0;
    uint32_t ms = 0;
    WallClockNow(&s, &ms);
    ToLocalTime(s, ms, out);
    return;
  }
  SYSTEMTIME st;
  GetLocalTime(&st);
  out->year = st.wYear;
  out->month = st.wMonth;
  out->day = st.wDay;
  out->hour = st.wHour;
  out->minute = st.wMinute;
  out->second = st.wSecond;
  out->millisecond = st.wMilliseconds;
}

// ---- Threads -----------------------------------------------------------------

uint32_t CurrentThreadId() { return static_cast<uint32_t>(GetCurrentThreadId()); }

uint32_t ProcessId() { return static_cast<uint32_t>(GetCurrentProcessId()); }

struct ThreadHandle {
  HANDLE thread;
  uint32_t id;
};

namespace {
// Owned by the new thread, so that the caller may close its handle at once.
struct ThreadStart {
  ThreadEntry entry;
  void* arg;
};

unsigned __stdcall ThreadTrampoline(void* p) {
  ThreadStart start = *static_cast<ThreadStart*>(p);
  delete static_cast<ThreadStart*>(p);
  return start.entry(start.arg);
}
}  // namespace

int ThreadCreate(int stackSize, ThreadEntry entry, void* arg, ThreadHandle** handle,
                 uint32_t* threadId) {
  if (handle != nullptr) *handle = nullptr;
  if (threadId != nullptr) *threadId = 0;
  if (entry == nullptr || stackSize < 0) return EINVAL;
  ThreadHandle* h = new (std::nothrow) ThreadHandle();
  ThreadStart* start = new (std::nothrow) ThreadStart{entry, arg};
  if (h == nullptr || start == nullptr) {
    delete h;
    delete start;
    return ENOMEM;
  }
  // Created suspended so that handle and id are stored before entry runs;
  // Windows raises a small stack size to its minimum by itself.
  unsigned id = 0;
  errno = 0;
  uintptr_t t = _beginthreadex(nullptr, static_cast<unsigned>(stackSize), ThreadTrampoline, start,
                               CREATE_SUSPENDED, &id);
  if (t == 0) {
    int err = errno != 0 ? errno : EAGAIN;
    delete start;
    delete h;
    return err;
  }
  h->thread = reinterpret_cast<HANDLE>(t);
  h->id = static_cast<uint32_t>(id);
  if (handle != nullptr) *handle = h;
  if (threadId != nullptr) *threadId = h->id;
  if (ResumeThread(h->thread) == static_cast<DWORD>(-1)) {
    // Never ran: nothing else refers to the start block.
    TerminateThread(h->thread, 0);
    CloseHandle(h->thread);
    delete start;
    delete h;
    if (handle != nullptr) *handle = nullptr;
    if (threadId != nullptr) *threadId = 0;
    return EAGAIN;
  }
  if (handle == nullptr) ThreadClose(h);
  return 0;
}

bool ThreadWait(ThreadHandle* handle) {
  if (handle == nullptr) return false;
  if (handle->id == CurrentThreadId()) return false;
  return WaitForSingleObject(handle->thread, INFINITE) == WAIT_OBJECT_0;
}

bool ThreadExitCode(ThreadHandle* handle, uint32_t* code) {
  if (handle == nullptr) return false;
  // STILL_ACTIVE is also a valid exit code, so ask whether the thread ended.
  if (WaitForSingleObject(handle->thread, 0) != WAIT_OBJECT_0) return false;
  DWORD c = 0;
  if (!GetExitCodeThread(handle->thread, &c)) return false;
  if (code != nullptr) *code = static_cast<uint32_t>(c);
  return true;
}

void ThreadClose(ThreadHandle* handle) {
  if (handle == nullptr) return;
  CloseHandle(handle->thread);
  delete handle;
}

// ---- Files -------------------------------------------------------------------

int FileOpenAppend(const char* path, int* error) {
  if (path == nullptr) {
    if (error != nullptr) *error = EINVAL;
    return -1;
  }
  if (TestDiskRefuses(true, -1, error)) return -1;
  // The runtime hands out the lowest free descriptor. While one of 0..2 is
  // free (a standard stream closed) the file is opened again until it gets
  // a higher one, and the low openings are closed after.
  int low[3];
  int lowCount = 0;
  int fd;
  for (;;) {
    fd = _sopen(path, _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT, _SH_DENYNO,
                _S_IREAD | _S_IWRITE);
    if (fd < 0 || fd > 2) break;
    if (lowCount == 3) {  // another thread freed a low one meanwhile: give up
      _close(fd);
      fd = -1;
      errno = EMFILE;
      break;
    }
    low[lowCount++] = fd;
  }
  int err = errno;
  for (int i = 0; i < lowCount; ++i) _close(low[i]);
  if (fd < 0 && error != nullptr) *error = err;
  return fd;
}

StdErrMark StdErrNote() {
  // Without a standard error handle descriptor 2 is not a stream to write.
  // A file that the runtime puts on descriptor 2 becomes the standard error
  // handle, but may get the number of the handle closed before it: the
  // file's own identity tells them apart where there is one (disk files).
  StdErrMark mark = {false, {0, 0, 0}};
  HANDLE h = GetStdHandle(STD_ERROR_HANDLE);
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return mark;
  mark.open = true;
  mark.id[0] = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(h));
  BY_HANDLE_FILE_INFORMATION info;
  const DWORD type = GetFileType(h);
  if (type == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info)) {
    mark.id[1] = static_cast<uint64_t>(info.dwVolumeSerialNumber);
    mark.id[2] = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  }
  mark.id[1] |= static_cast<uint64_t>(type) << 32;
  return mark;
}

long StdErrWrite(const StdErrMark& mark, const void* data, size_t size, int* error) {
  const StdErrMark now = StdErrNote();
  if (!mark.open || !now.open || now.id[0] != mark.id[0] || now.id[1] != mark.id[1] ||
      now.id[2] != mark.id[2]) {
    if (error != nullptr) *error = EBADF;
    return -1;
  }
  return FileWrite(2, data, size, error);
}

long FileWrite(int fd, const void* data, size_t size, int* error) {
  if (TestDiskRefuses(false, fd, error)) return -1;
  // _write takes an unsigned count; a short write is allowed by the contract.
  unsigned count = size > static_cast<size_t>(INT_MAX) ? static_cast<unsigned>(INT_MAX)
                                                       : static_cast<unsigned>(size);
  int n = _write(fd, data, count);
  if (n < 0) {
    if (error != nullptr) *error = errno;
    return -1;
  }
  return static_cast<long>(n);
}

int FileClose(int fd) { return _close(fd) == 0 ? 0 : -1; }

int64_t FileSize(int fd) {
  struct _stat64 st;
  if (_fstat64(fd, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool RemoveFile(const char* path) { return path != nullptr && _unlink(path) == 0; }

bool MakeDir(const char* path) { return path != nullptr && _mkdir(path) == 0; }

bool PathExists(const char* path) { return path != nullptr && _access(path, 0) == 0; }

// ---- Diagnostics -------------------------------------------------------------

void DebugOutput(const char* text) {
  if (text != nullptr) OutputDebugStringA(text);
}

struct ThreadSlot {
  DWORD index;
};

ThreadSlot* ThreadSlotCreate() {
  const DWORD index = TlsAlloc();
  if (index == TLS_OUT_OF_INDEXES) return nullptr;
  return new ThreadSlot{index};
}

void* ThreadSlotGet(const ThreadSlot* slot) {
  return slot != nullptr ? TlsGetValue(slot->index) : nullptr;
}

void ThreadSlotSet(const ThreadSlot* slot, void* value) {
  if (slot != nullptr) TlsSetValue(slot->index, value);
}

}  // namespace qz
