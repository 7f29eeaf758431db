#include "sdk/HeartbeatPeriod.h"

#include <atomic>

#include "logging/LogPrint.h"

int HeartbeatPeriodMs(uint32_t seconds, const char* who) {
  // In 64 bits: two thirds of any 32-bit time fits.
  uint64_t period = static_cast<uint64_t>(seconds) * 2000u / 3u;
  if (period < static_cast<uint64_t>(kMinHeartbeatMs)) {
    QZ_LOG(LOG_WARNING, "%s keep-alive time %u s gives a heartbeat below %d ms: using %d ms", who,
           seconds, kMinHeartbeatMs, kMinHeartbeatMs);
    return kMinHeartbeatMs;
  }
  if (period > static_cast<uint64_t>(kMaxHeartbeatMs)) {
    QZ_LOG(LOG_WARNING, "%s keep-alive time %u s is too long: heartbeat every %d ms", who,
           seconds, kMaxHeartbeatMs);
    return kMaxHeartbeatMs;
  }
  return static_cast<int>(period);
}

namespace {

std::atomic<int64_t> g_silenceFloorMs{kSilenceFloorMs};
std::atomic<int64_t> g_answerWaitMs{kAnswerWaitMs};

}  // namespace

int64_t AnswerWaitMs() { return g_answerWaitMs.load(std::memory_order_relaxed); }

int64_t SilenceWindowMs(uint32_t keepAliveSeconds, int heartbeatPeriodMs) {
  if (keepAliveSeconds == 0) return 0;
  const int64_t window = int64_t{3} * heartbeatPeriodMs;
  const int64_t floor = g_silenceFloorMs.load(std::memory_order_relaxed);
  return window > floor ? window : floor;
}

void SetSilenceRulesForTest(int64_t floorMs, int64_t answerWaitMs) {
  g_silenceFloorMs.store(floorMs > 0 ? floorMs : kSilenceFloorMs);
  g_answerWaitMs.store(answerWaitMs > 0 ? answerWaitMs : kAnswerWaitMs);
}
