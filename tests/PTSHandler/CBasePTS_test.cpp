#include "PTSHandler/CBasePTS.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sdk/CEasPdu.h"
#include "sdk/EASHeartBeatMessages.h"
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

}  // namespace
