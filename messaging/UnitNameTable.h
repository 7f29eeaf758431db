// Names of the unit kinds (server and client roles) that the KGM_Asynch
// line carries by name. A message's `unit` field is an index into this
// table: 0..106, where 0 and every unused index are "UnKnown".
//
// Constant data; both lookups may be called from any thread.
#ifndef MESSAGING_UNITNAMETABLE_H
#define MESSAGING_UNITNAMETABLE_H

#include <cstdint>

constexpr uint32_t kUnitNameCount = 107;

// Name at `index`; "UnKnown" for any index at or above 107. Never null.
const char* UnitName(uint32_t index);

// Index of the first of entries 0..106 whose name equals `name` exactly
// (case-sensitive); 0 when none does or `name` is null.
uint32_t UnitIndexByName(const char* name);

#endif  // MESSAGING_UNITNAMETABLE_H
