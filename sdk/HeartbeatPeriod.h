// The keep-alive rules both handlers share: the heartbeat period they derive
// from the keep-alive time a server grants (the "expires" of a PCS register
// answer, the "heartbeat" of a PTS login answer), and how long a server may
// send nothing before its connection is taken as lost.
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

// Silence allowed while a register or login request waits for its answer:
// a server that never answers gets a new connection about this often.
constexpr int64_t kAnswerWaitMs = 30000;
// The shortest silence allowed once the server has answered.
constexpr int64_t kSilenceFloorMs = 10000;

// The silence limit while the answer is awaited (kAnswerWaitMs).
int64_t AnswerWaitMs();
// The silence limit once the server granted `keepAliveSeconds` and the
// heartbeat runs every `heartbeatPeriodMs`: three periods, never less than
// kSilenceFloorMs; 0 (no limit) for a keep-alive time of 0, which asks for
// no keep-alive.
int64_t SilenceWindowMs(uint32_t keepAliveSeconds, int heartbeatPeriodMs);

// Tests only: a smaller floor and answer wait under the same rule; 0 puts
// a value back to its default. Any thread.
void SetSilenceRulesForTest(int64_t floorMs, int64_t answerWaitMs);

#endif  // SDK_HEARTBEATPERIOD_H
