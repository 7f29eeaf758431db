#include "PCSHandler/CPCSHandler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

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
