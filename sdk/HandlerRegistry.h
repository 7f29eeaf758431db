// HandlerRegistry: the process-wide table through which the exports and
// the handlers find a handler chain by id (1 PCS, 2 PTS). It does not own
// the chains. The map and its lock live until the process ends, so the
// exports work also during the host's exit. Every call takes the registry
// lock for the lookup, insert or erase alone. A chain found stays valid
// until EAS_Clean, which the host never runs alongside other exports on its
// own threads; an export called from a callback may overlap it, so
// EAS_Clean takes the chains out first and waits for a callback in progress
// before it deletes them.
#ifndef SDK_HANDLERREGISTRY_H
#define SDK_HANDLERREGISTRY_H

#include <cstdint>

class IPlateChain;

constexpr int32_t kPcsHandlerId = 1;
constexpr int32_t kPtsHandlerId = 2;

class HandlerRegistry {
 public:
  // Enters `chain` under `id` unless the id is present already (the
  // earlier entry stays). True when it was entered.
  static bool InsertPlateChain(int32_t id, IPlateChain* chain);
  // The chain under `id`, or null.
  static IPlateChain* GetPlateChain(int32_t id);
  // Removes the entry for `id` only when it maps to `chain`.
  static void RemovePlateChain(int32_t id, IPlateChain* chain);
};

#endif  // SDK_HANDLERREGISTRY_H
