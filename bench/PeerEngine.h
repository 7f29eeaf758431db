// Loopback stand-in PTS and PCS servers for the benchmarks and the soak,
// all served by one epoll thread so that hundreds of peers cost one
// thread. A PTS peer answers "funLoginPts" and "easHeartbeat" and, while
// pushing is on, writes picture notifications as fast as its socket takes
// them (or at a set rate); a PCS peer answers "register", "heartbeat" and
// "cuDpAlarm" and counts the alarms. A PCS peer can be made to stall: after
// answering "register" it stops reading, its connection left open, as a
// frozen PCS would, until the stall is turned off again; or it can read
// at a set rate, more slowly than the library sends. A PCS peer counts the
// alarms that arrive with a sequence number not above the one before
// (out of order or twice: the library numbers its alarms in call order).
//
// Every picture carries its peer's channel (devChnId), a per-peer serial
// (picGroupStoreID, from 1 up) and the CLOCK_MONOTONIC nanoseconds at which
// it was handed to the socket (captureTime), so that the host side can
// count losses and measure latency from the record alone.
//
// Threads: Start/Stop, the setters and the counters may be used from any
// thread; everything else runs on the engine's own thread.
#ifndef BENCH_PEERENGINE_H
#define BENCH_PEERENGINE_H

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "BenchMessages.h"

namespace bench {

// Resident memory of this process in KiB.
inline long RssKb() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  long pages = 0, rss = 0;
  if (f) {
    if (std::fscanf(f, "%ld %ld", &pages, &rss) != 2) rss = 0;
    std::fclose(f);
  }
  return rss * (sysconf(_SC_PAGESIZE) / 1024);
}

// Polls `done` until it holds or `seconds` pass; false on time-out.
inline bool WaitUntil(const std::function<bool()>& done, double seconds, int pollMs = 10) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
  }
  return true;
}

inline uint64_t MonoNs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}

// One incoming message's operation, sequence and kind, cut from a stream.
struct Incoming {
  bool response = false;
  std::string operation;
  uint32_t sequence = 0;
};

// Cuts complete messages from the front of `in`; false when none is
// complete yet.
inline bool CutMessage(std::string& in, Incoming* out) {
  size_t end = in.find("\r\n\r\n");
  if (end == std::string::npos) return false;
  size_t headLength = end + 4;
  size_t bodyLength = 0;
  size_t cl = in.find("Content-Length:");
  if (cl != std::string::npos && cl < end) bodyLength = std::strtoul(in.c_str() + cl + 15, nullptr, 10);
  if (in.size() < headLength + bodyLength) return false;
  out->response = in.compare(0, 4, "HTTP") == 0;
  out->operation.clear();
  out->sequence = 0;
  size_t a = in.find("operation=");
  if (a != std::string::npos && a < end) {
    size_t e = in.find_first_of("&\r", a);
    out->operation = in.substr(a + 10, e - a - 10);
  }
  size_t s = in.find("sequence=");
  if (s != std::string::npos && s < end) out->sequence = std::strtoul(in.c_str() + s + 9, nullptr, 10);
  in.erase(0, headLength + bodyLength);
  return true;
}

class PeerEngine {
 public:
  enum Kind { kPts, kPcs };

  // Pictures written in one go at most.
  static constexpr int kBatchPictures = 16;

  struct Peer {
    Kind kind = kPts;
    int listenFd = -1;
    int fd = -1;
    int port = 0;
    uint32_t channel = 0;
    std::string in;
    std::string out;       // answers waiting for the socket
    size_t outSent = 0;
    std::string picture;   // template with fixed-width serial and stamp
    size_t serialAt = 0, stampAt = 0;
    uint32_t serial = 0;   // last serial handed to the socket
    std::string batch;     // pictures being written
    size_t batchSent = 0;
    bool loggedIn = false;
    bool wantOut = false;
    bool stalled = false;  // a PCS peer that reads nothing until resumed
    bool throttled = false;  // a paced PCS peer that has used up its reading budget
    uint32_t events = 0;   // what epoll watches on fd
    size_t index = 0;
    std::atomic<uint64_t> accepted{0};
  };

  PeerEngine() {
    epoll_ = epoll_create1(0);
    wake_[0] = wake_[1] = -1;
    if (pipe2(wake_, O_NONBLOCK) == 0) Add(wake_[0], EPOLLIN, kWakeTag);
  }
  ~PeerEngine() {
    Stop();
    for (auto& p : peers_) {
      if (p->fd >= 0) close(p->fd);
      if (p->listenFd >= 0) close(p->listenFd);
    }
    close(wake_[0]);
    close(wake_[1]);
    close(epoll_);
  }

  // Adds a listening peer on 127.0.0.1 (ephemeral port); returns its index
  // or -1. Call before Start.
  int AddPeer(Kind kind, uint32_t channel) {
    auto peer = std::make_unique<Peer>();
    peer->kind = kind;
    peer->channel = channel;
    peer->listenFd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (peer->listenFd < 0) return -1;
    int one = 1;
    setsockopt(peer->listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(peer->listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        listen(peer->listenFd, 16) != 0) {
      close(peer->listenFd);
      return -1;
    }
    socklen_t len = sizeof a;
    getsockname(peer->listenFd, reinterpret_cast<sockaddr*>(&a), &len);
    peer->port = ntohs(a.sin_port);
    if (kind == kPts) {
      // Fixed-width numbers keep the length constant, so the template is
      // patched in place for every picture.
      peer->picture = PictureNotification(channel, 1234567890u, 12345678901234567890ull);
      peer->serialAt = peer->picture.find("picGroupStoreID=") + 16;
      peer->stampAt = peer->picture.find("captureTime=") + 12;
      // The largest batch from the start: what the peers hold does not
      // grow with a burst, so the soak's memory figures are the library's.
      peer->batch.reserve(kBatchPictures * peer->picture.size());
    }
    Add(peer->listenFd, EPOLLIN, ListenTag(peers_.size()));
    peer->index = peers_.size();
    peers_.push_back(std::move(peer));
    return static_cast<int>(peers_.size()) - 1;
  }

  Peer& peer(int i) { return *peers_[i]; }
  int count() const { return static_cast<int>(peers_.size()); }

  void Start() {
    running_ = true;
    thread_ = std::thread([this] { Loop(); });
  }
  void Stop() {
    if (!running_.exchange(false)) return;
    Wake();
    thread_.join();
  }

  // Pushing: 0 pictures per second means as fast as the sockets take them.
  void SetPushing(bool on, double totalPerSecond = 0) {
    rate_ = totalPerSecond;
    pushing_ = on;
    Wake();
  }
  // While on, a PCS peer that answers "register" stops reading there: the
  // rest of what it has received and all that follows wait, the connection
  // stays open and its answers still go out. Off: every stalled peer reads
  // on where it stopped.
  void SetPcsStalled(bool on) {
    stallPcs_ = on;
    Wake();
  }
  // Above 0: PCS peers read at most this many bytes per second in all.
  void SetPcsReadRate(double bytesPerSecond) {
    pcsReadRate_ = bytesPerSecond;
    Wake();
  }
  // Closes a peer's connection at once (abortive when `reset`).
  void Drop(int i, bool reset) {
    std::lock_guard<std::mutex> g(commands_);
    drops_.push_back({i, reset});
    Wake();
  }

  uint64_t sent() const { return sent_.load(); }
  uint64_t alarms() const { return alarms_.load(); }
  uint64_t alarmsOutOfOrder() const { return alarmsOutOfOrder_.load(); }
  int loggedIn() const { return loggedIn_.load(); }
  int connected() const { return connected_.load(); }
  uint64_t acceptedTotal() const { return acceptedTotal_.load(); }
  // CPU seconds the engine thread used so far.
  double CpuSeconds() const { return cpuNs_.load() / 1e9; }
  // Turns of the engine loop completed so far. A turn that completes after
  // SetPushing(false) has returned started after it, so once this has moved
  // on by one, sent() counts no further picture.
  uint64_t turns() const { return turns_.load(); }

 private:
  struct Drop_ {
    int index;
    bool reset;
  };

  static constexpr uint64_t kWakeTag = ~0ull;
  static uint64_t ListenTag(size_t index) { return index * 2 + 1; }
  static uint64_t ConnTag(size_t index) { return index * 2; }

  void Add(int fd, uint32_t events, uint64_t tag) {
    epoll_event e{};
    e.events = events;
    e.data.u64 = tag;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &e);
  }
  void Mod(Peer* p, bool wantOut) {
    p->wantOut = wantOut;
    Arm(p);
  }
  // Watches for reading unless stalled, for writing while a write waits.
  void Arm(Peer* p) {
    const uint32_t events =
        (p->stalled || p->throttled ? 0u : uint32_t(EPOLLIN)) | (p->wantOut ? uint32_t(EPOLLOUT) : 0u);
    if (p->fd < 0 || events == p->events) return;
    p->events = events;
    epoll_event e{};
    e.events = events;
    e.data.u64 = ConnTag(p->index);
    epoll_ctl(epoll_, EPOLL_CTL_MOD, p->fd, &e);
  }
  void Wake() {
    char c = 1;
    (void)!write(wake_[1], &c, 1);
  }

  void CloseConn(Peer* p, bool reset) {
    if (p->fd < 0) return;
    if (reset) {
      linger l{1, 0};
      setsockopt(p->fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    }
    epoll_ctl(epoll_, EPOLL_CTL_DEL, p->fd, nullptr);
    close(p->fd);
    p->fd = -1;
    if (p->loggedIn) loggedIn_--;
    p->loggedIn = false;
    p->in.clear();
    p->out.clear();
    p->outSent = 0;
    p->batch.clear();
    p->batchSent = 0;
    p->wantOut = false;
    p->stalled = false;
    p->throttled = false;
    p->events = 0;
    connected_--;
  }

  void Accept(Peer* p) {
    int fd = accept4(p->listenFd, nullptr, nullptr, SOCK_NONBLOCK);
    if (fd < 0) return;
    if (p->fd >= 0) CloseConn(p, false);  // the library reconnected: the newest wins
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    p->fd = fd;
    p->wantOut = false;
    p->stalled = false;
    p->events = EPOLLIN;
    connected_++;
    acceptedTotal_++;
    p->accepted++;
    Add(fd, EPOLLIN, ConnTag(p->index));
  }

  void Answer(Peer* p, const Incoming& m) {
    if (m.response) return;
    if (m.operation == "funLoginPts") {
      p->out += LoginAnswer(m.sequence);
      if (!p->loggedIn) {
        p->loggedIn = true;
        loggedIn_++;
      }
    } else if (m.operation == "easHeartbeat") {
      p->out += EasHeartbeatAnswer(m.sequence);
    } else if (m.operation == "register") {
      p->out += RegisterAnswer(m.sequence);
      if (!p->loggedIn) {
        p->loggedIn = true;
        loggedIn_++;
      }
      if (p->kind == kPcs && stallPcs_) {
        p->stalled = true;
        anyStalled_ = true;
      }
    } else if (m.operation == "heartbeat") {
      p->out += HeartbeatAnswer(m.sequence);
    } else if (m.operation == "cuDpAlarm") {
      if (alarms_ > 0 && m.sequence <= lastAlarmSequence_) alarmsOutOfOrder_++;
      lastAlarmSequence_ = m.sequence;
      alarms_++;
      p->out += AlarmAnswer(m.sequence);
    }
  }

  void Read(Peer* p) {
    char buf[65536];
    const bool paced = p->kind == kPcs && pcsReadRate_ > 0;
    for (;;) {
      size_t want = sizeof buf;
      if (paced) {
        if (readBudget_ < 1) {
          p->throttled = true;
          Arm(p);
          break;
        }
        if (readBudget_ < static_cast<double>(want)) want = static_cast<size_t>(readBudget_);
      }
      ssize_t n = recv(p->fd, buf, want, 0);
      if (n > 0) {
        if (paced) readBudget_ -= static_cast<double>(n);
        p->in.append(buf, static_cast<size_t>(n));
        continue;
      }
      if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        CloseConn(p, false);
        return;
      }
      break;
    }
    Incoming m;
    while (!p->stalled && CutMessage(p->in, &m)) Answer(p, m);
    if (p->stalled) Arm(p);
  }

  // The stall is off: read on, the messages that were left uncut first.
  void Resume() {
    anyStalled_ = false;
    for (auto& p : peers_) {
      if (p->fd < 0 || !p->stalled) continue;
      p->stalled = false;
      Arm(p.get());
      Read(p.get());
    }
  }

  // Paced reading: adds the budget earned since the last turn (at most
  // 10 ms of it) and lets throttled peers read on. True while a peer
  // waits for budget.
  bool Refill() {
    const uint64_t now = MonoNs();
    const double rate = pcsReadRate_;
    if (rate > 0 && lastRefill_ != 0) {
      readBudget_ = std::min(readBudget_ + rate * static_cast<double>(now - lastRefill_) / 1e9,
                             rate / 100 + 1);
    }
    lastRefill_ = now;
    bool waiting = false;
    for (auto& p : peers_) {
      if (p->fd < 0 || !p->throttled) continue;
      if (rate > 0 && readBudget_ < 1) {
        waiting = true;
        continue;
      }
      p->throttled = false;
      Arm(p.get());
      Read(p.get());
      waiting = waiting || p->throttled;
    }
    return waiting;
  }

  // Fills the batch with up to `count` pictures stamped now.
  void FillBatch(Peer* p, int count) {
    if (p->batchSent < p->batch.size()) return;
    p->batch.clear();
    p->batchSent = 0;
    uint64_t now = MonoNs();
    char digits[24];
    for (int i = 0; i < count; ++i) {
      ++p->serial;
      std::snprintf(digits, sizeof digits, "%010u", p->serial);
      p->picture.replace(p->serialAt, 10, digits, 10);
      std::snprintf(digits, sizeof digits, "%020llu", static_cast<unsigned long long>(now));
      p->picture.replace(p->stampAt, 20, digits, 20);
      p->batch += p->picture;
    }
    sent_ += static_cast<uint64_t>(count);
  }

  // Sends the rest of `text` from `*at`; false when the socket would block
  // (or failed) before the end.
  bool SendAll(Peer* p, const std::string& text, size_t* at) {
    while (*at < text.size()) {
      ssize_t n = send(p->fd, text.data() + *at, text.size() - *at, MSG_NOSIGNAL);
      if (n <= 0) return false;
      *at += static_cast<size_t>(n);
    }
    return true;
  }

  // Writes on message boundaries only: the rest of a started batch, then
  // the answers, then new pictures while pushing. True when the socket
  // would block.
  bool Write(Peer* p, int budget) {
    if (!SendAll(p, p->batch, &p->batchSent)) return errno == EAGAIN || errno == EWOULDBLOCK;
    if (!SendAll(p, p->out, &p->outSent)) return errno == EAGAIN || errno == EWOULDBLOCK;
    p->out.clear();
    p->outSent = 0;
    if (p->kind != kPts || !p->loggedIn) return false;
    while (pushing_ && budget > 0) {
      int take = budget < kBatchPictures ? budget : kBatchPictures;
      FillBatch(p, take);
      budget -= take;
      if (!SendAll(p, p->batch, &p->batchSent)) return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    return false;
  }

  void Loop() {
    std::vector<epoll_event> events(1024);
    uint64_t pacedStart = 0, pacedSent = 0;
    clockid_t cpu;
    pthread_getcpuclockid(pthread_self(), &cpu);
    while (running_) {
      {
        std::lock_guard<std::mutex> g(commands_);
        for (auto& d : drops_) CloseConn(peers_[d.index].get(), d.reset);
        drops_.clear();
      }
      if (anyStalled_ && !stallPcs_) Resume();
      const bool throttled = Refill();
      const bool flood = pushing_ && rate_ <= 0;
      const bool paced = pushing_ && rate_ > 0;
      int n = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()),
                         flood ? 0 : (paced || throttled ? 1 : 20));
      for (int i = 0; i < n; ++i) {
        uint64_t tag = events[i].data.u64;
        if (tag == kWakeTag) {
          char b[64];
          while (read(wake_[0], b, sizeof b) > 0) {
          }
          continue;
        }
        Peer* p = peers_[tag / 2].get();
        if (tag & 1) {
          Accept(p);
          continue;
        }
        if (p->fd < 0) continue;
        if (p->stalled && (events[i].events & (EPOLLHUP | EPOLLERR))) {
          // epoll reports these even when nothing is watched: a dead
          // connection is not kept.
          CloseConn(p, false);
          continue;
        }
        if (!p->stalled && (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR))) {
          Read(p);
          if (p->fd < 0) continue;
        }
        if (events[i].events & EPOLLOUT) Mod(p, Write(p, flood ? 64 : 0));
      }
      if (!pushing_) {
        pacedStart = 0;
        for (auto& p : peers_)
          if (p->fd >= 0 && !p->wantOut && (!p->out.empty() || p->batchSent < p->batch.size()))
            Mod(p.get(), Write(p.get(), 0));
      } else if (flood) {
        for (auto& p : peers_)
          if (p->fd >= 0 && !p->wantOut) Mod(p.get(), Write(p.get(), 64));
      } else {
        // Paced: hand out the pictures due by now round-robin, each peer's
        // share of them in one write (at most 16), so that a few peers at a
        // high rate are not held back by one send call per picture.
        uint64_t now = MonoNs();
        if (pacedStart == 0) {
          pacedStart = now;
          pacedSent = 0;
        }
        uint64_t due = static_cast<uint64_t>((now - pacedStart) / 1e9 * rate_);
        int live = 0;
        for (auto& p : peers_) live += p->fd >= 0 && p->loggedIn;
        while (pacedSent < due && live > 0) {
          for (auto& p : peers_) {
            if (pacedSent >= due) break;
            if (p->fd < 0 || !p->loggedIn || p->wantOut) continue;
            const uint64_t left = due - pacedSent;
            const uint64_t share = (left + static_cast<uint64_t>(live) - 1) / static_cast<uint64_t>(live);
            const int take = static_cast<int>(share < 16 ? share : 16);
            Mod(p.get(), Write(p.get(), take));
            pacedSent += static_cast<uint64_t>(take);
          }
          bool any = false;
          for (auto& p : peers_) any |= p->fd >= 0 && p->loggedIn && !p->wantOut;
          if (!any) break;
        }
      }
      timespec t;
      clock_gettime(cpu, &t);
      cpuNs_ = uint64_t(t.tv_sec) * 1000000000ull + uint64_t(t.tv_nsec);
      turns_++;
    }
  }

  int epoll_ = -1;
  int wake_[2];
  std::vector<std::unique_ptr<Peer>> peers_;
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::atomic<bool> pushing_{false};
  std::atomic<double> rate_{0};
  std::atomic<bool> stallPcs_{false};
  bool anyStalled_ = false;  // engine thread only
  std::atomic<double> pcsReadRate_{0};
  double readBudget_ = 0;     // bytes PCS peers may read now; engine thread only
  uint64_t lastRefill_ = 0;   // engine thread only
  uint32_t lastAlarmSequence_ = 0;  // engine thread only
  std::mutex commands_;
  std::vector<Drop_> drops_;
  std::atomic<uint64_t> sent_{0};
  std::atomic<uint64_t> alarms_{0};
  std::atomic<uint64_t> alarmsOutOfOrder_{0};
  std::atomic<int> loggedIn_{0};
  std::atomic<int> connected_{0};
  std::atomic<uint64_t> acceptedTotal_{0};
  std::atomic<uint64_t> cpuNs_{0};
  std::atomic<uint64_t> turns_{0};
};

}  // namespace bench

#endif  // BENCH_PEERENGINE_H
