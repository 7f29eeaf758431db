#include "PCSHandler/CPCSHandler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "QZ_API/QZ_OS.h"
#include "sdk/EasSettings.h"
#include "tests/logging/LogCapture.h"
#include "tests/transport/TransportTestPeers.h"

namespace {

TEST(ReconnectInterval, HugeIntervalsMeanRarelyNotAlways) {
  EXPECT_TRUE(ReconnectIntervalPassed(100, 0, 10));
  EXPECT_FALSE(ReconnectIntervalPassed(100, 95, 10));
  EXPECT_TRUE(ReconnectIntervalPassed(101, 100, 0));
  EXPECT_FALSE(ReconnectIntervalPassed(100, 100, 0));
  EXPECT_FALSE(ReconnectIntervalPassed(1700000000, 1699999990, 2147483648u));
}

// Reconnects are measured on the monotonic clock, whose seconds may be
// small (a machine just booted): a connection never tried is due at once.
TEST(ReconnectInterval, NeverTriedIsDueAtOnceAndTheClockIgnoresWallSteps) {
  EXPECT_TRUE(ReconnectDue(1, 0, 1000));
  EXPECT_TRUE(ReconnectDue(5, 0, 4294967295u));
  EXPECT_TRUE(ReconnectDue(5, 3, 1));
  EXPECT_FALSE(ReconnectDue(5, 4, 1));
  EXPECT_FALSE(ReconnectDue(5, 5, 0));

  const int64_t before = MonotonicSeconds();
  EXPECT_GE(before, 1);
  qz::SetWallClockShiftForTest(INT64_C(-3600000));
  const int64_t stepped = MonotonicSeconds();
  qz::SetWallClockShiftForTest(0);
  EXPECT_GE(stepped, before);
  EXPECT_LE(stepped - before, 2);
}

TEST(CPCSHandler, AlarmsNeedARecordAndFormSafeText) {
  CPCSHandler pcs;
  EXPECT_EQ(-1, pcs.SendPeccancyAlarm(nullptr));
  EAS_AlarmRecord alarm;
  std::memset(&alarm, 0, sizeof alarm);
  std::strcpy(alarm.message, "a\rb");
  EXPECT_EQ(-1, pcs.SendPeccancyAlarm(&alarm));
  EXPECT_EQ(0u, pcs.ReadyCount());
  std::strcpy(alarm.message, "ok");
  EXPECT_EQ(0, pcs.SendPeccancyAlarm(&alarm));  // not registered: queued on itself
  EXPECT_EQ(1u, pcs.ReadyCount());
  EXPECT_EQ(0, pcs.Drive(1));  // no layer: dropped with a log line
  EXPECT_EQ(0u, pcs.ReadyCount());
  EXPECT_EQ(-1, pcs.SetPcsAddress(nullptr, 1, 1));
  EXPECT_FALSE(pcs.HasLayer());
}

// A failed reconnect is one log line: the handler's own.
TEST(CPCSHandler, AFailedConnectWritesOneLine) {
  const int port = tpt::DeadPort();
  CPCSHandler pcs;
  ASSERT_EQ(0, pcs.SetPcsAddress("127.0.0.1", static_cast<uint32_t>(port), 1));
  LogCapture log;
  EXPECT_EQ(-1, pcs.ConnectPCS());
  EXPECT_EQ(1u, log.lines.size());
  EXPECT_EQ(1u, log.CountHolding({"Connect to PCS[127.0.0.1 : " + std::to_string(port) + "] failed"}));
}

TEST(PtsCredentials, DefaultsAndBounds) {
  SetPtsCredentials(nullptr, "");
  EXPECT_STREQ("qrnc", PtsLoginUser());
  EXPECT_STREQ("kvt", PtsLoginPassword());
  std::string longName(80, 'u');
  SetPtsCredentials(longName.c_str(), "pw");
  EXPECT_EQ(63u, std::strlen(PtsLoginUser()));
  EXPECT_STREQ("pw", PtsLoginPassword());
  SetPtsCredentials(nullptr, nullptr);
}

}  // namespace
