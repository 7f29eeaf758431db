#include "sdk/HandlerRegistry.h"

#include <map>

#include "QZ_API/QZ_Mutex.h"
#include "QZ_API/QZ_NeverDestroyed.h"

namespace {

// Built at load time: the map, then its lock. Never destroyed: EAS_Clean
// may come from the host's exit, after the library's static objects are
// gone, while the workers still run.
QZ_NeverDestroyed<std::map<int32_t, IPlateChain*>> g_chains;  // guarded by g_lock
QZ_NeverDestroyed<QZ_Mutex> g_lock;

}  // namespace

bool HandlerRegistry::InsertPlateChain(int32_t id, IPlateChain* chain) {
  QZ_Guard<QZ_Mutex> guard(*g_lock);
  return g_chains->emplace(id, chain).second;
}

IPlateChain* HandlerRegistry::GetPlateChain(int32_t id) {
  QZ_Guard<QZ_Mutex> guard(*g_lock);
  auto it = g_chains->find(id);
  return it == g_chains->end() ? nullptr : it->second;
}

void HandlerRegistry::RemovePlateChain(int32_t id, IPlateChain* chain) {
  QZ_Guard<QZ_Mutex> guard(*g_lock);
  auto it = g_chains->find(id);
  if (it != g_chains->end() && it->second == chain) g_chains->erase(it);
}
