#include "sdk/SequenceCounter.h"

#include "QZ_API/QZ_Mutex.h"
#include "QZ_API/QZ_NeverDestroyed.h"

namespace {

// Built at load time, before any export can run; never destroyed, as the
// workers that number their requests may run into the host's exit.
QZ_NeverDestroyed<QZ_Mutex> g_lock;
uint32_t g_value = 0;  // guarded by g_lock

}  // namespace

uint32_t SequenceCounter::Next() {
  QZ_Guard<QZ_Mutex> guard(*g_lock);
  return ++g_value;
}

uint32_t SequenceCounter::Current() {
  QZ_Guard<QZ_Mutex> guard(*g_lock);
  return g_value;
}
