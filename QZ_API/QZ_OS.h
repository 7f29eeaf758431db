// QZ_OS: the runtime's operating-system layer.
//
// This header and the backends beside it (posix/, win32/) are the only code
// that may include platform headers (threads, sockets, files, time). Every
// other file reaches the OS through the calls declared here and in
// QZ_OSNet.h, so the same source builds as a Linux shared object and as a
// 64-bit Windows DLL.
//
// Contract of each group is written beside it. All calls are safe to make
// from any thread unless a comment says otherwise.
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

// ---- Time and threads (minimal set; extended by the runtime) -------------
// Milliseconds from a monotonic clock (QueryPerformanceCounter on Windows).
uint64_t TickMs();
// Sleeps the calling thread.
void SleepMs(uint32_t ms);
// Id of the calling thread, never 0.
uint32_t CurrentThreadId();

}  // namespace qz

#endif  // QZ_API_QZ_OS_H
