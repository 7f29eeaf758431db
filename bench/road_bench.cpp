// The picture road and the alarm road end to end, through the exports:
// N stand-in PTS peers on loopback push picture notifications into the
// library, which hands them to the host's picture callback; then the host
// sends alarms with EAS_SendAlarm2PCS to a stand-in PCS.
//
// The stand-in peers run in a child process, forked before the library is
// first initialised, so that this process holds the library (and the host's
// callbacks) alone: its CPU time and its resident memory are the library's,
// not the peers' buffers, threads and malloc arenas. The two processes share
// one anonymous mapping of lock-free atomics: the peers' ports, a command
// with its generation number, the peers' counters and an acknowledgement.
//
// For each peer count: connection time, pictures per second delivered in a
// flood (as fast as the sockets take them), latency from the peer's send
// to the callback in the flood and at a paced load (median and 99th
// percentile), pictures lost, CPU seconds of the library per 1000 pictures
// and resident memory taken by the connections (in all, per connection,
// and per connection added since the previous peer count).
//
// Then the alarm road, and a stalled PCS: one that stops reading after it
// has accepted the registration, its connection open, while the host sends
// alarms back to back; the resident memory this process gains meanwhile is
// what the library holds for a PCS that does not read.
//
// Then sustained alarms: one host thread calls EAS_SendAlarm2PCS back to
// back for 10 s, to a PCS that reads everything and to one that reads more
// slowly than the worker sends: calls and alarms sent per second, how many
// were taken and refused, the slowest call, the resident memory gained, and
// whether every alarm taken reached the PCS in call order, none twice.
//
// Usage: eas_road_bench [--peers "1 10 100 500"] [--seconds 5] [--alarms 20000]
//                       [--stalled-alarms 40000] [--sustained-seconds 10]
//                       [--log-level 7] [--peer-threads 4]
// --peers takes whole numbers separated by commas and/or blanks ("10,100",
// "10 100"); --alarms, --stalled-alarms or --sustained-seconds 0 leaves
// that road out. A flag or
// value it does not understand ends it with status 2 and the usage on
// standard error; --help prints the usage and the flags.
// The library's log level defaults to 7 (SEVERE), so that the numbers are
// the road's own; the alarm road and the stalled PCS are also run at 6
// (WARNING), where every alarm writes a log line.
#include <malloc.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "BenchFlags.h"
#include "EAS_SDK.h"
#include "PeerEngine.h"

namespace {

using bench::MonoNs;

// What the picture callback sees, written on the receiver thread only.
struct Delivery {
  std::vector<uint32_t> lastSerial;  // per channel
  std::atomic<uint64_t> delivered{0};
  std::atomic<uint64_t> gaps{0};
  std::atomic<uint64_t> bad{0};
  std::vector<uint32_t> latencyUs;  // samples of the current phase
  std::atomic<bool> sampling{false};
};
Delivery g_delivery;
int g_logLevel = 7;
std::atomic<int> g_ptsOnline{0};
std::atomic<int> g_pcsOnline{0};

int OnPicture(uint32_t, EAS_PictureRecord* record, uint32_t size, void*) {
  uint64_t now = MonoNs();
  Delivery& d = g_delivery;
  if (size != EAS_PICTURE_RECORD_SIZE || record->devChnId >= d.lastSerial.size()) {
    d.bad++;
    return 0;
  }
  uint32_t& last = d.lastSerial[record->devChnId];
  if (record->picGroupStoreID != last + 1) d.gaps += record->picGroupStoreID - last - 1;
  last = record->picGroupStoreID;
  if (d.sampling.load(std::memory_order_acquire) && d.latencyUs.size() < d.latencyUs.capacity())
    d.latencyUs.push_back(static_cast<uint32_t>((now - record->captureTime) / 1000));
  // Release: the host reads the samples once it has seen the count.
  d.delivered.fetch_add(1, std::memory_order_release);
  return 0;
}

int OnService(uint32_t server, uint32_t kind, uint32_t state, void*) {
  std::atomic<int>& counter = kind == EAS_SERVER_PCS ? g_pcsOnline : g_ptsOnline;
  if (state == EAS_STATE_ONLINE) counter++;
  else counter--;
  (void)server;
  return 0;
}

double ProcessCpu() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

using bench::RssKb;

bool WaitUntil(const std::function<bool()>& done, double seconds) {
  return bench::WaitUntil(done, seconds, 2);
}

struct Percentiles {
  double p50 = 0, p99 = 0;
};
// Sorts the samples in place: a copy of a few MiB would stay in the heap
// and count as the library's memory.
Percentiles Latency(std::vector<uint32_t>& v) {
  Percentiles p;
  if (v.empty()) return p;
  std::sort(v.begin(), v.end());
  p.p50 = v[v.size() / 2] / 1000.0;
  p.p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)] / 1000.0;
  return p;
}

struct RoadResult {
  int peers = 0;
  bool allOnline = false;
  bool peersFailed = false;  // the peer process did not carry out a command
  double connectSeconds = 0;
  double floodRate = 0;
  Percentiles floodLatency;
  double pacedRate = 0;
  Percentiles pacedLatency;
  uint64_t sent = 0, delivered = 0, lost = 0;
  double cpuPer1000 = 0;
  long rssGrowthKb = 0;      // idle after connecting
  long rssGrowthBusyKb = 0;  // after both pushing phases, idle again
};

// The stand-in peers spread over a few engine threads, so that the peers'
// own cost (formatting and sending every picture) is not what the flood
// measures: one engine thread alone saturates before the library does.
// Lives in the peer process only.
class PeerGroup {
 public:
  PeerGroup(int peers, int threads, bench::PeerEngine::Kind kind) {
    threads = std::max(1, std::min(threads, peers));
    for (int t = 0; t < threads; ++t) engines_.push_back(std::make_unique<bench::PeerEngine>());
    for (int i = 0; i < peers; ++i) {
      bench::PeerEngine& e = *engines_[static_cast<size_t>(i) % engines_.size()];
      index_.push_back(e.AddPeer(kind, kind == bench::PeerEngine::kPts ? static_cast<uint32_t>(i + 1) : 0));
    }
  }
  void Start() {
    for (auto& e : engines_) e->Start();
  }
  int Port(int i) {
    const int at = index_[static_cast<size_t>(i)];
    return at < 0 ? -1 : engines_[static_cast<size_t>(i) % engines_.size()]->peer(at).port;
  }
  // A total rate is shared out in proportion to each engine's peers.
  void SetPushing(bool on, double totalPerSecond = 0) {
    const double peers = static_cast<double>(index_.size());
    for (auto& e : engines_) e->SetPushing(on, totalPerSecond * e->count() / peers);
  }
  // Stops pushing and waits until no engine can count another picture, so
  // that sent() is final; false if an engine does not come round.
  bool StopPushing() {
    SetPushing(false);
    std::vector<uint64_t> turns;
    for (const auto& e : engines_) turns.push_back(e->turns());
    return bench::WaitUntil([&] {
      for (size_t i = 0; i < engines_.size(); ++i)
        if (engines_[i]->turns() <= turns[i]) return false;
      return true;
    }, 10, 1);
  }
  uint64_t sent() const {
    uint64_t n = 0;
    for (const auto& e : engines_) n += e->sent();
    return n;
  }
  uint64_t alarms() const {
    uint64_t n = 0;
    for (const auto& e : engines_) n += e->alarms();
    return n;
  }
  uint64_t alarmsOutOfOrder() const {
    uint64_t n = 0;
    for (const auto& e : engines_) n += e->alarmsOutOfOrder();
    return n;
  }
  int loggedIn() const {
    int n = 0;
    for (const auto& e : engines_) n += e->loggedIn();
    return n;
  }
  int connected() const {
    int n = 0;
    for (const auto& e : engines_) n += e->connected();
    return n;
  }
  void SetPcsStalled(bool on) {
    for (auto& e : engines_) e->SetPcsStalled(on);
  }
  void SetPcsReadRate(double bytesPerSecond) {
    for (auto& e : engines_) e->SetPcsReadRate(bytesPerSecond);
  }

 private:
  std::vector<std::unique_ptr<bench::PeerEngine>> engines_;
  std::vector<int> index_;
};
int g_peerThreads = 4;

// What the host and the peer process share, in one anonymous shared
// mapping. Only lock-free atomics: they work across processes, a mutex of
// the standard library need not. The host writes a command's fields, then
// publishes it by bumping `commandGen`; the peer process carries it out,
// writes its counters and `result`, then publishes `ackGen` = that
// generation. The peers' ports follow the structure in the mapping.
struct PeerShared {
  // kStallPcs: the PCS stops reading once it has answered "register" (it
  // keeps the connection); kResumePcs: it reads on. kPcsReadRate: the PCS
  // reads at most `rate` bytes per second (0: as fast as it can).
  enum Command : int {
    kSetUpPts = 1, kSetUpPcs, kPush, kStopPush, kTearDown, kExit, kStallPcs, kResumePcs, kPcsReadRate
  };
  std::atomic<int> command{0};
  std::atomic<int> peers{0};
  std::atomic<int> threads{1};
  std::atomic<double> rate{0};  // pictures per second in all; 0 = flood
  std::atomic<uint32_t> commandGen{0};
  std::atomic<int> result{0};  // < 0: the command failed
  std::atomic<uint32_t> ackGen{0};
  std::atomic<uint64_t> sent{0};
  std::atomic<uint64_t> alarms{0};
  std::atomic<uint64_t> alarmsOutOfOrder{0};
  std::atomic<int> loggedIn{0};
  std::atomic<int> connected{0};
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<uint32_t>::is_always_lock_free &&
                  std::atomic<uint64_t>::is_always_lock_free && std::atomic<double>::is_always_lock_free,
              "the shared counters must be lock-free to work across processes");

void Publish(PeerShared* shared, const PeerGroup* group) {
  shared->sent.store(group ? group->sent() : 0, std::memory_order_relaxed);
  shared->alarms.store(group ? group->alarms() : 0, std::memory_order_relaxed);
  shared->alarmsOutOfOrder.store(group ? group->alarmsOutOfOrder() : 0, std::memory_order_relaxed);
  shared->loggedIn.store(group ? group->loggedIn() : 0, std::memory_order_relaxed);
  shared->connected.store(group ? group->connected() : 0, std::memory_order_relaxed);
}

// The peer process: carries out the host's commands one after the other
// and keeps the counters fresh in between. Ends on kExit, or when the host
// is gone (the death signal, and getppid for a host that died before it
// was set).
[[noreturn]] void PeerProcessMain(PeerShared* shared, std::atomic<int>* ports, int maxPorts, pid_t host) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    std::unique_ptr<PeerGroup> group;
    uint32_t done = 0;
    for (;;) {
      if (getppid() != host) _exit(0);
      Publish(shared, group.get());
      const uint32_t gen = shared->commandGen.load(std::memory_order_acquire);
      if (gen == done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      int result = 0;
      const int command = shared->command.load(std::memory_order_relaxed);
      switch (command) {
        case PeerShared::kSetUpPts:
        case PeerShared::kSetUpPcs: {
          group.reset();
          const bool pts = command == PeerShared::kSetUpPts;
          const int n = pts ? std::min(shared->peers.load(std::memory_order_relaxed), maxPorts) : 1;
          group = std::make_unique<PeerGroup>(n, pts ? shared->threads.load(std::memory_order_relaxed) : 1,
                                              pts ? bench::PeerEngine::kPts : bench::PeerEngine::kPcs);
          for (int i = 0; i < n; ++i) {
            const int port = group->Port(i);
            ports[i].store(port, std::memory_order_relaxed);
            if (port <= 0) result = -1;
          }
          group->Start();
          break;
        }
        case PeerShared::kPush:
          if (group) group->SetPushing(true, shared->rate.load(std::memory_order_relaxed));
          break;
        case PeerShared::kStopPush:
          if (group && !group->StopPushing()) result = -1;
          break;
        case PeerShared::kStallPcs:
        case PeerShared::kResumePcs:
          if (group) group->SetPcsStalled(command == PeerShared::kStallPcs);
          else result = -1;
          break;
        case PeerShared::kPcsReadRate:
          if (group) group->SetPcsReadRate(shared->rate.load(std::memory_order_relaxed));
          else result = -1;
          break;
        case PeerShared::kTearDown:
        case PeerShared::kExit:
          group.reset();  // stops the engines and closes every socket
          break;
        default:
          result = -1;
      }
      Publish(shared, group.get());
      shared->result.store(result, std::memory_order_relaxed);
      shared->ackGen.store(gen, std::memory_order_release);
      done = gen;
      if (command == PeerShared::kExit) _exit(0);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "peer process: %s\n", e.what());
  }
  _exit(1);
}

// The host's side of the peer process.
class PeerProcess {
 public:
  PeerProcess() = default;
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;
  ~PeerProcess() { Finish(); }

  // Maps the shared state and forks the peer process; call while this
  // process has no other thread, before the library is initialised.
  bool Start(int maxPeers) {
    maxPorts_ = std::max(1, maxPeers);
    size_ = sizeof(PeerShared) + sizeof(std::atomic<int>) * static_cast<size_t>(maxPorts_);
    void* map = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) return false;
    map_ = map;
    shared_ = new (map) PeerShared;
    char* at = static_cast<char*>(map) + sizeof(PeerShared);
    for (int i = 0; i < maxPorts_; ++i) new (at + i * sizeof(std::atomic<int>)) std::atomic<int>(0);
    ports_ = reinterpret_cast<std::atomic<int>*>(at);
    const pid_t host = getpid();
    std::fflush(nullptr);  // nothing buffered may be written twice
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) PeerProcessMain(shared_, ports_, maxPorts_, host);
    pid_ = pid;
    return true;
  }

  bool SetUpPts(int peers, int threads) {
    if (shared_ == nullptr) return false;
    shared_->peers.store(peers, std::memory_order_relaxed);
    shared_->threads.store(threads, std::memory_order_relaxed);
    return Command(PeerShared::kSetUpPts, 30);
  }
  bool SetUpPcs() { return Command(PeerShared::kSetUpPcs, 30); }
  bool Push(double rate) {
    if (shared_ == nullptr) return false;
    shared_->rate.store(rate, std::memory_order_relaxed);
    return Command(PeerShared::kPush, 10);
  }
  // Once this has returned true, sent() is exact.
  bool StopPush() { return Command(PeerShared::kStopPush, 20); }
  bool TearDown() { return Command(PeerShared::kTearDown, 30); }
  bool StallPcs(bool on) { return Command(on ? PeerShared::kStallPcs : PeerShared::kResumePcs, 10); }
  bool PcsReadRate(double bytesPerSecond) {
    if (shared_ == nullptr) return false;
    shared_->rate.store(bytesPerSecond, std::memory_order_relaxed);
    return Command(PeerShared::kPcsReadRate, 10);
  }

  int Port(int i) const { return i < maxPorts_ && shared_ ? ports_[i].load(std::memory_order_relaxed) : -1; }
  uint64_t sent() const { return shared_ ? shared_->sent.load(std::memory_order_acquire) : 0; }
  uint64_t alarms() const { return shared_ ? shared_->alarms.load(std::memory_order_relaxed) : 0; }
  uint64_t alarmsOutOfOrder() const {
    return shared_ ? shared_->alarmsOutOfOrder.load(std::memory_order_relaxed) : 0;
  }
  int loggedIn() const { return shared_ ? shared_->loggedIn.load(std::memory_order_relaxed) : 0; }
  int connected() const { return shared_ ? shared_->connected.load(std::memory_order_relaxed) : 0; }

  // Reaps the peer process once it has ended.
  bool Alive() {
    if (pid_ <= 0) return false;
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == 0) return true;
    if (r < 0 && errno == EINTR) return true;
    pid_ = -1;
    return false;
  }

  // Asks the peer process to end and reaps it; kills it if it does not.
  void Finish() {
    if (Alive()) {
      Send(PeerShared::kExit);
      if (!bench::WaitUntil([&] { return !Alive(); }, 10, 1)) Kill();
    }
    if (map_ != nullptr) munmap(map_, size_);
    map_ = nullptr;
    shared_ = nullptr;
    ports_ = nullptr;
  }

 private:
  uint32_t Send(int command) {
    shared_->command.store(command, std::memory_order_relaxed);
    const uint32_t gen = ++gen_;
    shared_->commandGen.store(gen, std::memory_order_release);
    return gen;
  }
  // Sends a command and waits for its acknowledgement; a peer process that
  // does not answer in time is killed, so that the run still ends.
  bool Command(int command, double seconds) {
    if (shared_ == nullptr || !Alive()) return false;
    const uint32_t gen = Send(command);
    const bool answered = bench::WaitUntil(
        [&] { return shared_->ackGen.load(std::memory_order_acquire) == gen || !Alive(); }, seconds, 1);
    if (!answered || shared_->ackGen.load(std::memory_order_acquire) != gen) {
      std::fprintf(stderr, "the peer process did not carry out command %d\n", command);
      Kill();
      return false;
    }
    return shared_->result.load(std::memory_order_relaxed) >= 0;
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }

  void* map_ = nullptr;
  size_t size_ = 0;
  PeerShared* shared_ = nullptr;
  std::atomic<int>* ports_ = nullptr;
  int maxPorts_ = 0;
  pid_t pid_ = -1;
  uint32_t gen_ = 0;
};
PeerProcess g_peers;

// One pushing phase: returns pictures per second delivered and fills the
// latency samples; false in *ok when the peer process failed.
double Push(double seconds, double rate, Percentiles* latency, bool* ok) {
  Delivery& d = g_delivery;
  d.latencyUs.clear();
  d.sampling = true;
  uint64_t before = d.delivered.load();
  uint64_t start = MonoNs();
  *ok = g_peers.Push(rate);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  *ok = g_peers.StopPush() && *ok;
  // Everything written must arrive: wait for the stream to drain (unless
  // the peers are gone, and with them the final count).
  const uint64_t sent = g_peers.sent();
  if (*ok) WaitUntil([&] { return d.delivered.load() + d.gaps.load() >= sent; }, 30);
  double elapsed = (MonoNs() - start) / 1e9;
  d.sampling = false;
  *latency = Latency(d.latencyUs);
  return (d.delivered.load() - before) / elapsed;
}

RoadResult PictureRoad(int count, double seconds) {
  const int level = g_logLevel;
  RoadResult r;
  r.peers = count;
  g_delivery.lastSerial.assign(static_cast<size_t>(count) + 1, 0);
  g_delivery.delivered = 0;
  g_delivery.gaps = 0;
  g_delivery.bad = 0;
  g_delivery.latencyUs.clear();
  // Touched now, so that the samples do not count as the library's memory.
  g_delivery.latencyUs.assign(4u << 20, 0);
  g_delivery.latencyUs.clear();
  g_ptsOnline = 0;

  EAS_InitRecord init{};
  init.pcsReconnectInterval = 1;
  init.ptsReconnectInterval = 1;
  std::snprintf(init.logLevel, sizeof init.logLevel, "%d", level);
  EAS_SetPictureCallBack(OnPicture, nullptr);
  EAS_SetMsgServiceCallBack(OnService, nullptr);
  if (EAS_Init(&init) != 0) {
    std::fprintf(stderr, "EAS_Init failed\n");
    std::exit(1);  // g_peers' destructor ends the peer process
  }
  if (!g_peers.SetUpPts(count, g_peerThreads)) {
    std::fprintf(stderr, "the peer process could not set up %d peers\n", count);
    r.peersFailed = true;
    EAS_Clean();
    g_peers.TearDown();
    return r;
  }
  // What an earlier run freed stays in malloc's free lists; hand it back to
  // the system, so that the growth below is what these connections take.
  malloc_trim(0);
  long rssBefore = RssKb();
  uint64_t t0 = MonoNs();
  for (int i = 0; i < count; ++i) {
    EAS_PtsServerRecord rec{};
    std::snprintf(rec.ip, sizeof rec.ip, "127.0.0.1");
    rec.serverId = static_cast<uint32_t>(i + 1);
    rec.port = static_cast<uint32_t>(g_peers.Port(i));
    if (EAS_AddPTS(&rec) < 1) std::fprintf(stderr, "EAS_AddPTS %d failed\n", i);
  }
  r.allOnline = WaitUntil([&] { return g_ptsOnline.load() >= count; }, 60 + count * 0.2);
  r.connectSeconds = (MonoNs() - t0) / 1e9;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  r.rssGrowthKb = RssKb() - rssBefore;

  // The peers are in the other process: all of this process's CPU time is
  // the library's (and the host callback's).
  double cpu0 = ProcessCpu();
  uint64_t delivered0 = g_delivery.delivered.load();
  bool floodOk = false, pacedOk = false;
  r.floodRate = Push(seconds, 0, &r.floodLatency, &floodOk);
  double libCpu = ProcessCpu() - cpu0;
  uint64_t floodDelivered = g_delivery.delivered.load() - delivered0;
  r.cpuPer1000 = floodDelivered ? libCpu / floodDelivered * 1000 : 0;
  // A busy but not saturated stream: half the flood rate, evenly spread.
  if (floodOk) r.pacedRate = Push(seconds, std::max(1000.0, r.floodRate / 2), &r.pacedLatency, &pacedOk);
  // Idle again, as after connecting.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  r.rssGrowthBusyKb = RssKb() - rssBefore;
  r.peersFailed = !floodOk || !pacedOk;
  r.sent = g_peers.sent();
  r.delivered = g_delivery.delivered.load();
  r.lost = r.sent - std::min(r.sent, r.delivered);
  if (g_delivery.bad) std::fprintf(stderr, "%" PRIu64 " malformed records\n", g_delivery.bad.load());
  for (int i = 0; i < count; ++i) EAS_DeletePTS(static_cast<uint32_t>(i + 1));
  EAS_Clean();
  if (!g_peers.TearDown()) r.peersFailed = true;
  return r;
}

// An ordinary alarm record, the same for every call.
EAS_AlarmRecord MakeAlarm() {
  EAS_AlarmRecord alarm{};
  std::snprintf(alarm.alarmId, sizeof alarm.alarmId, "alarm-0001");
  alarm.channelNo = 2;
  alarm.alarmType = 3;
  std::snprintf(alarm.ptsIp, sizeof alarm.ptsIp, "10.1.2.3");
  std::snprintf(alarm.ptsIpy, sizeof alarm.ptsIpy, "10.1.2.4");
  alarm.picPort = 8080;
  alarm.picPorty = 8081;
  alarm.alarmTime = 1766839212;
  std::snprintf(alarm.message, sizeof alarm.message, "ZA12345");
  return alarm;
}

// Waits until `value` has moved by at most `slack` for `quiet` seconds (at
// most `seconds` in all) and returns its last reading.
long long WaitSteady(const std::function<long long()>& value, long long slack, double quiet, double seconds) {
  const uint64_t end = MonoNs() + static_cast<uint64_t>(seconds * 1e9);
  long long mark = value();
  uint64_t since = MonoNs();
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const long long v = value();
    const uint64_t now = MonoNs();
    if (v - mark > slack || mark - v > slack) {
      mark = v;
      since = now;
    } else if (now - since >= static_cast<uint64_t>(quiet * 1e9)) {
      return v;
    }
    if (now > end) return v;
  }
}

struct AlarmResult {
  bool online = false;
  uint64_t sent = 0, received = 0;
  double rate = 0;
  double hostCallUs = 0;
};

// Starts the library at `level` and the stand-in PCS (stalling after the
// registration when `stall`), and registers with it. False, with the
// library stopped again, when the peer process could not set it up; else
// *online tells whether PCS accepted the registration.
bool StartAlarmRoad(int level, bool stall, bool* online) {
  g_pcsOnline = 0;
  EAS_InitRecord init{};
  init.pcsReconnectInterval = 1;
  init.ptsReconnectInterval = 1;
  std::snprintf(init.logLevel, sizeof init.logLevel, "%d", level);
  EAS_SetMsgServiceCallBack(OnService, nullptr);
  EAS_Init(&init);
  if (!g_peers.SetUpPcs() || (stall && !g_peers.StallPcs(true))) {
    std::fprintf(stderr, "the peer process could not set up the PCS\n");
    EAS_Clean();
    return false;
  }
  EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(g_peers.Port(0)), 7);
  *online = WaitUntil([&] { return g_pcsOnline.load() > 0; }, 30);
  return true;
}

AlarmResult AlarmRoad(int alarms, int level) {
  AlarmResult r;
  if (!StartAlarmRoad(level, false, &r.online)) return r;
  const EAS_AlarmRecord alarm = MakeAlarm();
  uint64_t start = MonoNs();
  for (int i = 0; i < alarms; ++i)
    if (EAS_SendAlarm2PCS(&alarm) == 0) r.sent++;
  r.hostCallUs = (MonoNs() - start) / 1e3 / std::max(1, alarms);
  WaitUntil([&] { return g_peers.alarms() >= r.sent; }, 60);
  double elapsed = (MonoNs() - start) / 1e9;
  r.received = g_peers.alarms();
  r.rate = r.received / elapsed;
  EAS_Clean();
  g_peers.TearDown();
  return r;
}

struct StalledResult {
  bool online = false;  // came online and still was when the sends had settled
  bool peersFailed = false;
  uint64_t sent = 0, reached = 0;
  double rssGrowthMiB = 0;
  double callMeanUs = 0, callMaxUs = 0;
  bool lastArrived = false;  // the alarm sent after the resume
};

// A PCS that takes the registration and then reads nothing more, its
// connection open: what the host's alarms cost while it is frozen, how
// many of them it still gets once it reads again, and whether the road
// works after that.
StalledResult StalledRoad(int alarms, int level) {
  StalledResult r;
  if (!StartAlarmRoad(level, true, &r.online)) {
    r.peersFailed = true;
    g_peers.TearDown();
    return r;
  }
  const EAS_AlarmRecord alarm = MakeAlarm();
  malloc_trim(0);
  const long rssBefore = RssKb();
  uint64_t total = 0, longest = 0;
  for (int i = 0; i < alarms; ++i) {
    const uint64_t t0 = MonoNs();
    const int rc = EAS_SendAlarm2PCS(&alarm);
    const uint64_t took = MonoNs() - t0;
    total += took;
    longest = std::max(longest, took);
    if (rc == 0) r.sent++;
  }
  r.callMeanUs = total / 1e3 / std::max(1, alarms);
  r.callMaxUs = longest / 1e3;
  // The library's worker goes on with what the calls handed it after they
  // have returned: the growth counts once this process's memory has
  // settled.
  const long long rssStalled = WaitSteady([] { return static_cast<long long>(RssKb()); }, 1024, 1, 60);
  r.rssGrowthMiB = (rssStalled - rssBefore) / 1024.0;
  r.online = r.online && g_pcsOnline.load() > 0;
  if (!g_peers.StallPcs(false)) {
    r.peersFailed = true;
  } else {
    // Whatever the library kept arrives now; done once the count rests.
    r.reached = static_cast<uint64_t>(
        WaitSteady([] { return static_cast<long long>(g_peers.alarms()); }, 0, 1, 120));
    const uint64_t before = g_peers.alarms();
    r.lastArrived = EAS_SendAlarm2PCS(&alarm) == 0 && WaitUntil([&] { return g_peers.alarms() > before; }, 10);
  }
  EAS_Clean();
  if (!g_peers.TearDown()) r.peersFailed = true;
  return r;
}

struct SustainedResult {
  bool online = false;  // came online and still was after the calls
  bool peersFailed = false;
  uint64_t calls = 0, taken = 0, refused = 0, reached = 0, outOfOrder = 0;
  double callsPerSecond = 0, sentPerSecond = 0, slowestCallMs = 0, rssGrowthMiB = 0;
};

// The slow PCS of the sustained rows: well below what the worker sends
// (some 20 to 40 MB/s of alarm text on this kind of machine).
constexpr double kSlowPcsBytesPerSecond = 4e6;

// One host thread calls EAS_SendAlarm2PCS back to back for `seconds`, with
// a PCS that reads everything, or (readRate above 0) one that reads that
// many bytes per second. The resident memory is sampled every 10 ms from
// just before the calls until they end; then every alarm taken must reach
// the PCS, in call order (by its sequence number), none twice.
SustainedResult SustainedRoad(double seconds, double readRate, int level) {
  SustainedResult r;
  if (!StartAlarmRoad(level, false, &r.online) || (readRate > 0 && !g_peers.PcsReadRate(readRate))) {
    r.peersFailed = true;
    EAS_Clean();
    g_peers.TearDown();
    return r;
  }
  const EAS_AlarmRecord alarm = MakeAlarm();
  malloc_trim(0);
  const long rssBefore = RssKb();
  std::atomic<bool> sampling{true};
  std::atomic<long> rssMost{rssBefore};
  std::thread sampler([&] {
    while (sampling.load()) {
      rssMost = std::max(rssMost.load(), RssKb());
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  const uint64_t reached0 = g_peers.alarms();
  const uint64_t start = MonoNs();
  const uint64_t end = start + static_cast<uint64_t>(seconds * 1e9);
  uint64_t longest = 0, now = start;
  while (now < end) {
    const int rc = EAS_SendAlarm2PCS(&alarm);
    const uint64_t after = MonoNs();
    longest = std::max(longest, after - now);
    now = after;
    r.calls++;
    if (rc == 0) r.taken++;
    else r.refused++;
  }
  const double elapsed = (now - start) / 1e9;
  const uint64_t reachedInCalls = g_peers.alarms() - reached0;
  sampling = false;
  sampler.join();
  rssMost = std::max(rssMost.load(), RssKb());
  r.online = r.online && g_pcsOnline.load() > 0;
  r.callsPerSecond = r.calls / elapsed;
  r.sentPerSecond = reachedInCalls / elapsed;
  r.slowestCallMs = longest / 1e6;
  r.rssGrowthMiB = (rssMost.load() - rssBefore) / 1024.0;
  // What was taken and waits goes out at the PCS's pace; done once the
  // count rests.
  WaitUntil([&] { return g_peers.alarms() - reached0 >= r.taken; }, 120);
  r.reached = static_cast<uint64_t>(
      WaitSteady([] { return static_cast<long long>(g_peers.alarms()); }, 0, 0.5, 10)) - reached0;
  r.outOfOrder = g_peers.alarmsOutOfOrder();
  EAS_Clean();
  if (!g_peers.TearDown()) r.peersFailed = true;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts = {1, 10, 100, 500};
  double seconds = 5;
  int alarms = 20000;
  int stalledAlarms = 40000;
  double sustainedSeconds = 10;
  const bench::FlagParser flags(
      "eas_road_bench",
      {bench::IntListFlag("--peers", &counts, 1, 10000,
                          "PTS peer counts of the picture road, separated by commas or blanks"),
       bench::DoubleFlag("--seconds", &seconds, 0, 3600, "seconds of each pushing phase"),
       bench::IntFlag("--alarms", &alarms, 0, 100000000, "alarms of the alarm road, 0: none"),
       bench::IntFlag("--stalled-alarms", &stalledAlarms, 0, 100000000,
                      "alarms sent to the stalled PCS, 0: none"),
       bench::DoubleFlag("--sustained-seconds", &sustainedSeconds, 0, 3600,
                         "seconds of back-to-back alarms of the sustained rows, 0: none"),
       bench::IntFlag("--log-level", &g_logLevel, 0, 8, "the library's log level"),
       bench::IntFlag("--peer-threads", &g_peerThreads, 1, 256, "epoll threads of the stand-in PTS peers")});
  if (const int status = flags.Report(flags.Parse(argc, argv)); status >= 0) return status;
  // Many peers need many descriptors (in both processes: raised before the fork).
  rlimit nofile;
  if (getrlimit(RLIMIT_NOFILE, &nofile) == 0 && nofile.rlim_cur < nofile.rlim_max) {
    nofile.rlim_cur = nofile.rlim_max;
    setrlimit(RLIMIT_NOFILE, &nofile);
  }
  const int maxPeers = counts.empty() ? 1 : *std::max_element(counts.begin(), counts.end());
  if (!g_peers.Start(maxPeers)) {
    std::fprintf(stderr, "cannot start the peer process: %s\n", std::strerror(errno));
    return 1;
  }
  bool failed = false;
  std::vector<RoadResult> results;
  for (int n : counts) {
    std::fprintf(stderr, "picture road: %d peers...\n", n);
    results.push_back(PictureRoad(n, seconds));
    if (results.back().peersFailed) {
      failed = true;
      break;
    }
  }
  std::printf("### Picture road (%.0f s flood, then %.0f s at half the flood rate, per peer count)\n\n",
              seconds, seconds);
  std::printf("| PTS peers | all online | connect s | pictures/s (flood) | flood latency p50 / p99 ms"
              " | paced pictures/s | paced latency p50 / p99 ms | sent | lost | library CPU s per 1000"
              " | RSS growth KiB idle / after pushing | RSS KiB per connection idle / after pushing"
              " | RSS KiB per added connection idle / after pushing |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (size_t i = 0; i < results.size(); ++i) {
    const RoadResult& r = results[i];
    // Per connection added since the previous peer count: what the process
    // takes once cancels out.
    char slope[64] = "- / -";
    if (i > 0 && r.peers != results[i - 1].peers) {
      const double added = r.peers - results[i - 1].peers;
      std::snprintf(slope, sizeof slope, "%.1f / %.1f", (r.rssGrowthKb - results[i - 1].rssGrowthKb) / added,
                    (r.rssGrowthBusyKb - results[i - 1].rssGrowthBusyKb) / added);
    }
    std::printf("| %d | %s | %.2f | %.0f | %.2f / %.2f | %.0f | %.2f / %.2f | %" PRIu64 " | %" PRIu64
                " | %.4f | %ld / %ld | %.1f / %.1f | %s |\n",
                r.peers, r.allOnline ? "yes" : "NO", r.connectSeconds, r.floodRate, r.floodLatency.p50,
                r.floodLatency.p99, r.pacedRate, r.pacedLatency.p50, r.pacedLatency.p99, r.sent, r.lost,
                r.cpuPer1000, r.rssGrowthKb, r.rssGrowthBusyKb, double(r.rssGrowthKb) / r.peers,
                double(r.rssGrowthBusyKb) / r.peers, slope);
  }
  if (failed) std::printf("\nthe peer process failed: the runs stopped there\n");
  if (alarms > 0 && !failed) {
    std::printf("\n### Alarm road (%d alarms sent back to back from one host thread)\n\n"
                "| log level | PCS online | alarms sent | received by PCS | alarms/s | host call us |\n"
                "|---|---|---|---|---|---|\n", alarms);
    for (int level : {g_logLevel, 6}) {
      std::fprintf(stderr, "alarm road: %d alarms at log level %d...\n", alarms, level);
      AlarmResult a = AlarmRoad(alarms, level);
      std::printf("| %d | %s | %" PRIu64 " | %" PRIu64 " | %.0f | %.2f |\n", level,
                  a.online ? "yes" : "NO", a.sent, a.received, a.rate, a.hostCallUs);
    }
  }
  if (stalledAlarms > 0 && !failed) {
    std::printf("\n### Stalled PCS (a PCS that reads nothing after accepting the registration, its connection"
                " open; %d alarms back to back, then it reads again)\n\n"
                "| log level | PCS online | alarms sent | reached PCS after the resume (queued)"
                " | refused (sent - reached) | RSS growth MiB while stalled | host call us mean / max"
                " | alarm after resume arrived |\n"
                "|---|---|---|---|---|---|---|---|\n", stalledAlarms);
    for (int level : {g_logLevel, 6}) {
      std::fprintf(stderr, "stalled PCS: %d alarms at log level %d...\n", stalledAlarms, level);
      const StalledResult st = StalledRoad(stalledAlarms, level);
      std::printf("| %d | %s | %" PRIu64 " | %" PRIu64 " | %" PRIu64 " | %.1f | %.2f / %.0f | %s |\n", level,
                  st.online ? "yes" : "NO", st.sent, st.reached, st.sent - std::min(st.sent, st.reached),
                  st.rssGrowthMiB, st.callMeanUs, st.callMaxUs, st.lastArrived ? "yes" : "NO");
      std::fflush(stdout);
      if (st.peersFailed) {
        std::printf("\nthe peer process failed: the runs stopped there\n");
        failed = true;
        break;
      }
    }
  }
  if (sustainedSeconds > 0 && !failed) {
    std::printf("\n### Sustained alarms (one host thread calls EAS_SendAlarm2PCS back to back for %.0f s;"
                " log level %d)\n\n"
                "| PCS | PCS online | calls/s | alarms sent/s | taken (0) | refused (-1) | slowest call ms"
                " | RSS growth MiB | taken reached PCS | in call order, none twice |\n"
                "|---|---|---|---|---|---|---|---|---|---|\n", sustainedSeconds, g_logLevel);
    for (double readRate : {0.0, kSlowPcsBytesPerSecond}) {
      std::fprintf(stderr, "sustained alarms: %.0f s, PCS reading %s...\n", sustainedSeconds,
                   readRate > 0 ? "slowly" : "everything");
      const SustainedResult su = SustainedRoad(sustainedSeconds, readRate, g_logLevel);
      char pcs[64];
      if (readRate > 0) std::snprintf(pcs, sizeof pcs, "reads %.0f MB/s", readRate / 1e6);
      else std::snprintf(pcs, sizeof pcs, "reads everything");
      std::printf("| %s | %s | %.0f | %.0f | %" PRIu64 " | %" PRIu64 " | %.2f | %.1f | %" PRIu64
                  " of %" PRIu64 " | %s |\n",
                  pcs, su.online ? "yes" : "NO", su.callsPerSecond, su.sentPerSecond, su.taken, su.refused,
                  su.slowestCallMs, su.rssGrowthMiB, su.reached, su.taken,
                  su.reached == su.taken && su.outOfOrder == 0 ? "yes" : "NO");
      std::fflush(stdout);
      if (su.peersFailed) {
        std::printf("\nthe peer process failed: the runs stopped there\n");
        failed = true;
        break;
      }
    }
  }
  g_peers.Finish();
  return failed ? 1 : 0;
}
