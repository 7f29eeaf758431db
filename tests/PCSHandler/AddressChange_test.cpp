// Naming a new PCS while the worker is inside a connect to the old one:
// the host's call must not wait for that connect, and what the abandoned
// attempt gives must never be reported.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "PCSHandler/CPCSHandler.h"
#include "QZ_API/QZ_OSNet.h"
#include "examples/peers/StandInPeers.h"
#include "messaging/CNetReceiver.h"
#include "tests/logging/LogCapture.h"

namespace {

using peers::WaitFor;

qz::SockAddr Loopback(int port, int* len) {
  qz::SockAddr a;
  qz::AddrLookup("127.0.0.1", &a, len);
  qz::AddrSetPort(&a, port);
  return a;
}

// A listener whose backlog is full, so that a further connect to it gets
// no answer at all and waits for its time-out.
class SilentListener {
 public:
  SilentListener() {
    listener_ = qz::SocketCreateTcp(qz::kFamilyIPv4);
    int len = 0;
    qz::SockAddr a = Loopback(0, &len);
    qz::SocketBind(listener_, &a, len);
    qz::SocketListen(listener_, 0);
    port_ = qz::SocketLocalPort(listener_);
    // Fill the queue until a connect stays unanswered.
    for (int i = 0; i < 64; ++i) {
      qz::Socket s = qz::SocketCreateTcp(qz::kFamilyIPv4);
      qz::SocketSetNonBlocking(s, true);
      qz::SockAddr to = Loopback(port_, &len);
      qz::SocketConnect(s, &to, len);
      fillers_.push_back(s);
      qz::PollItem item{s, qz::kPollWrite, 0};
      if (qz::SocketPoll(&item, 1, 300) == 0) {
        full_ = true;
        break;
      }
    }
  }
  ~SilentListener() {
    for (qz::Socket s : fillers_) qz::SocketClose(s);
    qz::SocketClose(listener_);
  }
  int Port() const { return port_; }
  bool Full() const { return full_; }

 private:
  qz::Socket listener_ = qz::kInvalidSocket;
  std::vector<qz::Socket> fillers_;
  int port_ = 0;
  bool full_ = false;
};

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
  SilentListener silent;
  ASSERT_TRUE(silent.Full());
  LogCapture log;
  {
    CPCSHandler handler;
    ASSERT_EQ(0, handler.SetPcsAddress("127.0.0.1", static_cast<uint32_t>(silent.Port()), 7));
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
  const std::string oldPort = std::to_string(silent.Port());
  EXPECT_EQ(0u, log.CountHolding({"Connect to PCS", oldPort}));
}

}  // namespace
