// The Win32 and Winsock backends against the contracts of QZ_OS.h and
// QZ_OSNet.h, where Windows behaves differently from POSIX underneath:
// suspended thread start, exit codes, binary append files, select() in
// place of poll(), failed non-blocking connects, closed sockets in a wait.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_OSNet.h"

namespace {

struct ThreadProbe {
  std::atomic<uint32_t> seenId{0};
  uint32_t* storedId = nullptr;
  std::atomic<uint32_t> storedAtStart{0};
};

uint32_t ProbeEntry(void* arg) {
  ThreadProbe* p = static_cast<ThreadProbe*>(arg);
  p->storedAtStart = *p->storedId;
  p->seenId = qz::CurrentThreadId();
  return 4242;
}

TEST(Win32Threads, IdIsStoredBeforeEntryRunsAndExitCodeIsKept) {
  ThreadProbe probe;
  uint32_t id = 0;
  probe.storedId = &id;
  qz::ThreadHandle* h = nullptr;
  ASSERT_EQ(0, qz::ThreadCreate(0, ProbeEntry, &probe, &h, &id));
  ASSERT_NE(nullptr, h);
  ASSERT_TRUE(qz::ThreadWait(h));
  EXPECT_NE(0u, id);
  EXPECT_EQ(id, probe.seenId.load());
  EXPECT_EQ(id, probe.storedAtStart.load());
  uint32_t code = 0;
  EXPECT_TRUE(qz::ThreadExitCode(h, &code));
  EXPECT_EQ(4242u, code);
  EXPECT_TRUE(qz::ThreadWait(h));  // a second wait returns at once
  qz::ThreadClose(h);
}

uint32_t WaitOnSelf(void* arg) {
  qz::ThreadHandle* const* h = static_cast<qz::ThreadHandle* const*>(arg);
  // The creator stored the handle before this runs.
  return qz::ThreadWait(*h) ? 1u : 2u;
}

TEST(Win32Threads, WaitOnOwnThreadFailsAndBadArgumentsAreRefused) {
  qz::ThreadHandle* h = nullptr;
  uint32_t id = 0;
  ASSERT_EQ(0, qz::ThreadCreate(64 * 1024, WaitOnSelf, &h, &h, &id));
  ASSERT_TRUE(qz::ThreadWait(h));
  uint32_t code = 0;
  ASSERT_TRUE(qz::ThreadExitCode(h, &code));
  EXPECT_EQ(2u, code);
  qz::ThreadClose(h);

  h = reinterpret_cast<qz::ThreadHandle*>(1);
  id = 7;
  EXPECT_EQ(EINVAL, qz::ThreadCreate(-1, WaitOnSelf, nullptr, &h, &id));
  EXPECT_EQ(nullptr, h);
  EXPECT_EQ(0u, id);
  qz::ThreadClose(nullptr);
}

TEST(Win32Time, ClocksAndLocalTime) {
  const uint64_t t0 = qz::TickMs();
  qz::SleepMs(30);
  const uint64_t t1 = qz::TickMs();
  EXPECT_GE(t1 - t0, 25u);
  EXPECT_LT(t1 - t0, 10000u);

  int64_t s = 0;
  uint32_t ms = 1000;
  qz::WallClockNow(&s, &ms);
  EXPECT_GT(s, 1600000000);  // after 2020
  EXPECT_LT(ms, 1000u);

  qz::LocalTime lt;
  ASSERT_TRUE(qz::ToLocalTime(s, 123, &lt));
  EXPECT_GE(lt.year, 2020);
  EXPECT_EQ(123, lt.millisecond);
  qz::LocalTime now;
  qz::LocalTimeNow(&now);
  EXPECT_GE(now.year, 2020);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);

  // Far outside what the runtime converts: the 1970 fallback.
  EXPECT_FALSE(qz::ToLocalTime(INT64_C(1) << 60, 5, &lt));
  EXPECT_EQ(1970, lt.year);
  EXPECT_EQ(1, lt.month);
  EXPECT_EQ(0, lt.millisecond);
}

TEST(Win32Files, AppendIsBinaryAndSizeGrows) {
  const std::string dir = "qz_win32_files_" + std::to_string(qz::ProcessId());
  ASSERT_TRUE(qz::MakeDir(dir.c_str()));
  EXPECT_TRUE(qz::PathExists(dir.c_str()));
  EXPECT_FALSE(qz::MakeDir(dir.c_str()));  // already there
  const std::string path = dir + "/log.txt";
  EXPECT_FALSE(qz::PathExists(path.c_str()));

  for (int round = 0; round < 2; ++round) {
    int err = 0;
    int fd = qz::FileOpenAppend(path.c_str(), &err);
    ASSERT_GE(fd, 0) << err;
    EXPECT_EQ(5, qz::FileWrite(fd, "a\r\nb\n", 5, &err));
    EXPECT_EQ(5 * (round + 1), qz::FileSize(fd));  // no CR added to the LF
    EXPECT_EQ(0, qz::FileClose(fd));
  }
  EXPECT_TRUE(qz::PathExists(path.c_str()));
  EXPECT_EQ(-1, qz::FileClose(-1));

  int err = 0;
  EXPECT_EQ(-1, qz::FileOpenAppend((dir + "/missing/x.txt").c_str(), &err));
  EXPECT_EQ(ENOENT, err);
  std::remove(path.c_str());
  qz::DebugOutput("Win32Files test\n");
  qz::DebugOutput(nullptr);
}

qz::SockAddr Loopback(int port, int* len) {
  qz::SockAddr a;
  EXPECT_EQ(0, qz::AddrLookup("127.0.0.1", &a, len));
  EXPECT_EQ(0, qz::AddrSetPort(&a, port));
  return a;
}

TEST(Win32Sockets, ConnectSendReceiveThroughPollAndSelect) {
  int len = 0;
  qz::SockAddr any = Loopback(0, &len);
  qz::Socket listener = qz::SocketCreateTcp(qz::kFamilyIPv4);
  ASSERT_NE(qz::kInvalidSocket, listener);
  ASSERT_EQ(0, qz::SocketBind(listener, &any, len));
  ASSERT_EQ(0, qz::SocketListen(listener, 4));
  const int port = qz::SocketLocalPort(listener);
  ASSERT_GT(port, 0);

  qz::Socket client = qz::SocketCreateTcp(qz::kFamilyIPv4);
  ASSERT_EQ(0, qz::SocketSetNonBlocking(client, true));
  qz::SockAddr to = Loopback(port, &len);
  if (qz::SocketConnect(client, &to, len) != 0) {
    EXPECT_TRUE(qz::IsTransientSocketError(qz::LastSocketError())) << qz::LastSocketError();
  }
  qz::PollItem w{client, qz::kPollWrite, 0};
  ASSERT_EQ(1, qz::SocketPoll(&w, 1, 10000));
  EXPECT_EQ(qz::kPollWrite, w.ready);
  EXPECT_EQ(0, qz::SocketPendingError(client));

  qz::SockAddr peer;
  int peerLen = 0;
  qz::Socket server = qz::SocketAccept(listener, &peer, &peerLen);
  ASSERT_NE(qz::kInvalidSocket, server);
  char host[46];
  ASSERT_EQ(0, qz::AddrToNumericHost(&peer, peerLen, host, sizeof(host)));
  EXPECT_STREQ("127.0.0.1", host);

  ASSERT_EQ(5, qz::SocketSend(client, "hello", 5));
  qz::SocketSet reads;
  qz::SocketSetClear(&reads);
  ASSERT_TRUE(qz::SocketSetAdd(&reads, server));
  ASSERT_TRUE(qz::SocketSetAdd(&reads, listener));
  ASSERT_EQ(1, qz::SocketSelect(&reads, nullptr, 10000));
  EXPECT_TRUE(qz::SocketSetHas(&reads, server));
  EXPECT_FALSE(qz::SocketSetHas(&reads, listener));

  char buf[8] = {};
  EXPECT_EQ(5, qz::SocketRecv(server, buf, sizeof(buf), true));  // peek leaves them
  EXPECT_EQ(5, qz::SocketRecv(server, buf, sizeof(buf), false));
  EXPECT_EQ(0, std::memcmp(buf, "hello", 5));

  ASSERT_EQ(0, qz::SocketShutdownSend(client));
  qz::PollItem r{server, qz::kPollRead, 0};
  ASSERT_EQ(1, qz::SocketPoll(&r, 1, 10000));
  EXPECT_EQ(0, qz::SocketRecv(server, buf, sizeof(buf), false));  // orderly end

  // Nothing waiting on a non-blocking listener.
  ASSERT_EQ(0, qz::SocketSetNonBlocking(listener, true));
  EXPECT_EQ(qz::kInvalidSocket, qz::SocketAccept(listener, nullptr, nullptr));
  EXPECT_EQ(qz::kErrWouldBlock, qz::LastSocketError());

  EXPECT_EQ(0, qz::SocketClose(server));
  EXPECT_EQ(0, qz::SocketClose(client));
  EXPECT_EQ(0, qz::SocketClose(listener));
  EXPECT_EQ(-1, qz::SocketClose(qz::kInvalidSocket));
  EXPECT_EQ(qz::kErrBadSocket, qz::LastSocketError());
}

TEST(Win32Sockets, RefusedConnectIsReportedAsAnError) {
  // A port that was just free: nobody listens there.
  int len = 0;
  qz::SockAddr any = Loopback(0, &len);
  qz::Socket probe = qz::SocketCreateTcp(qz::kFamilyIPv4);
  ASSERT_EQ(0, qz::SocketBind(probe, &any, len));
  const int port = qz::SocketLocalPort(probe);
  qz::SocketClose(probe);

  qz::Socket s = qz::SocketCreateTcp(qz::kFamilyIPv4);
  ASSERT_EQ(0, qz::SocketSetNonBlocking(s, true));
  qz::SockAddr to = Loopback(port, &len);
  if (qz::SocketConnect(s, &to, len) != 0) {
    ASSERT_TRUE(qz::IsTransientSocketError(qz::LastSocketError())) << qz::LastSocketError();
    qz::PollItem w{s, qz::kPollWrite, 0};
    // Windows retries a refused connect for about a second before it gives up.
    ASSERT_EQ(1, qz::SocketPoll(&w, 1, 20000));
    EXPECT_TRUE(w.ready & qz::kPollError);
    EXPECT_EQ(qz::kErrConnRefused, qz::SocketPendingError(s));
  } else {
    ADD_FAILURE() << "connected to a port where nobody listens";
  }
  qz::SocketClose(s);
}

TEST(Win32Sockets, WaitsWithoutSocketsAndWithAClosedOne) {
  qz::PollItem none{qz::kInvalidSocket, qz::kPollRead, 0};
  const uint64_t t0 = qz::TickMs();
  EXPECT_EQ(0, qz::SocketPoll(&none, 1, 50));
  EXPECT_GE(qz::TickMs() - t0, 40u);
  EXPECT_EQ(0, qz::SocketSelect(nullptr, nullptr, 0));

  qz::Socket s = qz::SocketCreateTcp(qz::kFamilyIPv4);
  ASSERT_NE(qz::kInvalidSocket, s);
  qz::SocketClose(s);
  qz::PollItem closed{s, qz::kPollRead, 0};
  EXPECT_EQ(1, qz::SocketPoll(&closed, 1, 1000));
  EXPECT_EQ(qz::kPollError, closed.ready);

  qz::SockAddr a;
  int len = 0;
  EXPECT_EQ(-1, qz::AddrLookup("no-such-host.invalid", &a, &len));
  EXPECT_NE(0, qz::LastSocketError());
}

TEST(Win32Sockets, WaitCoversMoreSocketsThanTheDefaultFdSet) {
  // Winsock's own fd_set holds 64; the wait must see the 100th socket.
  int len = 0;
  qz::SockAddr any = Loopback(0, &len);
  std::vector<qz::Socket> listeners;
  for (int i = 0; i < 100; ++i) {
    qz::Socket l = qz::SocketCreateTcp(qz::kFamilyIPv4);
    ASSERT_NE(qz::kInvalidSocket, l);
    ASSERT_EQ(0, qz::SocketBind(l, &any, len));
    ASSERT_EQ(0, qz::SocketListen(l, 1));
    listeners.push_back(l);
  }
  qz::Socket client = qz::SocketCreateTcp(qz::kFamilyIPv4);
  qz::SockAddr to = Loopback(qz::SocketLocalPort(listeners.back()), &len);
  ASSERT_EQ(0, qz::SocketConnect(client, &to, len));  // blocking: done on return

  std::vector<qz::PollItem> items;
  for (qz::Socket l : listeners) items.push_back(qz::PollItem{l, qz::kPollRead, 0});
  ASSERT_EQ(1, qz::SocketPoll(items.data(), static_cast<int>(items.size()), 10000));
  EXPECT_EQ(qz::kPollRead, items.back().ready);
  EXPECT_EQ(0, items.front().ready);

  qz::SocketSet reads;
  qz::SocketSetClear(&reads);
  for (qz::Socket l : listeners) ASSERT_TRUE(qz::SocketSetAdd(&reads, l));
  ASSERT_EQ(1, qz::SocketSelect(&reads, nullptr, 10000));
  EXPECT_TRUE(qz::SocketSetHas(&reads, listeners.back()));

  qz::SocketClose(client);
  for (qz::Socket l : listeners) qz::SocketClose(l);
}

}  // namespace
