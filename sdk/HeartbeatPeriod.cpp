#include "sdk/HeartbeatPeriod.h"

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
