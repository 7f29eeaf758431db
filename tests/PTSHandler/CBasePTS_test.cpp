#include "PTSHandler/CBasePTS.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "sdk/CEasPdu.h"
#include "sdk/EASHeartBeatMessages.h"
#include "tests/QZ_API/WaitFor.h"
#include "tests/logging/LogCapture.h"
#include "tests/transport/TransportTestPeers.h"

namespace {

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
  EXPECT_EQ(-1, pts.Connect());
  EXPECT_EQ(1u, log.lines.size());
  EXPECT_EQ(1u, log.CountHolding(
                    {"Connect to PTS[127.0.0.1, 127.0.0.1 : " + std::to_string(port) + "] failed"}));
}

// The registry closes a connection it lets go while the tick may be
// connecting it: the attempt ends at once, the second address is not tried,
// and the connection never connects again.
TEST(CBasePTS, CloseEndsAConnectUnderWayForGood) {
  tpt::FullBacklogListener silent;
  ASSERT_TRUE(silent.full);
  CBasePTS pts(1, 2, "127.0.0.1", "127.0.0.1", static_cast<uint32_t>(silent.port()));
  std::atomic<int> result{99};
  std::thread tick([&] { result = pts.Connect(); });
  ASSERT_TRUE(WaitFor([&pts] { return pts.IsConnecting(); }));
  const auto start = std::chrono::steady_clock::now();
  pts.Close();
  tick.join();
  // Well below one attempt's 3000 ms: the second address was not tried.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
  EXPECT_EQ(-1, result.load());
  EXPECT_TRUE(pts.IsClosed());
  EXPECT_EQ(-1, pts.Connect());
  EXPECT_FALSE(pts.IsConnecting());
}

}  // namespace
