// QZ_OS: the runtime's operating-system layer.
//
// This header and the backends beside it (posix/, win32/) are the only code
// that may include platform headers (threads, sockets, files, time). Every
// other file reaches the OS through the calls declared here and in
// QZ_OSNet.h, so the same source builds as a Linux shared object and as a
// 64-bit Windows DLL.
//
// Contract of each group is written beside it. All calls are safe to make
// from any thread unless a comment says otherwise. Error numbers are the
// C runtime's errno values (<cerrno> names such as ENOSPC, EINVAL), on both
// platforms.
#ifndef QZ_API_QZ_OS_H
#define QZ_API_QZ_OS_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#if defined(__MINGW32__)
#define QZ_PRINTF_LIKE(fmt, args) __attribute__((format(gnu_printf, fmt, args)))
#else
#define QZ_PRINTF_LIKE(fmt, args) __attribute__((format(printf, fmt, args)))
#endif
#else
#define QZ_PRINTF_LIKE(fmt, args)
#endif

namespace qz {

// ---- Critical sections -------------------------------------------------
// A re-entrant lock: the owning thread may enter again and must leave as
// often. Storage is opaque so that this header needs no platform header;
// each backend checks that its native lock fits.
struct CriticalSection {
  alignas(16) unsigned char storage[64];
};
void CsInit(CriticalSection* cs);
void CsEnter(CriticalSection* cs);
void CsLeave(CriticalSection* cs);
void CsDelete(CriticalSection* cs);

// ---- Time ----------------------------------------------------------------
// Two clocks, each for its own use:
// - TickMs, the monotonic clock, for every length of time: intervals,
//   time-outs, due times, seconds elapsed since an event. A step of the
//   wall clock (an NTP step, a manual correction, a domain time sync)
//   never moves it.
// - The wall clock (WallClockNow, LocalTimeNow), only where a date is
//   meant: the time of a log record, the names of log files.
//
// Milliseconds from a monotonic clock (QueryPerformanceCounter on Windows,
// CLOCK_MONOTONIC on POSIX).
uint64_t TickMs();
// Sleeps the calling thread.
void SleepMs(uint32_t ms);

// Broken-down local time.
struct LocalTime {
  int year;         // four digits
  int month;        // 1..12
  int day;          // 1..31
  int hour;         // 0..23
  int minute;       // 0..59
  int second;       // 0..60
  int millisecond;  // 0..999
};
// Wall-clock time: seconds since 1970-01-01 UTC and milliseconds 0..999
// (_ftime64 on Windows, clock_gettime(CLOCK_REALTIME) on POSIX).
void WallClockNow(int64_t* seconds, uint32_t* milliseconds);
// Converts a wall-clock time to local time in the process's time zone
// (_localtime64_s / localtime_r). Fills all fields; on failure (time out of
// range) fills the fields of 1970-01-01 00:00:00 and returns false.
bool ToLocalTime(int64_t seconds, uint32_t milliseconds, LocalTime* out);
// Local time now (GetLocalTime on Windows).
void LocalTimeNow(LocalTime* out);
// For tests that step the wall clock: WallClockNow and LocalTimeNow read
// the system's wall clock moved by `milliseconds` (negative: back) from
// now on; 0 restores it. TickMs is not affected. Any thread.
void SetWallClockShiftForTest(int64_t milliseconds);

// ---- Threads -------------------------------------------------------------
// Id of the calling thread, never 0 (GetCurrentThreadId / gettid).
uint32_t CurrentThreadId();
// Id of this process (GetCurrentProcessId / getpid).
uint32_t ProcessId();

// A thread started by ThreadCreate. Opaque; released by ThreadClose.
struct ThreadHandle;
// Entry function of a thread; its result is the thread's exit code.
typedef uint32_t (*ThreadEntry)(void* arg);

// Creates a thread that runs entry(arg) at once (_beginthreadex /
// pthread_create). stackSize 0 takes the platform default; a positive size
// below the platform's minimum is raised to it; a negative size fails with
// EINVAL. On success stores the handle and the thread's id (the value
// CurrentThreadId returns on that thread) and returns 0; both are stored
// before entry begins to run. On failure stores null and 0 and returns the
// error number.
int ThreadCreate(int stackSize, ThreadEntry entry, void* arg, ThreadHandle** handle,
                 uint32_t* threadId);
// Waits without time limit for the thread to end (WaitForSingleObject
// INFINITE / pthread_join). Returns true when the thread has ended, false
// when the wait failed (also when called on the thread itself). Waiting
// again after a successful wait returns true at once.
bool ThreadWait(ThreadHandle* handle);
// Exit code of an ended thread (GetExitCodeThread). False while the thread
// still runs or when the query fails.
bool ThreadExitCode(ThreadHandle* handle, uint32_t* code);
// Releases the handle (CloseHandle). A thread not waited for keeps running
// and cleans up by itself when it ends (pthread_detach). Null is ignored.
void ThreadClose(ThreadHandle* handle);

// A slot that holds one pointer per thread (TlsAlloc / pthread_key_create),
// null on every thread until that thread stores one. Create slots during
// static initialisation; they live as long as the process. The toolchain's
// own thread_local goes through the thread library's per-thread bookkeeping
// on Windows, which races the exit of the library's threads, so per-thread
// state goes through these slots instead.
struct ThreadSlot;
// Null when the platform has no slot left.
ThreadSlot* ThreadSlotCreate();
void* ThreadSlotGet(const ThreadSlot* slot);
void ThreadSlotSet(const ThreadSlot* slot, void* value);

// ---- Files -----------------------------------------------------------------
// Small descriptor-based file calls for the log files. Descriptors are ints
// (the C runtime's _sopen/_write on Windows, open/write on POSIX).
//
// Opens `path` write-only for appending, binary, creating it when missing
// with read and write permission, shared for reading and writing with
// other processes. Returns the descriptor, or -1 with the error number in
// *error (when error is not null). The descriptor is never 0, 1 or 2: in a
// process started with a standard stream closed (a daemon, a service) a
// file opened here is never taken for that stream.
int FileOpenAppend(const char* path, int* error);
// Which file the process's standard error is, noted when a console writer
// is set up. Holds no descriptor. What tells the file is the backend's:
// POSIX: device and inode of descriptor 2; Win32: the standard error
// handle, its file type and, for a disk file, volume and file index (a
// handle number is reused once closed).
struct StdErrMark {
  bool open;  // false: there was no standard error to note
  uint64_t id[3];
};
// Notes standard error as it is now; open is false when descriptor 2 is
// not open (a daemon started with it closed, a service without a console).
StdErrMark StdErrNote();
// Writes to standard error as FileWrite does, but only while it is still
// the file `mark` noted: a socket or file that took descriptor 2 after a
// closed standard error never gets a line. Otherwise -1 with EBADF.
long StdErrWrite(const StdErrMark& mark, const void* data, size_t size, int* error);
// Writes up to `size` bytes with one system call (retried when interrupted).
// Returns the bytes written (possibly fewer than size), or -1 with the error
// number in *error (ENOSPC for a full disk).
long FileWrite(int fd, const void* data, size_t size, int* error);
// Closes the descriptor; returns 0, or -1 when it was not open.
int FileClose(int fd);
// Size in bytes of the open file, or -1 on error (_fstat64 / fstat).
int64_t FileSize(int fd);
// Removes a closed file (_unlink / unlink). True when it was removed.
bool RemoveFile(const char* path);
// Creates one directory (_mkdir / mkdir 0777). True when it was made.
bool MakeDir(const char* path);
// True when the path names an existing file or directory (_access / access).
bool PathExists(const char* path);

// ---- Diagnostics -----------------------------------------------------------
// Hands a text to the attached debugger (OutputDebugStringA); does nothing
// on POSIX.
void DebugOutput(const char* text);

}  // namespace qz

#endif  // QZ_API_QZ_OS_H
