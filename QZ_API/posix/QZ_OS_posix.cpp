// POSIX backend of QZ_OS.h.
#include "QZ_API/QZ_OS.h"

#include <pthread.h>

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

}  // namespace qz
