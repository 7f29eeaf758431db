// Naming a new PCS while the worker is inside a connect to the old one:
// the host's call must not wait for that connect, and what the abandoned
// attempt gives must never be reported.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "PCSHandler/CPCSHandler.h"
#include "examples/peers/StandInPeers.h"
#include "messaging/CNetReceiver.h"
#include "tests/logging/LogCapture.h"
#include "tests/transport/TransportTestPeers.h"

namespace {

using peers::WaitFor;

class AddressChange : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartNetReceivers());
    ASSERT_TRUE(pcs.Start());
  }
  void TearDown() override {
    pcs.Stop();
    StopNetReceivers();
  }
  peers::StandInPcs pcs;
};

TEST_F(AddressChange, NewAddressReturnsAtOnceAndTheAbandonedConnectIsNotReported) {
  // A PCS that never answers: the worker's connect to it hangs.
  tpt::FullBacklogListener silent;
  ASSERT_TRUE(silent.full);
  LogCapture log;
  {
    CPCSHandler handler;
    ASSERT_EQ(0, handler.SetPcsAddress("127.0.0.1", static_cast<uint32_t>(silent.port()), 7));
    std::atomic<int> first{99};
    std::thread worker([&] { first = handler.ConnectPCS(); });
    ASSERT_TRUE(WaitFor([&handler] { return handler.IsConnecting(); }));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(0, handler.SetPcsAddress("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(100));

    worker.join();
    EXPECT_EQ(-1, first.load());
    // The worker's next attempt goes to the new address and registers.
    EXPECT_EQ(0, handler.ConnectPCS());
    ASSERT_TRUE(WaitFor([this] { return pcs.Count("register") == 1; }));
    EXPECT_TRUE(handler.IsConnected());
  }
  const std::string oldPort = std::to_string(silent.port());
  EXPECT_EQ(0u, log.CountHolding({"Connect to PCS", oldPort}));
}

}  // namespace
