// The picture road and the alarm road end to end, through the exports:
// N stand-in PTS peers on loopback push picture notifications into the
// library, which hands them to the host's picture callback; then the host
// sends alarms with EAS_SendAlarm2PCS to a stand-in PCS.
//
// For each peer count: connection time, pictures per second delivered in a
// flood (as fast as the sockets take them), latency from the peer's send
// to the callback in the flood and at a paced load (median and 99th
// percentile), pictures lost, CPU seconds of the library per 1000 pictures
// and resident memory per PTS connection.
//
// Usage: eas_road_bench [--peers "1 10 100 500"] [--seconds 5] [--alarms 20000]
//                       [--log-level 7] [--peer-threads 4]
// The library's log level defaults to 7 (SEVERE), so that the numbers are
// the road's own; the alarm road is also run at 6 (WARNING), where every
// alarm writes a log line.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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
  if (d.sampling.load(std::memory_order_relaxed) && d.latencyUs.size() < d.latencyUs.capacity())
    d.latencyUs.push_back(static_cast<uint32_t>((now - record->captureTime) / 1000));
  d.delivered.fetch_add(1, std::memory_order_relaxed);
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
Percentiles Latency(std::vector<uint32_t> v) {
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
  double connectSeconds = 0;
  double floodRate = 0;
  Percentiles floodLatency;
  double pacedRate = 0;
  Percentiles pacedLatency;
  uint64_t sent = 0, delivered = 0, lost = 0;
  double cpuPer1000 = 0;
  double rssPerConnectionKb = 0;
  double rssPerConnectionBusyKb = 0;
};

// The stand-in peers spread over a few engine threads, so that the peers'
// own cost (formatting and sending every picture) is not what the flood
// measures: one engine thread alone saturates before the library does.
class PeerGroup {
 public:
  PeerGroup(int peers, int threads) {
    threads = std::max(1, std::min(threads, peers));
    for (int t = 0; t < threads; ++t) engines_.push_back(std::make_unique<bench::PeerEngine>());
    for (int i = 0; i < peers; ++i) {
      bench::PeerEngine& e = *engines_[static_cast<size_t>(i) % engines_.size()];
      index_.push_back(e.AddPeer(bench::PeerEngine::kPts, static_cast<uint32_t>(i + 1)));
    }
  }
  void Start() {
    for (auto& e : engines_) e->Start();
  }
  void Stop() {
    for (auto& e : engines_) e->Stop();
  }
  int Port(int i) const {
    return engines_[static_cast<size_t>(i) % engines_.size()]->peer(index_[static_cast<size_t>(i)]).port;
  }
  // A total rate is shared out in proportion to each engine's peers.
  void SetPushing(bool on, double totalPerSecond = 0) {
    const double peers = static_cast<double>(index_.size());
    for (auto& e : engines_) e->SetPushing(on, totalPerSecond * e->count() / peers);
  }
  uint64_t sent() const {
    uint64_t n = 0;
    for (const auto& e : engines_) n += e->sent();
    return n;
  }
  double CpuSeconds() const {
    double s = 0;
    for (const auto& e : engines_) s += e->CpuSeconds();
    return s;
  }

 private:
  std::vector<std::unique_ptr<bench::PeerEngine>> engines_;
  std::vector<int> index_;
};
int g_peerThreads = 4;

// One pushing phase: returns pictures per second delivered and fills the
// latency samples.
double Push(PeerGroup& peers, double seconds, double rate, Percentiles* latency) {
  Delivery& d = g_delivery;
  d.latencyUs.clear();
  d.sampling = true;
  uint64_t before = d.delivered.load();
  uint64_t start = MonoNs();
  peers.SetPushing(true, rate);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  peers.SetPushing(false);
  // Everything written must arrive: wait for the stream to drain.
  WaitUntil([&] { return d.delivered.load() + d.gaps.load() >= peers.sent(); }, 30);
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
    std::exit(1);
  }
  PeerGroup peers(count, g_peerThreads);
  peers.Start();
  long rssBefore = RssKb();
  uint64_t t0 = MonoNs();
  for (int i = 0; i < count; ++i) {
    EAS_PtsServerRecord rec{};
    std::snprintf(rec.ip, sizeof rec.ip, "127.0.0.1");
    rec.serverId = static_cast<uint32_t>(i + 1);
    rec.port = static_cast<uint32_t>(peers.Port(i));
    if (EAS_AddPTS(&rec) < 1) std::fprintf(stderr, "EAS_AddPTS %d failed\n", i);
  }
  r.allOnline = WaitUntil([&] { return g_ptsOnline.load() >= count; }, 60 + count * 0.2);
  r.connectSeconds = (MonoNs() - t0) / 1e9;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  r.rssPerConnectionKb = double(RssKb() - rssBefore) / count;

  double peerCpu0 = peers.CpuSeconds();
  double cpu0 = ProcessCpu();
  uint64_t delivered0 = g_delivery.delivered.load();
  r.floodRate = Push(peers, seconds, 0, &r.floodLatency);
  double libCpu = (ProcessCpu() - cpu0) - (peers.CpuSeconds() - peerCpu0);
  uint64_t floodDelivered = g_delivery.delivered.load() - delivered0;
  r.cpuPer1000 = floodDelivered ? libCpu / floodDelivered * 1000 : 0;
  // A busy but not saturated stream: half the flood rate, evenly spread.
  r.pacedRate = Push(peers, seconds, std::max(1000.0, r.floodRate / 2), &r.pacedLatency);
  r.rssPerConnectionBusyKb = double(RssKb() - rssBefore) / count;
  r.sent = peers.sent();
  r.delivered = g_delivery.delivered.load();
  r.lost = r.sent - std::min(r.sent, r.delivered);
  if (g_delivery.bad) std::fprintf(stderr, "%" PRIu64 " malformed records\n", g_delivery.bad.load());
  for (int i = 0; i < count; ++i) EAS_DeletePTS(static_cast<uint32_t>(i + 1));
  EAS_Clean();
  peers.Stop();
  return r;
}

struct AlarmResult {
  bool online = false;
  uint64_t sent = 0, received = 0;
  double rate = 0;
  double hostCallUs = 0;
};

AlarmResult AlarmRoad(int alarms, int level) {
  AlarmResult r;
  g_pcsOnline = 0;
  EAS_InitRecord init{};
  init.pcsReconnectInterval = 1;
  init.ptsReconnectInterval = 1;
  std::snprintf(init.logLevel, sizeof init.logLevel, "%d", level);
  EAS_SetMsgServiceCallBack(OnService, nullptr);
  EAS_Init(&init);
  bench::PeerEngine peers;
  int pcs = peers.AddPeer(bench::PeerEngine::kPcs, 0);
  peers.Start();
  EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(peers.peer(pcs).port), 7);
  r.online = WaitUntil([&] { return g_pcsOnline.load() > 0; }, 30);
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
  uint64_t start = MonoNs();
  for (int i = 0; i < alarms; ++i)
    if (EAS_SendAlarm2PCS(&alarm) == 0) r.sent++;
  r.hostCallUs = (MonoNs() - start) / 1e3 / std::max(1, alarms);
  WaitUntil([&] { return peers.alarms() >= r.sent; }, 60);
  double elapsed = (MonoNs() - start) / 1e9;
  r.received = peers.alarms();
  r.rate = r.received / elapsed;
  EAS_Clean();
  peers.Stop();
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts = {1, 10, 100, 500};
  double seconds = 5;
  int alarms = 20000;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--peers") {
      counts.clear();
      std::istringstream in(argv[i + 1]);
      for (int n; in >> n;) counts.push_back(n);
    } else if (a == "--seconds") {
      seconds = std::atof(argv[i + 1]);
    } else if (a == "--log-level") {
      g_logLevel = std::atoi(argv[i + 1]);
    } else if (a == "--peer-threads") {
      g_peerThreads = std::atoi(argv[i + 1]);
    } else if (a == "--alarms") {
      alarms = std::atoi(argv[i + 1]);
    }
  }
  // Many peers need many descriptors.
  rlimit nofile;
  if (getrlimit(RLIMIT_NOFILE, &nofile) == 0 && nofile.rlim_cur < nofile.rlim_max) {
    nofile.rlim_cur = nofile.rlim_max;
    setrlimit(RLIMIT_NOFILE, &nofile);
  }
  std::vector<RoadResult> results;
  for (int n : counts) {
    std::fprintf(stderr, "picture road: %d peers...\n", n);
    results.push_back(PictureRoad(n, seconds));
  }
  std::printf("### Picture road (%.0f s flood, then %.0f s at half the flood rate, per peer count)\n\n",
              seconds, seconds);
  std::printf("| PTS peers | all online | connect s | pictures/s (flood) | flood latency p50 / p99 ms"
              " | paced pictures/s | paced latency p50 / p99 ms | sent | lost | library CPU s per 1000"
              " | RSS KiB per connection idle / after pushing |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (const auto& r : results)
    std::printf("| %d | %s | %.2f | %.0f | %.2f / %.2f | %.0f | %.2f / %.2f | %" PRIu64 " | %" PRIu64
                " | %.4f | %.0f / %.0f |\n",
                r.peers, r.allOnline ? "yes" : "NO", r.connectSeconds, r.floodRate, r.floodLatency.p50,
                r.floodLatency.p99, r.pacedRate, r.pacedLatency.p50, r.pacedLatency.p99, r.sent, r.lost,
                r.cpuPer1000, r.rssPerConnectionKb, r.rssPerConnectionBusyKb);
  if (alarms > 0) {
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
  return 0;
}
