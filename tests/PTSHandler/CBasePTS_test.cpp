#include "PTSHandler/CBasePTS.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "QZ_API/QZ_OS.h"
#include "sdk/CEasPdu.h"
#include "sdk/EASHeartBeatMessages.h"
#include "tests/QZ_API/WaitFor.h"
#include "tests/logging/LogCapture.h"
#include "tests/transport/TransportTestPeers.h"

namespace {

// What the registry's tick does with an attempt: begin it, then look at it
// on every pass until it is over.
int ConnectToTheEnd(CBasePTS& pts) {
  int result = pts.Connect();
  while (result == kConnectPending) {
    qz::SleepMs(1);
    result = pts.ContinueConnect();
  }
  return result;
}

CEasPdu* RequestPdu() {
  CEasPdu* pdu = NewPdu();
  AttachMessage(pdu, CreateEASHeartBeatRequest());
  return pdu;
}

TEST(CBasePTS, PendingRequestsAreBoundedOldestFirst) {
  int32_t live = LiveMessageCount();
  {
    CBasePTS pts(1, 2, "127.0.0.1", nullptr, 1);
    EXPECT_STREQ("", pts.ipy);
    uint32_t first = 0;
    for (size_t i = 0; i < kMaxPendingRequests + 6; ++i) {
      CEasPdu* pdu = RequestPdu();
      if (i == 0) first = pdu->sequence;
      pts.PushRequest(pdu);
    }
    EXPECT_EQ(kMaxPendingRequests, pts.PendingCount());
    EXPECT_EQ(nullptr, pts.PopRequest(first, kOperationEASHeartBeat));
    CEasPdu* last = pts.PopRequest(first + kMaxPendingRequests + 5, kOperationEASHeartBeat);
    ASSERT_NE(nullptr, last);
    last->Release();
  }
  EXPECT_EQ(live, LiveMessageCount());
}

TEST(CBasePTS, ConnectionLossDropsWhatWaitsForAnAnswer) {
  int32_t live = LiveMessageCount();
  CBasePTS pts(1, 2, "127.0.0.1", "", 1);
  for (int i = 0; i < 3; ++i) pts.PushRequest(RequestPdu());
  EXPECT_EQ(3u, pts.PendingCount());
  pts.OnDisconnect(nullptr);
  EXPECT_EQ(0u, pts.PendingCount());
  EXPECT_EQ(live, LiveMessageCount());
}

TEST(CBasePTS, AddressesAreCutToTheirFields) {
  std::string longText(100, 'a');
  CBasePTS pts(1, 2, longText.c_str(), longText.c_str(), 1);
  EXPECT_EQ(63u, std::strlen(pts.ip));
  EXPECT_EQ(63u, std::strlen(pts.ipy));
}

// A failed reconnect over both addresses is one log line: the handler's own.
TEST(CBasePTS, AFailedConnectWritesOneLine) {
  const int port = tpt::DeadPort();
  CBasePTS pts(1, 2, "127.0.0.1", "127.0.0.1", static_cast<uint32_t>(port));
  LogCapture log;
  EXPECT_EQ(-1, ConnectToTheEnd(pts));
  EXPECT_FALSE(pts.ConnectInProgress());
  EXPECT_EQ(1u, log.lines.size());
  EXPECT_EQ(1u, log.CountHolding(
                    {"Connect to PTS[127.0.0.1, 127.0.0.1 : " + std::to_string(port) + "] failed"}));
}

// Connect never waits for the peer: against a server whose connects hang
// it returns at once, and the attempt ends by itself once the address's
// 3 s are over, with the failure line.
TEST(CBasePTS, AConnectToAServerThatHangsReturnsAtOnceAndEndsAfterItsWait) {
  tpt::FullBacklogListener silent;
  ASSERT_TRUE(silent.full);
  CBasePTS pts(1, 2, "127.0.0.1", "", static_cast<uint32_t>(silent.port()));
  LogCapture log;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(kConnectPending, pts.Connect());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_TRUE(pts.ConnectInProgress());
  EXPECT_EQ(-1, pts.Connect()) << "one attempt at a time";
  int result = kConnectPending;
  ASSERT_TRUE(WaitFor([&] { return (result = pts.ContinueConnect()) != kConnectPending; }, 15000));
  EXPECT_EQ(-1, result);
  EXPECT_GE(std::chrono::steady_clock::now() - start,
            std::chrono::milliseconds(kPtsConnectTimeoutMs - 100));
  EXPECT_FALSE(pts.ConnectInProgress());
  EXPECT_EQ(1u, log.CountHolding({"Connect to PTS[127.0.0.1,  : " +
                                  std::to_string(silent.port()) + "] failed"}));
}

// The registry closes a connection it lets go while the tick may be
// connecting it: the attempt ends at once, the second address is not tried,
// and the connection never connects again.
TEST(CBasePTS, CloseEndsAConnectUnderWayForGood) {
  tpt::FullBacklogListener silent;
  ASSERT_TRUE(silent.full);
  CBasePTS pts(1, 2, "127.0.0.1", "127.0.0.1", static_cast<uint32_t>(silent.port()));
  LogCapture log;
  ASSERT_EQ(kConnectPending, pts.Connect());
  EXPECT_TRUE(pts.IsConnecting());
  pts.Close();
  EXPECT_EQ(-1, pts.ContinueConnect());
  EXPECT_FALSE(pts.ConnectInProgress());
  EXPECT_FALSE(pts.IsConnecting()) << "the second address was not tried";
  EXPECT_TRUE(pts.IsClosed());
  EXPECT_EQ(-1, pts.Connect());
  EXPECT_FALSE(pts.IsConnecting());
  EXPECT_EQ(0u, log.CountHolding({"Connect to PTS"})) << "a closed server reports nothing";
}

}  // namespace
