// Soak test through the exports: stand-in PTS peers push pictures while a
// chaos thread closes and resets their connections at random, host threads
// add, replace and delete PTS servers and send alarms to a stand-in PCS.
// At the end every server is removed and the process must be back where it
// started: no descriptor, thread or message left over, memory flat; then
// EAS_Clean must bring descriptors and threads back to the numbers from
// before EAS_Init.
//
// Memory is resident memory in a plain build. Under AddressSanitizer or
// ThreadSanitizer it is the live heap as the sanitizer's allocator counts
// it: there resident memory is mostly the allocator's own (freed blocks
// held in quarantine, shadow pages) and says nothing about the library.
//
// Usage: eas_soak [--seconds 180] [--peers 50] [--seed N]
// Prints one line per check and "soak: N passed, N failed"; exit 1 on any
// failure. A flag or value it does not understand ends it with status 2
// and the usage on standard error; --help prints the usage and the flags.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "EAS_SDK.h"
#include "bench/BenchFlags.h"
#include "bench/PeerEngine.h"
#include "messaging/CMessageLayer.h"
#include "messaging/KGMMessage.h"
#include "messaging/StreamAssembler.h"

namespace {

int CountEntries(const char* path) {
  DIR* d = opendir(path);
  if (d == nullptr) return -1;
  int n = 0;
  while (dirent* e = readdir(d))
    if (e->d_name[0] != '.') ++n;
  closedir(d);
  return n - (std::strcmp(path, "/proc/self/fd") == 0 ? 1 : 0);  // the DIR's own descriptor
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SOAK_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SOAK_SANITIZER_HEAP 1
#endif
#endif

#ifdef SOAK_SANITIZER_HEAP
// Both sanitizer runtimes export it; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
const char kMemory[] = "live heap";
long MemoryKb() { return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024); }
// Live bytes, not pages: a few KiB per connection kept after a burst is
// a leak this bound catches.
const double kBurstKbPerConnection = 2;
#else
const char kMemory[] = "resident memory";
long MemoryKb() { return bench::RssKb(); }
const double kBurstKbPerConnection = 32;
#endif

std::string AboutMemory(const char* what) { return std::string(kMemory) + " " + what; }

bool WaitUntil(const std::function<bool()>& done, double seconds) {
  return bench::WaitUntil(done, seconds, 10);
}

std::atomic<uint64_t> g_pictures{0};
std::atomic<uint64_t> g_bad{0};
std::atomic<uint64_t> g_online{0};
std::atomic<uint64_t> g_offline{0};

int OnPicture(uint32_t, EAS_PictureRecord* record, uint32_t size, void*) {
  if (size != EAS_PICTURE_RECORD_SIZE || std::strcmp(record->carNum, "ZA12345") != 0) g_bad++;
  g_pictures++;
  return 0;
}
int OnService(uint32_t, uint32_t, uint32_t state, void*) {
  (state == EAS_STATE_ONLINE ? g_online : g_offline)++;
  return 0;
}

int g_passed = 0, g_failed = 0;
void Check(bool ok, const char* what, const std::string& detail) {
  std::printf("%s: %s (%s)\n", ok ? "ok" : "FAILED", what, detail.c_str());
  std::fflush(stdout);
  (ok ? g_passed : g_failed)++;
}

EAS_PtsServerRecord Record(int index, int port) {
  EAS_PtsServerRecord r{};
  std::snprintf(r.ip, sizeof r.ip, "127.0.0.1");
  r.serverId = static_cast<uint32_t>(index + 1);
  r.port = static_cast<uint32_t>(port);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 180;
  int peerCount = 50;
  unsigned seed = static_cast<unsigned>(std::random_device{}());
  const bench::FlagParser flags(
      "eas_soak", {bench::DoubleFlag("--seconds", &seconds, 0, 7 * 86400, "seconds of chaos"),
                   bench::IntFlag("--peers", &peerCount, 1, 10000, "stand-in PTS peers"),
                   bench::UnsignedFlag("--seed", &seed, "seed of the chaos and host threads (random by default)",
                                       "N")});
  if (const int status = flags.Report(flags.Parse(argc, argv)); status >= 0) return status;
  std::printf("soak: %.0f s, %d PTS peers, seed %u\n", seconds, peerCount, seed);

  bench::PeerEngine peers;
  for (int i = 0; i < peerCount; ++i) peers.AddPeer(bench::PeerEngine::kPts, static_cast<uint32_t>(i + 1));
  int pcs = peers.AddPeer(bench::PeerEngine::kPcs, 0);
  peers.Start();

  const int fdsBeforeInit = CountEntries("/proc/self/fd");
  const int threadsBeforeInit = CountEntries("/proc/self/task");
  EAS_InitRecord init{};
  init.pcsReconnectInterval = 0;  // reconnect in the next second: many cycles
  init.ptsReconnectInterval = 0;
  std::snprintf(init.logLevel, sizeof init.logLevel, "7");
  EAS_SetPictureCallBack(OnPicture, nullptr);
  EAS_SetMsgServiceCallBack(OnService, nullptr);
  if (EAS_Init(&init) != 0) {
    std::printf("FAILED: EAS_Init\n");
    return 1;
  }
  EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(peers.peer(pcs).port), 7);
  WaitUntil([&] { return peers.loggedIn() >= 1; }, 10);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Baseline: started, PCS registered, no PTS server.
  const int fdsBase = CountEntries("/proc/self/fd");
  const int threadsBase = CountEntries("/proc/self/task");
  const int32_t messagesBase = LiveMessageCount();

  for (int i = 0; i < peerCount; ++i) {
    EAS_PtsServerRecord r = Record(i, peers.peer(i).port);
    EAS_AddPTS(&r);
  }
  WaitUntil([&] { return peers.loggedIn() >= peerCount + 1; }, 30);
  peers.SetPushing(true, 2000.0 * std::min(peerCount, 10));

  std::atomic<bool> stop{false};
  std::atomic<uint64_t> drops{0}, resets{0}, adds{0}, deletes{0}, alarms{0};
  std::vector<std::thread> threads;
  // Chaos: close or reset a random peer's connection every few ms.
  threads.emplace_back([&] {
    std::mt19937 rng(seed);
    while (!stop) {
      int i = static_cast<int>(rng() % peerCount);
      bool reset = rng() & 1;
      peers.Drop(i, reset);
      (reset ? resets : drops)++;
      std::this_thread::sleep_for(std::chrono::milliseconds(2 + rng() % 8));
    }
  });
  // Host threads: delete, re-add and replace servers; send alarms.
  for (int t = 0; t < 2; ++t) {
    threads.emplace_back([&, t] {
      std::mt19937 rng(seed + 1 + t);
      EAS_AlarmRecord alarm{};
      std::snprintf(alarm.alarmId, sizeof alarm.alarmId, "soak-%d", t);
      std::snprintf(alarm.message, sizeof alarm.message, "ZA12345");
      while (!stop) {
        int i = static_cast<int>(rng() % peerCount);
        switch (rng() % 4) {
          case 0:
            EAS_DeletePTS(static_cast<uint32_t>(i + 1));
            deletes++;
            break;
          case 1:
          case 2: {
            EAS_PtsServerRecord r = Record(i, peers.peer(i).port);
            EAS_AddPTS(&r);  // adds, or replaces the server with this id
            adds++;
            break;
          }
          default:
            if (EAS_SendAlarm2PCS(&alarm) == 0) alarms++;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + rng() % 20));
      }
    });
  }

  std::vector<long> memory;
  auto start = std::chrono::steady_clock::now();
  const double sample = std::max(1.0, seconds / 12);
  while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(sample));
    memory.push_back(MemoryKb());
    std::printf("  t=%3.0fs %s %ld KiB, fds %d, threads %d, messages %d, pictures %" PRIu64
                ", connections %" PRIu64 "\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                kMemory, memory.back(), CountEntries("/proc/self/fd"), CountEntries("/proc/self/task"),
                LiveMessageCount(), g_pictures.load(), peers.acceptedTotal());
    std::fflush(stdout);
  }
  stop = true;
  for (auto& t : threads) t.join();
  peers.SetPushing(false);

  // A burst on steady connections: once they are idle again, the receive
  // buffers are given back, no message is left and the memory per
  // connection is where it was before the burst.
  for (int i = 0; i < peerCount; ++i) {
    EAS_PtsServerRecord r = Record(i, peers.peer(i).port);
    EAS_AddPTS(&r);
  }
  bool steady = WaitUntil([&] { return peers.loggedIn() >= peerCount + 1; }, 30);
  Check(steady, "every PTS server online for the burst", std::to_string(peers.loggedIn()) + " logged in");
  // Idle: nothing arrives for a while.
  uint64_t seen = g_pictures.load();
  WaitUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    uint64_t now = g_pictures.load();
    bool quiet = now == seen;
    seen = now;
    return quiet;
  }, 15);
  const long memoryIdle = MemoryKb();
  const int32_t messagesIdle = LiveMessageCount();
  const int64_t buffersIdle = StreamBufferBytes();
  const uint64_t sentBefore = peers.sent(), picturesBefore = g_pictures.load();
  peers.SetPushing(true, 0);  // as fast as the sockets take them
  std::this_thread::sleep_for(std::chrono::duration<double>(std::min(5.0, std::max(1.0, seconds / 10))));
  peers.SetPushing(false);
  bool drained = WaitUntil([&] { return g_pictures.load() - picturesBefore >= peers.sent() - sentBefore; }, 60);
  Check(drained, "every picture of the burst delivered",
        std::to_string(g_pictures.load() - picturesBefore) + " of " + std::to_string(peers.sent() - sentBefore));
  bool buffersBack = WaitUntil([&] { return StreamBufferBytes() <= buffersIdle; }, 15);
  Check(buffersBack, "receive buffers given back after the burst",
        std::to_string(StreamBufferBytes()) + " bytes now, " + std::to_string(buffersIdle) + " before");
  bool burstMessagesBack = WaitUntil([&] { return LiveMessageCount() <= messagesIdle; }, 15);
  Check(burstMessagesBack, "live messages back to baseline after the burst",
        std::to_string(LiveMessageCount()) + " now, " + std::to_string(messagesIdle) + " before");
  const double perConnection = double(MemoryKb() - memoryIdle) / peerCount;
  char perText[128];
  std::snprintf(perText, sizeof perText,
                "%.1f KiB per connection more than before the burst, at most %.0f (%ld KiB idle)",
                perConnection, kBurstKbPerConnection, memoryIdle);
  Check(perConnection <= kBurstKbPerConnection,
        AboutMemory("per connection back after the burst").c_str(), perText);
  for (int i = 0; i < peerCount; ++i) EAS_DeletePTS(static_cast<uint32_t>(i + 1));

  const uint64_t cycles = peers.acceptedTotal();
  std::printf("soak: %" PRIu64 " connections accepted, %" PRIu64 " closes, %" PRIu64 " resets, %" PRIu64
              " adds, %" PRIu64 " deletes, %" PRIu64 " alarms, %" PRIu64 " pictures\n",
              cycles, drops.load(), resets.load(), adds.load(), deletes.load(), alarms.load(),
              g_pictures.load());
  Check(cycles >= 1000 || seconds < 60, "thousands of connection cycles",
        std::to_string(cycles) + " connections");
  Check(g_bad == 0, "every picture record intact", std::to_string(g_bad.load()) + " bad");
  Check(g_pictures > 0, "pictures delivered", std::to_string(g_pictures.load()));

  // Back to the baseline once every PTS server is gone.
  bool fdsBack = WaitUntil([&] { return CountEntries("/proc/self/fd") <= fdsBase; }, 15);
  Check(fdsBack, "descriptors back to baseline",
        std::to_string(CountEntries("/proc/self/fd")) + " now, " + std::to_string(fdsBase) + " before");
  bool threadsBack = WaitUntil([&] { return CountEntries("/proc/self/task") <= threadsBase; }, 15);
  Check(threadsBack, "threads back to baseline",
        std::to_string(CountEntries("/proc/self/task")) + " now, " + std::to_string(threadsBase) +
            " before");
  bool messagesBack = WaitUntil([&] { return LiveMessageCount() <= messagesBase; }, 15);
  Check(messagesBack, "live messages back to baseline",
        std::to_string(LiveMessageCount()) + " now, " + std::to_string(messagesBase) + " before");
  // Only the PCS connection is left: what it has to write goes out.
  bool heldBack = WaitUntil([&] { return HeldSendBytes() == 0; }, 15);
  Check(heldBack, "nothing left waiting to be written", std::to_string(HeldSendBytes()) + " bytes");
  if (memory.size() >= 3) {
    // Flat: after warm-up (the first third), no more than 10% or 16 MiB of growth.
    long warm = memory[memory.size() / 3], last = memory.back();
    long allowed = std::max(16384L, warm / 10);
    Check(last - warm <= allowed, AboutMemory("flat").c_str(),
          std::to_string(warm) + " KiB after warm-up, " + std::to_string(last) + " KiB at the end");
  }

  EAS_Clean();
  peers.Stop();
  bool cleanFds = WaitUntil([&] { return CountEntries("/proc/self/fd") <= fdsBeforeInit; }, 10);
  Check(cleanFds, "EAS_Clean leaves no descriptor",
        std::to_string(CountEntries("/proc/self/fd")) + " now, " + std::to_string(fdsBeforeInit) +
            " before EAS_Init");
  // The engine thread is gone too now.
  bool cleanThreads = WaitUntil([&] { return CountEntries("/proc/self/task") <= threadsBeforeInit - 1; }, 10);
  Check(cleanThreads, "EAS_Clean leaves no thread",
        std::to_string(CountEntries("/proc/self/task")) + " now, " +
            std::to_string(threadsBeforeInit - 1) + " expected");
  Check(LiveMessageCount() == 0, "no message alive after EAS_Clean", std::to_string(LiveMessageCount()));
  Check(HeldSendBytes() == 0, "no text held for sending after EAS_Clean",
        std::to_string(HeldSendBytes()) + " bytes");
  std::printf("soak: %d passed, %d failed\n", g_passed, g_failed);
  return g_failed == 0 ? 0 : 1;
}
