// Hosts given by name: the lookup's order of work, every address of a name
// tried within one connect wait, and lookups that take long running
// without the transport's lock. Names are test hosts of the OS layer, so
// the answers, their order and their delays are the same on every
// platform.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "QZ_API/QZ_OSTestHosts.h"
#include "TransportTestPeers.h"
#include "transport/TPTCPClient.h"
#include "transport/TPTCPServer.h"

using tpt::RawListener;
using tpt::RecordingListener;
using tpt::WaitFor;

namespace {

std::unique_ptr<TPTCPClient> NewClient(ITPListener* l, int waitMs) {
  std::unique_ptr<TPTCPClient> c(new TPTCPClient(l, new CThreadMutex));
  c->SetWaitTime(waitMs / 1000, (waitMs % 1000) * 1000);
  return c;
}

std::string Text(const qz::SockAddr& a, int len) {
  char buf[64];
  qz::AddrToNumericHost(&a, len, buf, sizeof buf);
  return buf;
}

std::string RemoteText(TPTCPClient* c) {
  char buf[64];
  c->GetRemoteAddrText(buf, sizeof buf);
  return buf;
}

bool LeftWithoutConnection(TPTCPClient* c) {
  c->Lock();
  const bool dropped = c->GetSocket() == qz::kInvalidSocket && c->GetSendQueue(0)->empty();
  c->Unlock();
  return dropped;
}

// A thread running one call, with its result, its last socket error and
// when it returned.
struct CallThread {
  std::atomic<int> result{1};
  std::atomic<int> error{0};
  std::atomic<uint64_t> returnedAt{0};
  std::thread thread;
  explicit CallThread(std::function<int()> call)
      : thread([this, call] {
          result = call();
          error = qz::LastSocketError();
          returnedAt = qz::TickMs();
        }) {}
  ~CallThread() {
    if (thread.joinable()) thread.join();
  }
};

}  // namespace

// Numeric text is parsed alone and never reaches a name server; a name's
// addresses come back in the lookup's order, each once.
TEST(AddressLookup, NumericTextNeverAsksANameServerAndANameKeepsItsOrder) {
  for (const char* numeric : {"127.0.0.1", "::1", "10.1.2.3"}) {
    SCOPED_TRACE(numeric);
    const uint64_t before = qz::NameLookupCount();
    qz::AddrList list;
    ASSERT_EQ(0, qz::AddrLookupAll(numeric, &list));
    ASSERT_EQ(1, list.count);
    EXPECT_EQ(numeric, Text(list.addrs[0], list.lens[0]));
    EXPECT_EQ(before, qz::NameLookupCount());
  }

  qz::SetTestHost("order.test", {"::1", "127.0.0.2", "::1", "127.0.0.1"});
  const uint64_t before = qz::NameLookupCount();
  qz::AddrList list;
  ASSERT_EQ(0, qz::AddrLookupAll("order.test", &list));
  EXPECT_EQ(before + 1, qz::NameLookupCount());
  ASSERT_EQ(3, list.count);
  EXPECT_EQ("::1", Text(list.addrs[0], list.lens[0]));
  EXPECT_EQ("127.0.0.2", Text(list.addrs[1], list.lens[1]));
  EXPECT_EQ("127.0.0.1", Text(list.addrs[2], list.lens[2]));
  // The one-address lookup keeps the first.
  qz::SockAddr first;
  int firstLen = 0;
  ASSERT_EQ(0, qz::AddrLookup("order.test", &first, &firstLen));
  EXPECT_EQ("::1", Text(first, firstLen));

  qz::SetTestHost("silent.test", {}, 50);
  EXPECT_EQ(-1, qz::AddrLookupAll("silent.test", &list));
  EXPECT_EQ(0, list.count);
  EXPECT_EQ(qz::kErrTryAgain, qz::LastSocketError());
}

// A name whose first addresses refuse still connects through a later one;
// when every address refuses, the connect fails as one to a dotted address
// does. The peer listens on 127.0.0.1 only, so 127.0.0.2 and ::1 at its
// port refuse (or, without IPv6 loopback, fail at once).
TEST(TPTCPClient, EveryAddressOfANameIsTriedInTheLookupsOrder) {
  RawListener peer;
  ASSERT_NE(0, peer.port);
  struct Case {
    const char* name;
    std::vector<std::string> addresses;
    bool connects;
  } cases[] = {
      {"refusing-first.test", {"127.0.0.2", "127.0.0.1"}, true},
      {"v6-first.test", {"::1", "127.0.0.1"}, true},
      {"two-refusing-first.test", {"::1", "127.0.0.2", "127.0.0.1"}, true},
      {"all-refusing.test", {"127.0.0.2", "::1"}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    qz::SetTestHost(k.name, k.addresses);
    RecordingListener l;
    auto c = NewClient(&l, 3000);
    const std::string row = "queued before the connect";
    ASSERT_GE(c->Send(0, row.data(), static_cast<int>(row.size())), 1);
    const uint64_t t0 = qz::TickMs();
    const int s = c->Connect(k.name, peer.port);
    const uint64_t took = qz::TickMs() - t0;
    // Refusals are quick: no address waited out its share.
    EXPECT_LT(took, 2000u);
    if (k.connects) {
      ASSERT_GE(s, 0);
      EXPECT_EQ("127.0.0.1", RemoteText(c.get()));
      qz::Socket accepted = peer.Accept();
      ASSERT_NE(qz::kInvalidSocket, accepted);
      EXPECT_TRUE(WaitFor([&] {
        c->Poll();
        std::string got;
        tpt::ReadSome(accepted, &got, 10);
        return got == row;
      }));
      qz::SocketClose(accepted);
    } else {
      EXPECT_EQ(-1, s);
      EXPECT_TRUE(LeftWithoutConnection(c.get()));
    }
  }
  // As a dotted address that refuses.
  RecordingListener l;
  auto c = NewClient(&l, 3000);
  EXPECT_EQ(-1, c->Connect("127.0.0.2", peer.port));
  EXPECT_TRUE(LeftWithoutConnection(c.get()));
}

// An address that never answers gets its share of the wait, not all of
// it: the next address still connects within the one wait. The silent one
// is a listener with a full accept queue at the peer's port on 127.0.0.3.
TEST(TPTCPClient, AnAddressThatNeverAnswersLeavesTheNextItsShareOfTheWait) {
  RawListener peer;
  ASSERT_NE(0, peer.port);
  tpt::FullBacklogListener silent("127.0.0.3", peer.port);
  ASSERT_TRUE(silent.full) << "could not fill the listen queue on 127.0.0.3";
  qz::SetTestHost("silent-first.test", {"127.0.0.3", "127.0.0.1"});
  qz::SetTestHost("silent-only.test", {"127.0.0.3"});
  const int waitMs = 2000;
  struct Case {
    const char* how;
    std::function<int(TPTCPClient*)> connect;
  } cases[] = {
      {"Connect", [&](TPTCPClient* c) { return c->Connect("silent-first.test", peer.port); }},
      {"StartConnect, completed by polls",
       [&](TPTCPClient* c) {
         int r = c->StartConnect("silent-first.test", peer.port);
         while (r == TPTCPClient::kConnectPending) {
           c->Poll();
           if (!c->IsConnecting()) r = c->GetSocket() != qz::kInvalidSocket ? c->GetSocket() : -1;
           qz::SleepMs(1);
         }
         return r;
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.how);
    RecordingListener l;
    auto c = NewClient(&l, waitMs);
    const uint64_t t0 = qz::TickMs();
    const int s = k.connect(c.get());
    const uint64_t took = qz::TickMs() - t0;
    ASSERT_GE(s, 0);
    EXPECT_EQ("127.0.0.1", RemoteText(c.get()));
    // The silent address had half the wait.
    EXPECT_GE(took, static_cast<uint64_t>(waitMs / 2 - 50));
    EXPECT_LT(took, static_cast<uint64_t>(waitMs + 1500));
    qz::Socket accepted = peer.Accept();
    EXPECT_NE(qz::kInvalidSocket, accepted);
    if (accepted != qz::kInvalidSocket) qz::SocketClose(accepted);
    std::printf("[ measured ] %s: connected through the second address after %llu ms "
                "(wait %d ms)\n",
                k.how, static_cast<unsigned long long>(took), waitMs);
  }
  // Alone, the silent address has the whole wait and times out.
  RecordingListener l;
  auto c = NewClient(&l, 500);
  const uint64_t t0 = qz::TickMs();
  EXPECT_EQ(-1, c->Connect("silent-only.test", peer.port));
  EXPECT_EQ(qz::kErrTimedOut, qz::LastSocketError());
  EXPECT_GE(qz::TickMs() - t0, 450u);
  EXPECT_TRUE(LeftWithoutConnection(c.get()));
}

// While a lookup takes long, the transport's lock stays free: polls, sends
// and Close return at once. Close and destruction abandon the attempt: the
// lookup's result is not used, the waiting call fails with kErrConnAborted,
// and no connection reaches the peer.
TEST(TPTCPClient, ALookupThatTakesLongHoldsNoLockAndIsAbandonedByClose) {
  RawListener peer;
  ASSERT_NE(0, peer.port);
  const int delayMs = 1500;
  enum class End { kClose, kDestroy };
  struct Case {
    const char* name;
    bool startOnly;  // StartConnect instead of Connect
    End end;
  } cases[] = {
      {"slow-connect-close.test", false, End::kClose},
      {"slow-start-close.test", true, End::kClose},
      {"slow-connect-destroy.test", false, End::kDestroy},
      {"slow-start-destroy.test", true, End::kDestroy},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    qz::SetTestHost(k.name, {"127.0.0.1"}, delayMs);
    RecordingListener l;
    TPTCPClient* c = NewClient(&l, 3000).release();
    const int port = peer.port;
    CallThread call([c, &k, port] {
      return k.startOnly ? c->StartConnect(k.name, port) : c->Connect(k.name, port);
    });
    ASSERT_TRUE(WaitFor([&] { return qz::TestHostLookupsStarted(k.name) == 1; }));

    uint64_t t0 = qz::TickMs();
    EXPECT_TRUE(c->IsConnecting());
    EXPECT_EQ(1, c->Poll());  // nothing to serve yet
    const std::string row = "queued during the lookup";
    EXPECT_GE(c->Send(0, row.data(), static_cast<int>(row.size())), 1);
    std::vector<qz::PollItem> items;
    c->AddWaitItems(&items);
    EXPECT_TRUE(items.empty());
    const uint64_t others = qz::TickMs() - t0;
    EXPECT_LT(others, 500u) << "the lookup held the transport's lock";

    t0 = qz::TickMs();
    if (k.end == End::kClose) {
      EXPECT_EQ(0, c->Close());
      const uint64_t closeTook = qz::TickMs() - t0;
      EXPECT_LT(closeTook, 500u) << "Close waited for the lookup";
      EXPECT_FALSE(c->IsConnecting());
      EXPECT_TRUE(LeftWithoutConnection(c));
      std::printf("[ measured ] %s: poll, send and wait items %llu ms, Close %llu ms during "
                  "a lookup of %d ms\n",
                  k.name, static_cast<unsigned long long>(others),
                  static_cast<unsigned long long>(closeTook), delayMs);
    } else {
      // Destruction waits for the lookup to leave the object (ASan and
      // TSan watch that nothing is touched after).
      delete c;
      c = nullptr;
    }
    call.thread.join();
    EXPECT_EQ(-1, call.result.load());
    EXPECT_EQ(qz::kErrConnAborted, call.error.load());
    EXPECT_EQ(1, qz::TestHostLookupsEnded(k.name));
    if (c != nullptr) {
      EXPECT_TRUE(LeftWithoutConnection(c));
      // A new attempt may begin at once and works.
      EXPECT_GE(c->Connect("127.0.0.1", peer.port), 0);
      qz::Socket accepted = peer.Accept();
      EXPECT_NE(qz::kInvalidSocket, accepted);
      if (accepted != qz::kInvalidSocket) qz::SocketClose(accepted);
      delete c;
    }
    // Nothing from the abandoned attempt reached the peer.
    qz::PollItem item{peer.sock, qz::kPollRead, 0};
    EXPECT_EQ(0, qz::SocketPoll(&item, 1, 100));
  }
}

// ConnectFrom's and Listen's lookups run without the lock too: a poll
// meanwhile returns at once.
TEST(TPTCPClient, ConnectFromAndListenLookUpWithoutTheLock) {
  RawListener peer;
  ASSERT_NE(0, peer.port);
  const int delayMs = 1000;
  qz::SetTestHost("slow-remote.test", {"127.0.0.1"}, delayMs);
  qz::SetTestHost("slow-local.test", {"127.0.0.1"}, delayMs);
  struct Case {
    const char* slow;
    const char* localHost;
    const char* remoteHost;
  } cases[] = {
      // No local host: the peer's family decides, from a lookup of its own.
      {"slow-remote.test", nullptr, "slow-remote.test"},
      {"slow-local.test", "slow-local.test", "127.0.0.1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.slow);
    RecordingListener l;
    auto c = NewClient(&l, 3000);
    const int before = qz::TestHostLookupsStarted(k.slow);
    const int localPort = tpt::PortForLaterBind();
    ASSERT_NE(0, localPort);
    CallThread call([&] { return c->ConnectFrom(k.localHost, localPort, k.remoteHost, peer.port); });
    ASSERT_TRUE(WaitFor([&] { return qz::TestHostLookupsStarted(k.slow) > before; }));
    const uint64_t t0 = qz::TickMs();
    c->Poll();
    EXPECT_LT(qz::TickMs() - t0, 500u) << "ConnectFrom's lookup held the transport's lock";
    call.thread.join();
    EXPECT_GE(call.result.load(), 0);
    qz::Socket accepted = peer.Accept();
    EXPECT_NE(qz::kInvalidSocket, accepted);
    if (accepted != qz::kInvalidSocket) qz::SocketClose(accepted);
  }
  {
    RecordingListener l;
    TPTCPServer server(&l, new CThreadMutex);
    server.SetWaitTime(0, 0);
    const int before = qz::TestHostLookupsStarted("slow-local.test");
    CallThread call([&] { return server.Listen("slow-local.test", 0); });
    ASSERT_TRUE(WaitFor([&] { return qz::TestHostLookupsStarted("slow-local.test") > before; }));
    const uint64_t t0 = qz::TickMs();
    server.Poll();
    EXPECT_LT(qz::TickMs() - t0, 500u) << "Listen's lookup held the server's lock";
    call.thread.join();
    EXPECT_GE(call.result.load(), 0);
    EXPECT_EQ("127.0.0.1", [&] {
      char buf[64];
      server.GetRemoteAddrText(buf, sizeof buf);
      return std::string(buf);
    }());
  }
}
