// Small loopback peers and a recording listener for the transport tests.
#ifndef TESTS_TRANSPORT_TRANSPORTTESTPEERS_H
#define TESTS_TRANSPORT_TRANSPORTTESTPEERS_H

#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_OSNet.h"
#include "transport/ITPListener.h"

namespace tpt {

// Polls `cond` until it holds or `ms` pass.
inline bool WaitFor(const std::function<bool()>& cond, int ms = 10000) {
  uint64_t end = qz::TickMs() + static_cast<uint64_t>(ms);
  while (!cond()) {
    if (qz::TickMs() >= end) return cond();
    qz::SleepMs(1);
  }
  return true;
}

// The numeric IPv4 address `host` with `port`.
inline qz::SockAddr Numeric(const char* host, int port, int* len) {
  qz::SockAddr a;
  qz::AddrLookup(host, &a, len);
  qz::AddrSetPort(&a, port);
  return a;
}

inline qz::SockAddr Loopback(int port, int* len) { return Numeric("127.0.0.1", port, len); }

// A listening socket on 127.0.0.1 (or another loopback address) and an
// ephemeral port (or the one given).
struct RawListener {
  qz::Socket sock = qz::kInvalidSocket;
  int port = 0;
  explicit RawListener(int backlog = 16, int recvBuf = 0, const char* host = "127.0.0.1",
                       int atPort = 0) {
    sock = qz::SocketCreateTcp(qz::kFamilyIPv4);
    if (recvBuf > 0) qz::SocketSetRecvBuffer(sock, recvBuf);
    int len = 0;
    qz::SockAddr a = Numeric(host, atPort, &len);
    if (qz::SocketBind(sock, &a, len) == 0 && qz::SocketListen(sock, backlog) == 0) {
      port = qz::SocketLocalPort(sock);
    }
  }
  ~RawListener() {
    if (sock != qz::kInvalidSocket) qz::SocketClose(sock);
  }
  // Waits up to ms for a connection; the accepted socket is blocking.
  qz::Socket Accept(int ms = 10000) {
    qz::PollItem item{sock, qz::kPollRead, 0};
    if (qz::SocketPoll(&item, 1, ms) <= 0) return qz::kInvalidSocket;
    return qz::SocketAccept(sock, nullptr, nullptr);
  }
};

// A port on 127.0.0.1 with nothing listening: bind one, read its number,
// close it. A connect there is refused at once. Only for connects meant to
// be refused: another program may bind the port afterwards (a socket bound
// there without listening refuses them too), so a bind of the test's own
// takes PortForLaterBind.
inline int DeadPort() {
  RawListener l;
  return l.port;
}

// The range from which the kernel hands out ports by itself (bind to port
// 0, the local end of a connect). The second file is the same one as a
// Windows program sees it under Wine; where neither can be read, the
// Linux and the Windows default ranges together.
inline void EphemeralRange(int* low, int* high) {
  *low = 32768;
  *high = 65535;
  for (const char* path : {"/proc/sys/net/ipv4/ip_local_port_range",
                           "Z:/proc/sys/net/ipv4/ip_local_port_range"}) {
    if (std::FILE* f = std::fopen(path, "r")) {
      int lo = 0, hi = 0;
      const bool read = std::fscanf(f, "%d %d", &lo, &hi) == 2 && 0 < lo && lo <= hi;
      std::fclose(f);
      if (read) {
        *low = lo;
        *high = hi;
        return;
      }
    }
  }
}

// A port for a bind the library makes later (a local port to connect
// from): free now on every local address, and outside the kernel's own
// range, so that no other program's bind or connect is given it in
// between. Only a program that names the port itself could take it; the
// pick is random so that two tests running at once rarely try the same
// one. Where the kernel's range leaves no port out, a port just seen free
// is the best there is. 0 if none is free. From the test thread.
inline int PortForLaterBind() {
  int low = 0, high = 0;
  EphemeralRange(&low, &high);
  const int first = 1024;  // below it a bind needs privileges
  const int below = low > first ? low - first : 0;
  const int above = high < 65535 ? 65535 - high : 0;
  const int count = below + above;
  if (count == 0) return DeadPort();
  static std::mt19937 pick(std::random_device{}() ^ qz::ProcessId() ^
                           static_cast<uint32_t>(qz::TickMs()));
  for (int tried = 0; tried < count && tried < 2000; ++tried) {
    const int index = static_cast<int>(pick() % static_cast<uint32_t>(count));
    const int port = index < below ? first + index : high + 1 + (index - below);
    qz::Socket s = qz::SocketCreateTcp(qz::kFamilyIPv4);
    int len = 0;
    qz::SockAddr any = Numeric("0.0.0.0", port, &len);
    const bool free = qz::SocketBind(s, &any, len) == 0;
    qz::SocketClose(s);
    if (free) return port;
  }
  return 0;
}

// A listener whose accept queue is full: a further connect to it neither
// completes nor fails, it hangs until its wait ends. `full` tells whether
// the queue could be filled.
// It may be put on another loopback address at a given port, so that it
// can share a port number with a peer that answers.
struct FullBacklogListener {
  RawListener listener;
  std::vector<qz::Socket> fillers;
  bool full = false;
  explicit FullBacklogListener(const char* host = "127.0.0.1", int atPort = 0)
      : listener(0, 0, host, atPort) {
    for (int i = 0; i < 64 && !full && listener.port != 0; ++i) {
      qz::Socket s = qz::SocketCreateTcp(qz::kFamilyIPv4);
      qz::SocketSetNonBlocking(s, true);
      int len = 0;
      qz::SockAddr a = Numeric(host, listener.port, &len);
      qz::SocketConnect(s, &a, len);
      fillers.push_back(s);
      qz::PollItem item{s, qz::kPollWrite, 0};
      full = qz::SocketPoll(&item, 1, 200) == 0;
    }
  }
  ~FullBacklogListener() {
    for (qz::Socket s : fillers) qz::SocketClose(s);
  }
  FullBacklogListener(const FullBacklogListener&) = delete;
  FullBacklogListener& operator=(const FullBacklogListener&) = delete;
  int port() const { return listener.port; }
};

// Blocking connect to 127.0.0.1:port.
inline qz::Socket RawConnect(int port) {
  qz::Socket s = qz::SocketCreateTcp(qz::kFamilyIPv4);
  int len = 0;
  qz::SockAddr a = Loopback(port, &len);
  if (qz::SocketConnect(s, &a, len) != 0) {
    qz::SocketClose(s);
    return qz::kInvalidSocket;
  }
  return s;
}

// Reads what is there (waiting up to ms for the first byte); appends to out.
inline int ReadSome(qz::Socket s, std::string* out, int ms = 50) {
  qz::PollItem item{s, qz::kPollRead, 0};
  if (qz::SocketPoll(&item, 1, ms) <= 0) return 0;
  char buf[65536];
  int n = qz::SocketRecv(s, buf, sizeof(buf), false);
  if (n > 0) out->append(buf, static_cast<size_t>(n));
  return n;
}

// Sends all bytes on a blocking socket.
inline bool SendAll(qz::Socket s, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    int n = qz::SocketSend(s, data.data() + done, static_cast<int>(data.size() - done));
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Closes with a reset instead of an orderly close.
inline void ResetClose(qz::Socket s) {
  qz::SocketSetLinger(s, true, 0);
  qz::SocketClose(s);
}

inline std::string Pattern(size_t n, unsigned seed) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + seed) % 26);
  return s;
}

struct SendReport {
  uint32_t connectionId;
  int rowId;
  int bytes;
};

// Records every callback; answers are configurable. Thread-safe.
class RecordingListener : public ITPListener {
 public:
  int onData(int, uint32_t connectionId, const char* data, int length) override {
    std::lock_guard<std::mutex> g(m_);
    received[connectionId].append(data, static_cast<size_t>(length));
    return 0;
  }
  int onClose(int, uint32_t connectionId) override {
    {
      std::lock_guard<std::mutex> g(m_);
      closes.push_back(connectionId);
    }
    if (closeHook) closeHook(connectionId);
    return 0;
  }
  int onConnect(int, uint32_t connectionId, const char* peer, int port) override {
    std::lock_guard<std::mutex> g(m_);
    connects.push_back(connectionId);
    lastPeer = peer;
    lastPeerPort = port;
    return connectAnswer;
  }
  int onSendResult(int, uint32_t connectionId, int rowId, int bytes) override {
    {
      std::lock_guard<std::mutex> g(m_);
      sends.push_back(SendReport{connectionId, rowId, bytes});
    }
    if (bytes > 0 && partialHook) return partialHook(rowId, bytes);
    return bytes > 0 ? partialAnswer : 0;
  }
  int onQueueChanged(int, int, int, int queued) override {
    std::lock_guard<std::mutex> g(m_);
    queueReports.push_back(queued);
    return 0;
  }
  int onTimer(int timerId, uint32_t param) override {
    {
      std::lock_guard<std::mutex> g(m_);
      timers.push_back(std::make_pair(timerId, param));
      timerTimes.push_back(qz::TickMs());
    }
    return timerAnswer;
  }

  template <typename F>
  auto With(F f) {
    std::lock_guard<std::mutex> g(m_);
    return f();
  }
  size_t CloseCount() {
    return With([&] { return closes.size(); });
  }
  std::string Received(uint32_t id) {
    return With([&] { return received[id]; });
  }
  std::vector<SendReport> Sends() {
    return With([&] { return sends; });
  }
  size_t TimerCount() {
    return With([&] { return timers.size(); });
  }

  std::map<uint32_t, std::string> received;
  std::vector<uint32_t> closes;
  std::vector<uint32_t> connects;
  std::string lastPeer;
  int lastPeerPort = 0;
  std::vector<SendReport> sends;
  std::vector<int> queueReports;
  std::vector<std::pair<int, uint32_t>> timers;
  std::vector<uint64_t> timerTimes;
  int connectAnswer = 0;
  int partialAnswer = 0;
  int timerAnswer = 0;
  std::function<void(uint32_t)> closeHook;
  std::function<int(int, int)> partialHook;

 private:
  std::mutex m_;
};

}  // namespace tpt

#endif  // TESTS_TRANSPORT_TRANSPORTTESTPEERS_H
