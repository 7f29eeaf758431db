#include "transport/TPTCPClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "TransportTestPeers.h"
#include "tests/logging/LogCapture.h"

using tpt::DeadPort;
using tpt::RawListener;
using tpt::RecordingListener;
using tpt::WaitFor;

namespace {

std::unique_ptr<TPTCPClient> NewClient(ITPListener* l, int waitMs = 5000) {
  std::unique_ptr<TPTCPClient> c(new TPTCPClient(l, new CThreadMutex));
  c->SetWaitTime(waitMs / 1000, (waitMs % 1000) * 1000);
  return c;
}

// Polls until cond holds.
bool PollUntil(TPTCPClient* c, const std::function<bool()>& cond, int ms = 10000) {
  return WaitFor([&] {
    c->Poll();
    return cond();
  }, ms);
}

// What every failed connect leaves: no socket and an empty queue.
bool LeftWithoutConnection(TPTCPClient* c) {
  c->Lock();
  const bool dropped = c->GetSocket() == qz::kInvalidSocket && c->GetSendQueue(0)->empty();
  c->Unlock();
  return dropped;
}

}  // namespace

TEST(TPTCPClient, ConnectSendReceiveAndPeerClose) {
  RawListener peer;
  RecordingListener l;
  auto c = NewClient(&l);
  EXPECT_EQ(-1, c->Poll());  // no socket yet
  int s = c->Connect("127.0.0.1", peer.port);
  ASSERT_GE(s, 0);
  EXPECT_EQ(s, c->GetSocket());
  qz::Socket p = peer.Accept();
  ASSERT_NE(qz::kInvalidSocket, p);

  const std::string a = "first row", b = "second row";
  int r1 = c->Send(0, a.data(), static_cast<int>(a.size()));
  int r2 = c->Send(0, b.data(), static_cast<int>(b.size()));
  EXPECT_EQ(r1 + 1, r2);
  ASSERT_TRUE(PollUntil(c.get(), [&] { return l.Sends().size() == 2; }));
  auto sends = l.Sends();
  EXPECT_EQ(r1, sends[0].rowId);
  EXPECT_EQ(0, sends[0].bytes);
  EXPECT_EQ(r2, sends[1].rowId);
  std::string got;
  ASSERT_TRUE(WaitFor([&] {
    tpt::ReadSome(p, &got);
    return got.size() >= a.size() + b.size();
  }));
  EXPECT_EQ(a + b, got);

  ASSERT_TRUE(tpt::SendAll(p, "hello"));
  ASSERT_TRUE(PollUntil(c.get(), [&] { return l.Received(s) == "hello"; }));

  // Peer closes: one onClose, queue dropped without reports, then -1.
  const std::string late = "late";
  c->Send(0, late.data(), 4);
  qz::SocketClose(p);
  ASSERT_TRUE(PollUntil(c.get(), [&] { return l.CloseCount() == 1; }));
  EXPECT_EQ(static_cast<uint32_t>(s), l.closes[0]);
  EXPECT_EQ(-1, c->Poll());
  EXPECT_EQ(-1, c->Poll());
  EXPECT_EQ(1u, l.CloseCount());
  for (auto& r : l.Sends()) EXPECT_NE(r.rowId, r2 + 1);
}

TEST(TPTCPClient, RefusedConnectFailsAndDropsQueue) {
  RecordingListener l;
  auto c = NewClient(&l);
  const std::string x = "x";
  c->Send(0, x.data(), 1);
  EXPECT_EQ(-1, c->Connect("127.0.0.1", DeadPort()));
  EXPECT_TRUE(LeftWithoutConnection(c.get()));
}

TEST(TPTCPClient, FailedLookupNeverConnectsToThePreviousPeer) {
  RawListener peer;
  RecordingListener l;
  auto c = NewClient(&l);
  ASSERT_GE(c->Connect("127.0.0.1", peer.port), 0);
  qz::Socket first = peer.Accept();
  ASSERT_NE(qz::kInvalidSocket, first);
  EXPECT_EQ(-1, c->Connect("no-such-host.invalid", peer.port));
  EXPECT_EQ(qz::kInvalidSocket, c->GetSocket());
  // Nothing new reached the old peer's listener.
  qz::PollItem item{peer.sock, qz::kPollRead, 0};
  EXPECT_EQ(0, qz::SocketPoll(&item, 1, 200));
  qz::SocketClose(first);
}

TEST(TPTCPClient, ConnectWhileConnectedClosesTheOldSocketFirst) {
  RawListener peer;
  RecordingListener l;
  auto c = NewClient(&l);
  ASSERT_GE(c->Connect("127.0.0.1", peer.port), 0);
  qz::Socket first = peer.Accept();
  ASSERT_GE(c->Connect("127.0.0.1", peer.port), 0);
  qz::Socket second = peer.Accept();
  ASSERT_NE(qz::kInvalidSocket, second);
  std::string got;
  EXPECT_TRUE(WaitFor([&] { return tpt::ReadSome(first, &got) == 0 && got.empty(); }));
  char byte;
  EXPECT_EQ(0, qz::SocketRecv(first, &byte, 1, false));  // end of stream: old one closed
  EXPECT_EQ(0u, l.CloseCount());
  qz::SocketClose(first);
  qz::SocketClose(second);
}

TEST(TPTCPClient, ZeroWaitConnectThatDoesNotCompleteAtOnceFails) {
  // A listener whose queue is full lets connects hang; with the initial
  // wait (1 us, a zero wait) such a connect fails at once.
  tpt::FullBacklogListener hole;
  ASSERT_TRUE(hole.full) << "could not fill the listen queue";
  const int blackholePort = hole.port();
  RecordingListener l;
  TPTCPClient zero(&l, new CThreadMutex);
  EXPECT_EQ(-1, zero.Connect("127.0.0.1", blackholePort));

  // A bounded wait: fails after about the wait time, not before.
  auto c = NewClient(&l, 300);
  uint64_t t0 = qz::TickMs();
  EXPECT_EQ(-1, c->Connect("127.0.0.1", blackholePort));
  uint64_t took = qz::TickMs() - t0;
  EXPECT_GE(took, 290u);
  EXPECT_LT(took, 5000u);
  EXPECT_EQ(qz::kErrTimedOut, qz::LastSocketError());

  // While one thread waits in Connect, polls and sends go on at once.
  auto slow = NewClient(&l, 1500);
  std::atomic<int> result(1);
  std::thread t([&] { result = slow->Connect("127.0.0.1", blackholePort); });
  ASSERT_TRUE(WaitFor([&] { return slow->IsConnecting(); }));
  uint64_t p0 = qz::TickMs();
  EXPECT_EQ(1, slow->Poll());
  const std::string x = "queued meanwhile";
  EXPECT_GE(slow->Send(0, x.data(), static_cast<int>(x.size())), 1);
  EXPECT_LT(qz::TickMs() - p0, 500u);
  t.join();
  EXPECT_EQ(-1, result.load());
}

TEST(TPTCPClient, StartConnectCompletedByPolls) {
  RawListener peer;
  RecordingListener l;
  auto c = NewClient(&l, 5000);
  int r = c->StartConnect("127.0.0.1", peer.port);
  ASSERT_TRUE(r >= 0 || r == TPTCPClient::kConnectPending);
  const std::string x = "early";
  c->Send(0, x.data(), 5);
  ASSERT_TRUE(PollUntil(c.get(), [&] { return !c->IsConnecting(); }));
  EXPECT_GE(c->GetSocket(), 0);
  EXPECT_GE(c->FinishConnect(0), 0);
  qz::Socket p = peer.Accept();
  ASSERT_TRUE(PollUntil(c.get(), [&] { return l.Sends().size() == 1; }));
  std::string got;
  ASSERT_TRUE(WaitFor([&] {
    tpt::ReadSome(p, &got);
    return got.size() >= 5;
  }));
  EXPECT_EQ("early", got);
  qz::SocketClose(p);
}

TEST(TPTCPClient, CloseAbandonsAConnectUnderWay) {
  RecordingListener l;
  auto c = NewClient(&l, 5000);
  // A peer that never answers, so the attempt is surely under way.
  tpt::FullBacklogListener hole;
  ASSERT_TRUE(hole.full) << "could not fill the listen queue";
  const int pending = TPTCPClient::kConnectPending;
  ASSERT_EQ(pending, c->StartConnect("127.0.0.1", hole.port()));
  EXPECT_EQ(0, c->Close());
  EXPECT_FALSE(c->IsConnecting());
  EXPECT_EQ(-1, c->FinishConnect(0));
}

namespace {

// True once a thread waits on the client's connect attempt: a waited-for
// attempt no longer shows in the wait items.
bool InConnectWait(TPTCPClient* c) {
  std::vector<qz::PollItem> items;
  c->AddWaitItems(&items);
  return c->IsConnecting() && items.empty();
}

// FinishConnect until the attempt is over, as a caller that may find
// another thread owning the wait does.
int FinishLoop(TPTCPClient* c) {
  int r = c->FinishConnect(-1);
  while (r == TPTCPClient::kConnectPending) {
    qz::SleepMs(1);
    r = c->FinishConnect(-1);
  }
  return r;
}

// A thread that runs one connect wait and notes its result and when it
// returned.
struct WaitingThread {
  std::atomic<int> result{1};
  std::atomic<uint64_t> returnedAt{0};
  std::thread thread;
  explicit WaitingThread(std::function<int()> wait)
      : thread([this, wait] {
          result = wait();
          returnedAt = qz::TickMs();
        }) {}
};

}  // namespace

TEST(TPTCPClient, FailedConnectFromDropsTheOldConnectionAndItsQueue) {
  RawListener peer;
  RecordingListener l;
  auto c = NewClient(&l);
  ASSERT_GE(c->Connect("127.0.0.1", peer.port), 0);
  qz::Socket old = peer.Accept();
  ASSERT_NE(qz::kInvalidSocket, old);
  const std::string row = "meant for the old peer";
  ASSERT_GE(c->Send(0, row.data(), static_cast<int>(row.size())), 1);

  EXPECT_EQ(-10, c->ConnectFrom("no-such-host.invalid", 40000, "127.0.0.1", peer.port));
  EXPECT_TRUE(LeftWithoutConnection(c.get()));
  for (int i = 0; i < 3; ++i) c->Poll();
  // The old peer sees the end of the stream, and none of the row.
  qz::PollItem item{old, qz::kPollRead, 0};
  ASSERT_EQ(1, qz::SocketPoll(&item, 1, 5000));
  char byte;
  EXPECT_EQ(0, qz::SocketRecv(old, &byte, 1, false));
  qz::SocketClose(old);
}

// Destroying a client while a thread waits for its connect (to a peer that
// never answers) ends that wait at once and returns only after the waiter
// has left the object (ASan reports any touch of the freed client).
TEST(TPTCPClient, DestructionEndsAConnectWaitAndWaitsForTheWaiter) {
  tpt::FullBacklogListener hole;
  ASSERT_TRUE(hole.full) << "the listen queue could not be filled";
  const int port = hole.port();
  struct Case {
    const char* waiter;
    std::function<int(TPTCPClient*)> wait;
  } cases[] = {
      {"Connect", [port](TPTCPClient* c) { return c->Connect("127.0.0.1", port); }},
      {"StartConnect and FinishConnect",
       [port](TPTCPClient* c) {
         int r = c->StartConnect("127.0.0.1", port);
         return r == TPTCPClient::kConnectPending ? c->FinishConnect(-1) : r;
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.waiter);
    RecordingListener l;
    TPTCPClient* c = NewClient(&l, 5000).release();
    WaitingThread w([&] { return k.wait(c); });
    EXPECT_TRUE(WaitFor([&] { return InConnectWait(c); }));
    const uint64_t t0 = qz::TickMs();
    delete c;
    w.thread.join();
    EXPECT_EQ(-1, w.result.load());
    EXPECT_LT(w.returnedAt.load() - t0, 1000u);
  }
}

// Close from another thread while threads wait for the connect wakes every
// one of them at once with a failure; the client then connects again.
TEST(TPTCPClient, CloseWakesEveryConnectWaiterAndANewConnectWorks) {
  tpt::FullBacklogListener hole;
  ASSERT_TRUE(hole.full) << "the listen queue could not be filled";
  RawListener peer;
  const int port = hole.port();
  struct Case {
    const char* waiters;
    bool startFirst;  // StartConnect on this thread; the waiters only finish
    std::vector<std::function<int(TPTCPClient*)>> waits;
  } cases[] = {
      {"Connect", false, {[port](TPTCPClient* c) { return c->Connect("127.0.0.1", port); }}},
      {"FinishConnect", true, {FinishLoop}},
      {"Connect and a FinishConnect loop beside it", false,
       {[port](TPTCPClient* c) { return c->Connect("127.0.0.1", port); }, FinishLoop}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.waiters);
    RecordingListener l;
    auto c = NewClient(&l, 5000);
    if (k.startFirst) {
      ASSERT_EQ(int{TPTCPClient::kConnectPending}, c->StartConnect("127.0.0.1", port));
    }
    std::vector<std::unique_ptr<WaitingThread>> threads;
    for (const auto& wait : k.waits) {
      threads.emplace_back(new WaitingThread([&c, wait] { return wait(c.get()); }));
      EXPECT_TRUE(WaitFor([&] { return InConnectWait(c.get()); }));
    }
    const uint64_t t0 = qz::TickMs();
    EXPECT_EQ(0, c->Close());
    for (auto& w : threads) {
      w->thread.join();
      EXPECT_EQ(-1, w->result.load());
      EXPECT_LT(w->returnedAt.load() - t0, 100u);
    }
    EXPECT_FALSE(c->IsConnecting());
    int s = c->Connect("127.0.0.1", peer.port);
    EXPECT_GE(s, 0);
    EXPECT_EQ(s, c->GetSocket());
    qz::Socket p = peer.Accept();
    EXPECT_NE(qz::kInvalidSocket, p);
    if (p != qz::kInvalidSocket) qz::SocketClose(p);
  }
}

// An attempt begun while the waiter of an abandoned one has not left yet is
// nobody's: Poll's wait items list it, and the old waiter's leaving ends
// only its own attempt.
TEST(TPTCPClient, AttemptBegunBeforeTheAbandonedWaiterLeftHasNoWaiter) {
  tpt::FullBacklogListener hole;
  ASSERT_TRUE(hole.full) << "the listen queue could not be filled";
  const int port = hole.port();
  const int pending = TPTCPClient::kConnectPending;
  RecordingListener l;
  auto c = NewClient(&l, 5000);
  WaitingThread old([&] { return c->Connect("127.0.0.1", port); });
  ASSERT_TRUE(WaitFor([&] { return InConnectWait(c.get()); }));

  // While this thread holds the lock the woken waiter cannot relock, so it
  // is surely still inside its wait.
  c->Lock();
  EXPECT_EQ(0, c->Close());
  EXPECT_EQ(pending, c->StartConnect("127.0.0.1", port));
  std::vector<qz::PollItem> items;
  c->AddWaitItems(&items);
  EXPECT_EQ(1u, items.size());
  c->Unlock();

  old.thread.join();
  EXPECT_EQ(-1, old.result.load());
  EXPECT_TRUE(c->IsConnecting());
  items.clear();
  c->AddWaitItems(&items);
  EXPECT_EQ(1u, items.size());
  // A new waiter takes it and destruction wakes that one too.
  WaitingThread next([&] { return c->FinishConnect(-1); });
  EXPECT_TRUE(WaitFor([&] { return InConnectWait(c.get()); }));
  c.reset();
  next.thread.join();
  EXPECT_EQ(-1, next.result.load());
}

TEST(TPTCPClient, QueueLimitAndBadRows) {
  RecordingListener l;
  auto c = NewClient(&l);
  const char d[] = "ab";
  c->SetMaxQueuedRows(2);
  EXPECT_GE(c->Send(0, d, 2), 1);
  EXPECT_GE(c->Send(0, d, 2), 1);
  EXPECT_EQ(-1, c->Send(0, d, 2));
  c->SetMaxQueuedRows(0);
  EXPECT_GE(c->Send(0, d, 2), 1);
  EXPECT_EQ(-1, c->Send(0, d, -1));
  EXPECT_EQ(-1, c->Send(0, nullptr, 5));
  EXPECT_EQ(-1, c->RawSend(0, d, 2));  // no socket
}

namespace {

// Connects a client with a small send buffer to a peer that does not read,
// queues rows until the socket is full, and returns the accepted peer.
struct PartialWriteRig {
  RawListener peer{16, 4096};
  RecordingListener l;
  std::unique_ptr<TPTCPClient> c;
  qz::Socket p = qz::kInvalidSocket;
  std::vector<std::string> rows;
  std::vector<int> ids;
  void Start() {
    c.reset(new TPTCPClient(&l, new CThreadMutex));
    c->SetWaitTime(5, 0);
    c->SetBufferSizes(4096, 4096);
    ASSERT_GE(c->Connect("127.0.0.1", peer.port), 0);
    p = peer.Accept();
    ASSERT_NE(qz::kInvalidSocket, p);
    c->SetWaitTime(0, 0);
    rows = {tpt::Pattern(300000, 1), tpt::Pattern(100, 2), tpt::Pattern(200000, 3)};
    for (auto& r : rows) ids.push_back(c->Send(0, r.data(), static_cast<int>(r.size())));
  }
  bool HasPartial() {
    for (auto& s : l.Sends())
      if (s.bytes > 0) return true;
    return false;
  }
  std::string Drain(size_t want) {
    std::string got;
    WaitFor([&] {
      c->Poll();
      tpt::ReadSome(p, &got, 5);
      return got.size() >= want;
    });
    return got;
  }
};

}  // namespace

TEST(TPTCPClient, PartialWritesKeepOrderAndBytes) {
  PartialWriteRig rig;
  rig.Start();
  ASSERT_TRUE(PollUntil(rig.c.get(), [&] { return rig.HasPartial(); }));
  std::string got = rig.Drain(500100);
  EXPECT_TRUE(rig.rows[0] + rig.rows[1] + rig.rows[2] == got) << "received " << got.size();
  ASSERT_TRUE(PollUntil(rig.c.get(), [&] {
    int done = 0;
    for (auto& s : rig.l.Sends()) done += s.bytes == 0;
    return done == 3;
  }));
  std::vector<int> completed;
  long partialBytes[3] = {0, 0, 0};
  for (auto& s : rig.l.Sends()) {
    if (s.bytes == 0) {
      completed.push_back(s.rowId);
    } else {
      for (int i = 0; i < 3; ++i)
        if (s.rowId == rig.ids[i]) partialBytes[i] += s.bytes;
    }
  }
  EXPECT_EQ(rig.ids, completed);
  EXPECT_LT(partialBytes[0], 300000);
  EXPECT_GT(partialBytes[0], 0);
  qz::SocketClose(rig.p);
}

TEST(TPTCPClient, OddSendResultAnswerNeverResendsWrittenBytes) {
  PartialWriteRig rig;
  rig.l.partialAnswer = 2;
  rig.Start();
  ASSERT_TRUE(PollUntil(rig.c.get(), [&] { return rig.HasPartial(); }));
  std::string got = rig.Drain(500100);
  // Drain a little longer: any re-sent bytes would show up as extra data.
  for (int i = 0; i < 20; ++i) {
    rig.c->Poll();
    tpt::ReadSome(rig.p, &got, 5);
  }
  EXPECT_EQ(500100u, got.size());
  EXPECT_TRUE(rig.rows[0] + rig.rows[1] + rig.rows[2] == got);
  qz::SocketClose(rig.p);
}

TEST(TPTCPClient, OddSendResultAnswerWritesNoLogLine) {
  LogCapture log;
  PartialWriteRig rig;
  rig.l.partialAnswer = 2;
  rig.Start();
  ASSERT_TRUE(PollUntil(rig.c.get(), [&] { return rig.HasPartial(); }));
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  qz::SocketClose(rig.p);
}

TEST(TPTCPClient, AnswerOneAfterPartialWriteDropsTheQueue) {
  PartialWriteRig rig;
  rig.l.partialAnswer = 1;
  rig.Start();
  ASSERT_TRUE(PollUntil(rig.c.get(), [&] { return rig.HasPartial(); }));
  rig.c->Lock();
  EXPECT_TRUE(rig.c->GetSendQueue(0)->empty());
  rig.c->Unlock();
  for (auto& s : rig.l.Sends()) EXPECT_NE(0, s.bytes);
  qz::SocketClose(rig.p);
}

TEST(TPTCPClient, ClearSendQueueKeepsThePartlyWrittenRow) {
  PartialWriteRig rig;
  rig.Start();
  ASSERT_TRUE(PollUntil(rig.c.get(), [&] { return rig.HasPartial(); }));
  rig.c->ClearSendQueue();
  rig.c->Lock();
  ASSERT_EQ(1u, rig.c->GetSendQueue(0)->size());
  rig.c->Unlock();
  std::string got = rig.Drain(300000);
  EXPECT_TRUE(rig.rows[0] == got);
  qz::SocketClose(rig.p);
}

TEST(TPTCPClient, PeerResetWhileSendingIsOneCloseAndNoSignal) {
  PartialWriteRig rig;
  rig.Start();
  ASSERT_TRUE(PollUntil(rig.c.get(), [&] { return rig.HasPartial(); }));
  tpt::ResetClose(rig.p);
  // Keep queueing and polling into the reset socket: a SIGPIPE would end
  // the test program here.
  const std::string more = tpt::Pattern(50000, 9);
  ASSERT_TRUE(PollUntil(rig.c.get(), [&] {
    rig.c->Send(0, more.data(), static_cast<int>(more.size()));
    return rig.l.CloseCount() == 1;
  }));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(-1, rig.c->Poll());
  EXPECT_EQ(1u, rig.l.CloseCount());
}

TEST(TPTCPClient, ReconnectFromOnCloseKeepsTheNewSocket) {
  RawListener peer;
  RecordingListener l;
  auto c = NewClient(&l);
  l.closeHook = [&](uint32_t) { c->Connect("127.0.0.1", peer.port); };
  ASSERT_GE(c->Connect("127.0.0.1", peer.port), 0);
  qz::Socket first = peer.Accept();
  qz::SocketClose(first);
  ASSERT_TRUE(PollUntil(c.get(), [&] { return l.CloseCount() == 1; }));
  int s = c->GetSocket();
  ASSERT_GE(s, 0);
  qz::Socket second = peer.Accept();
  ASSERT_NE(qz::kInvalidSocket, second);
  ASSERT_TRUE(tpt::SendAll(second, "again"));
  ASSERT_TRUE(PollUntil(c.get(), [&] { return l.Received(s) == "again"; }));
  qz::SocketClose(second);
  l.closeHook = nullptr;
}

TEST(TPTCPClient, ConnectFromBindsTheLocalPort) {
  RawListener peer;
  RecordingListener l;
  auto c = NewClient(&l);
  const int localPort = tpt::PortForLaterBind();
  ASSERT_NE(0, localPort);
  int s = c->ConnectFrom(nullptr, localPort, "127.0.0.1", peer.port);
  ASSERT_GE(s, 0);
  EXPECT_EQ(localPort, qz::SocketLocalPort(s));
  qz::Socket p = peer.Accept();
  qz::SocketClose(p);

  TPTCPClient plain(&l, new CThreadMutex);
  plain.SetWaitTime(5, 0);
  int s2 = plain.ConnectFrom(nullptr, 0, "127.0.0.1", peer.port);
  ASSERT_GE(s2, 0);
  EXPECT_NE(localPort, qz::SocketLocalPort(s2));
  qz::SocketClose(peer.Accept());
}

TEST(TPTCPClient, SendFromOtherThreadsWhilePolling) {
  RawListener peer;
  RecordingListener l;
  auto c = NewClient(&l);
  ASSERT_GE(c->Connect("127.0.0.1", peer.port), 0);
  c->SetWaitTime(0, 0);
  qz::Socket p = peer.Accept();
  const std::string row = "0123456789";
  const int kThreads = 4, kRows = 200;
  std::atomic<bool> stop(false);
  std::thread poller([&] {
    while (!stop) c->Poll();
  });
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([&] {
      for (int i = 0; i < kRows; ++i) c->Send(0, row.data(), static_cast<int>(row.size()));
    });
  }
  for (auto& t : senders) t.join();
  std::string got;
  EXPECT_TRUE(WaitFor([&] {
    tpt::ReadSome(p, &got, 5);
    return got.size() >= row.size() * kThreads * kRows;
  }));
  stop = true;
  poller.join();
  EXPECT_EQ(row.size() * kThreads * kRows, got.size());
  qz::SocketClose(p);
}
