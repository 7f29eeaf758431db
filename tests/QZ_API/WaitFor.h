// Polls a condition until it holds or a generous deadline passes.
#ifndef TESTS_QZ_API_WAITFOR_H
#define TESTS_QZ_API_WAITFOR_H

#include "QZ_API/QZ_OS.h"

template <typename Pred>
bool WaitFor(Pred pred, uint32_t timeoutMs = 10000) {
  const uint64_t end = qz::TickMs() + timeoutMs;
  while (!pred()) {
    if (qz::TickMs() > end) return pred();
    qz::SleepMs(1);
  }
  return true;
}

#endif  // TESTS_QZ_API_WAITFOR_H
