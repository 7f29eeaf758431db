#include "transport/TPTCPServer.h"

#include <gtest/gtest.h>

#include <memory>

#include "TransportTestPeers.h"

using tpt::RawListener;
using tpt::RecordingListener;
using tpt::WaitFor;

namespace {

struct ServerRig {
  RecordingListener l;
  std::unique_ptr<TPTCPServer> srv;
  int port = 0;
  explicit ServerRig(int sendBuf = 65536) {
    srv.reset(new TPTCPServer(&l, new CThreadMutex));
    srv->SetWaitTime(0, 0);
    srv->SetBufferSizes(65536, sendBuf);
    EXPECT_GE(srv->Listen("127.0.0.1", 0), 0);
    port = qz::SocketLocalPort(srv->GetSocket());
  }
  bool PollUntil(const std::function<bool()>& cond) {
    return WaitFor([&] {
      srv->Poll();
      return cond();
    });
  }
  // Connects a raw peer and polls until the server accepted it.
  uint32_t Join(qz::Socket* peer) {
    size_t before = l.With([&] { return l.connects.size(); });
    *peer = tpt::RawConnect(port);
    EXPECT_NE(qz::kInvalidSocket, *peer);
    EXPECT_TRUE(PollUntil([&] { return l.With([&] { return l.connects.size(); }) > before; }));
    return l.With([&] { return l.connects.back(); });
  }
};

}  // namespace

TEST(TPTCPServer, AcceptReceiveSendAndPeerClose) {
  ServerRig rig;
  qz::Socket peer;
  uint32_t id = rig.Join(&peer);
  EXPECT_GE(id, 1u);
  EXPECT_EQ("127.0.0.1", rig.l.lastPeer);
  EXPECT_EQ(qz::SocketLocalPort(peer), rig.l.lastPeerPort);

  ASSERT_TRUE(tpt::SendAll(peer, "ping"));
  ASSERT_TRUE(rig.PollUntil([&] { return rig.l.Received(id) == "ping"; }));
  const std::string reply = "pong";
  int row = rig.srv->Send(id, reply.data(), 4);
  EXPECT_GE(row, 1);
  ASSERT_TRUE(rig.PollUntil([&] { return rig.l.Sends().size() == 1; }));
  EXPECT_EQ(id, rig.l.Sends()[0].connectionId);
  EXPECT_EQ(row, rig.l.Sends()[0].rowId);
  std::string got;
  ASSERT_TRUE(WaitFor([&] {
    tpt::ReadSome(peer, &got);
    return got.size() >= 4;
  }));
  EXPECT_EQ("pong", got);

  qz::SocketClose(peer);
  ASSERT_TRUE(rig.PollUntil([&] { return rig.l.CloseCount() == 1; }));
  EXPECT_EQ(id, rig.l.closes[0]);
  rig.srv->Poll();  // the deferred close happens here
  EXPECT_EQ(0, rig.srv->ConnectionCount());
  EXPECT_EQ(-102, rig.srv->Send(id, reply.data(), 4));
  for (int i = 0; i < 5; ++i) rig.srv->Poll();
  EXPECT_EQ(1u, rig.l.CloseCount());
}

TEST(TPTCPServer, ListenFailures) {
  RecordingListener l;
  TPTCPServer a(&l, new CThreadMutex);
  ASSERT_GE(a.Listen(nullptr, 0), 0);  // 0.0.0.0
  int port = qz::SocketLocalPort(a.GetSocket());
  TPTCPServer b(&l, new CThreadMutex);
  EXPECT_EQ(-1, b.Listen("127.0.0.1", port));
  EXPECT_EQ(qz::kInvalidSocket, b.GetSocket());
  EXPECT_EQ(-1, b.Poll());
  EXPECT_EQ(-1, b.Listen("no-such-host.invalid", 0));
  EXPECT_EQ(qz::kInvalidSocket, b.GetSocket());
}

TEST(TPTCPServer, ConnectionIdsAreUniqueAcrossServers) {
  ServerRig one, two;
  qz::Socket p1, p2;
  uint32_t a = one.Join(&p1);
  uint32_t b = two.Join(&p2);
  EXPECT_GT(b, a);
  qz::SocketClose(p1);
  qz::SocketClose(p2);
}

TEST(TPTCPServer, RefusedConnectionIsClosedAndNeverNamed) {
  ServerRig rig;
  rig.l.connectAnswer = 1;
  qz::Socket peer;
  uint32_t id = rig.Join(&peer);
  char byte;
  qz::PollItem item{peer, qz::kPollRead, 0};
  ASSERT_EQ(1, qz::SocketPoll(&item, 1, 5000));
  EXPECT_GE(0, qz::SocketRecv(peer, &byte, 1, false));
  EXPECT_EQ(0, rig.srv->ConnectionCount());
  EXPECT_EQ(-102, rig.srv->Send(id, "x", 1));
  for (int i = 0; i < 5; ++i) rig.srv->Poll();
  EXPECT_EQ(0u, rig.l.CloseCount());
  qz::SocketClose(peer);
}

TEST(TPTCPServer, SendLimitsAndDeferredClose) {
  ServerRig rig;
  qz::Socket peer;
  EXPECT_EQ(-102, rig.srv->Send(999999, "x", 1));
  uint32_t id = rig.Join(&peer);
  rig.srv->SetMaxQueuedRows(1);
  EXPECT_GE(rig.srv->Send(id, "x", 1), 1);
  EXPECT_EQ(-1, rig.srv->Send(id, "y", 1));
  rig.srv->SetMaxQueuedRows(0);

  // CloseConnection, then Send before the next poll: still queued, then
  // released by the close without a report.
  EXPECT_EQ(0, rig.srv->CloseConnection(id));
  EXPECT_GE(rig.srv->Send(id, "z", 1), 1);
  ASSERT_NE(nullptr, rig.srv->GetSendQueue(id));
  rig.srv->Poll();
  EXPECT_EQ(0, rig.srv->ConnectionCount());
  EXPECT_EQ(nullptr, rig.srv->GetSendQueue(id));
  EXPECT_TRUE(rig.l.Sends().empty());
  EXPECT_EQ(0u, rig.l.CloseCount());
  qz::SocketClose(peer);
}

TEST(TPTCPServer, OneEndedConnectionPerPoll) {
  ServerRig rig;
  qz::Socket p1, p2;
  rig.Join(&p1);
  rig.Join(&p2);
  qz::SocketClose(p1);
  qz::SocketClose(p2);
  qz::SleepMs(50);  // both ends reach the server before the next poll
  size_t maxPerPoll = 0;
  ASSERT_TRUE(WaitFor([&] {
    size_t before = rig.l.CloseCount();
    rig.srv->Poll();
    size_t now = rig.l.CloseCount();
    if (now - before > maxPerPoll) maxPerPoll = now - before;
    return now == 2;
  }));
  EXPECT_EQ(1u, maxPerPoll);
  rig.srv->Poll();
  EXPECT_EQ(0, rig.srv->ConnectionCount());
}

TEST(TPTCPServer, PartialWritesClearAndReset) {
  ServerRig rig(4096);
  qz::Socket peer;
  uint32_t id = rig.Join(&peer);
  qz::SocketSetRecvBuffer(peer, 4096);
  const std::string big = tpt::Pattern(300000, 4), small = tpt::Pattern(500, 5);
  int r1 = rig.srv->Send(id, big.data(), static_cast<int>(big.size()));
  rig.srv->Send(id, small.data(), static_cast<int>(small.size()));
  auto partial = [&] {
    for (auto& s : rig.l.Sends())
      if (s.bytes > 0) return true;
    return false;
  };
  ASSERT_TRUE(rig.PollUntil(partial));
  // Only the row already on the wire survives the clear.
  rig.srv->ClearSendQueue();
  rig.srv->Lock();
  ASSERT_EQ(1u, rig.srv->GetSendQueue(id)->size());
  EXPECT_EQ(1, rig.srv->GetSendQueue(id)->front()->inProgress);
  rig.srv->Unlock();
  std::string got;
  ASSERT_TRUE(WaitFor([&] {
    rig.srv->Poll();
    tpt::ReadSome(peer, &got, 5);
    return got.size() >= big.size();
  }));
  EXPECT_TRUE(big == got);
  ASSERT_TRUE(rig.PollUntil([&] { return !rig.l.Sends().empty() && rig.l.Sends().back().bytes == 0; }));
  EXPECT_EQ(r1, rig.l.Sends().back().rowId);

  // Reset while rows are queued: one close, no signal.
  for (int i = 0; i < 4; ++i) rig.srv->Send(id, big.data(), static_cast<int>(big.size()));
  ASSERT_TRUE(rig.PollUntil(partial));
  tpt::ResetClose(peer);
  ASSERT_TRUE(rig.PollUntil([&] { return rig.l.CloseCount() == 1; }));
  rig.srv->Poll();
  EXPECT_EQ(0, rig.srv->ConnectionCount());
}

TEST(TPTCPServer, CloseFromInsideOnDataIsSafe) {
  struct Closer : RecordingListener {
    TPTCPServer* srv = nullptr;
    int onData(int t, uint32_t id, const char* d, int n) override {
      RecordingListener::onData(t, id, d, n);
      srv->Close();  // frees every connection while the poll walks them
      return 0;
    }
  } l;
  TPTCPServer srv(&l, new CThreadMutex);
  l.srv = &srv;
  srv.SetWaitTime(0, 0);
  ASSERT_GE(srv.Listen("127.0.0.1", 0), 0);
  int port = qz::SocketLocalPort(srv.GetSocket());
  qz::Socket p1 = tpt::RawConnect(port), p2 = tpt::RawConnect(port);
  ASSERT_TRUE(WaitFor([&] {
    srv.Poll();
    return srv.ConnectionCount() == 2;
  }));
  tpt::SendAll(p1, "a");
  tpt::SendAll(p2, "b");
  srv.SetRecvChunkSize(1);
  qz::SleepMs(50);
  ASSERT_TRUE(WaitFor([&] {
    srv.Poll();
    return srv.GetSocket() == qz::kInvalidSocket;
  }));
  EXPECT_EQ(-1, srv.Poll());
  qz::SocketClose(p1);
  qz::SocketClose(p2);
}
