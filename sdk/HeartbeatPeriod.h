// The heartbeat period both handlers derive from the keep-alive time a
// server grants: the "expires" of a PCS register answer and the
// "heartbeat" of a PTS login answer.
#ifndef SDK_HEARTBEATPERIOD_H
#define SDK_HEARTBEATPERIOD_H

#include <cstdint>

// Kept within [kMinHeartbeatMs, kMaxHeartbeatMs], so that 0 or a huge value
// can neither fire on every poll nor overflow.
constexpr int kMinHeartbeatMs = 500;
constexpr int kMaxHeartbeatMs = 86400000;

// Two thirds of `seconds`, in ms, kept within the range above; a value
// outside it is logged with `who` ("PCS", "PTS").
int HeartbeatPeriodMs(uint32_t seconds, const char* who);

#endif  // SDK_HEARTBEATPERIOD_H
