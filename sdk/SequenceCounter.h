// The process-wide request sequence counter: every request the service
// core sends or receives is numbered from it. Starts at 0 when the library
// is loaded, is never reset (numbers go on across EAS_Clean / EAS_Init) and
// wraps from 4294967295 to 0. Safe from any thread.
#ifndef SDK_SEQUENCECOUNTER_H
#define SDK_SEQUENCECOUNTER_H

#include <cstdint>

class SequenceCounter {
 public:
  // Adds 1 and returns the result; the first number handed out is 1.
  static uint32_t Next();
  // The last number handed out (0 before the first); for tests.
  static uint32_t Current();
};

#endif  // SDK_SEQUENCECOUNTER_H
