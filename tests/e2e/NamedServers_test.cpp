// PCS and PTS servers named by names rather than dotted addresses: a name
// server that never answers stalls neither the other connections nor the
// host's calls, a name whose first address refuses still comes online
// through the next one, and a server deleted or replaced while its name is
// looked up leaves nothing behind.
//
// Through the exports, in a program linked with the library's objects: the
// names are the OS layer's test hosts, so every platform gives the same
// answers in the same order after the same delays.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_OSTestHosts.h"
#include "tests/e2e/E2eHarness.h"

namespace {

using peers::WaitFor;

// When each picture arrived, per PTS handle.
class PictureTimes {
 public:
  static int OnPicture(uint32_t handle, EAS_PictureRecord*, uint32_t, void* user) {
    auto* self = static_cast<PictureTimes*>(user);
    std::lock_guard<std::mutex> guard(self->mutex_);
    self->times_.push_back({handle, qz::TickMs()});
    return 0;
  }
  std::vector<uint64_t> Of(uint32_t handle) {
    std::lock_guard<std::mutex> guard(mutex_);
    std::vector<uint64_t> out;
    for (const auto& t : times_) {
      if (t.first == handle) out.push_back(t.second);
    }
    return out;
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<uint32_t, uint64_t>> times_;
};

// The longest time between two pictures, or from `from` to the first and
// from the last to `to`.
uint64_t LongestGap(const std::vector<uint64_t>& times, uint64_t from, uint64_t to) {
  uint64_t longest = 0;
  uint64_t previous = from;
  for (uint64_t t : times) {
    if (t < from) continue;
    longest = std::max(longest, t - previous);
    previous = t;
  }
  return std::max(longest, to > previous ? to - previous : 0);
}

// The largest value, 0 for none.
uint64_t Longest(const std::vector<uint64_t>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// How long one host call took, in ms.
uint64_t Timed(const std::function<void()>& call) {
  const uint64_t t0 = qz::TickMs();
  call();
  return qz::TickMs() - t0;
}

class NamedServersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test hosts parse their numeric answers through the OS layer.
    qz::NetStart();
    ASSERT_TRUE(pcs.Start());
    ASSERT_TRUE(pts.Start());
    EAS_SetMsgServiceCallBack(&Recorder::OnService, &recorder);
    EAS_SetPictureCallBack(&PictureTimes::OnPicture, &pictures);
  }
  void TearDown() override {
    if (started_) {
      const uint64_t took = Timed([] { EXPECT_EQ(0, EAS_Clean()); });
      std::printf("[ measured ] EAS_Clean took %llu ms\n", static_cast<unsigned long long>(took));
    }
    EAS_SetMsgServiceCallBack(nullptr, nullptr);
    EAS_SetPictureCallBack(nullptr, nullptr);
    pcs.Stop();
    pts.Stop();
    qz::ClearTestHosts();
    qz::NetStop();
  }
  void Start(uint32_t pcsInterval, uint32_t ptsInterval) {
    EAS_InitRecord init;
    std::memset(&init, 0, sizeof init);
    init.pcsReconnectInterval = pcsInterval;
    init.ptsReconnectInterval = ptsInterval;
    std::strncpy(init.logLevel, "9", sizeof init.logLevel - 1);
    ASSERT_EQ(0, EAS_Init(&init));
    started_ = true;
  }
  bool Online(uint32_t kind, uint32_t server) {
    for (const auto& e : recorder.Service()) {
      if (e.kind == kind && e.server == server && e.state == 1) return true;
    }
    return false;
  }
  int OnlineCount(uint32_t kind) { return recorder.CountService(kind, 1); }

  peers::StandInPcs pcs;
  peers::StandInPts pts;
  Recorder recorder;
  PictureTimes pictures;

 private:
  bool started_ = false;
};

}  // namespace

// A name server that reads queries and never answers: each lookup takes
// 3 s and fails. PTS A, at a dotted address, pushes a picture every 5 ms
// for 12 s while PTS B and PCS, named by such names, are looked up again
// at every reconnect (intervals 1 s). A's pictures never pause for 1 s, and
// every host call naming those servers returns at once.
TEST_F(NamedServersTest, ANameServerThatNeverAnswersStallsNeitherPicturesNorHostCalls) {
  const int lookupMs = 3000;
  qz::SetTestHost("pts-b.example", {}, lookupMs);
  qz::SetTestHost("pcs.example", {}, lookupMs);
  Start(1, 1);
  EAS_PtsServerRecord a = PtsRecord(1, pts.Port());
  const int32_t handleA = EAS_AddPTS(&a);
  ASSERT_GT(handleA, 0);
  ASSERT_TRUE(WaitFor([&] { return Online(EAS_SERVER_PTS, static_cast<uint32_t>(handleA)); }));

  const uint64_t runMs = 12000;
  std::atomic<bool> pushing{true};
  std::atomic<int> pushed{0};
  const uint64_t from = qz::TickMs();
  std::thread pusher([&] {
    while (pushing.load()) {
      if (pts.PushPicture({{"devid", "A"}, {"carNum", "ZL-0001"}})) ++pushed;
      qz::SleepMs(5);
    }
  });

  EAS_PtsServerRecord b = PtsRecord(2, pts.Port(), "pts-b.example");
  std::vector<uint64_t> addTimes, deleteTimes, registerTimes;
  addTimes.push_back(Timed([&] { EXPECT_GT(EAS_AddPTS(&b), 0); }));
  registerTimes.push_back(Timed([&] {
    EXPECT_EQ(0, EAS_RegisterPCS("pcs.example", static_cast<uint32_t>(pcs.Port()), 7));
  }));
  // Host calls at odd moments of the lookups: replace, delete and re-add B,
  // name PCS anew.
  int round = 0;
  while (qz::TickMs() - from < runMs - 700) {
    qz::SleepMs(700);
    switch (round++ % 3) {
      case 0: addTimes.push_back(Timed([&] { EXPECT_GT(EAS_AddPTS(&b), 0); })); break;
      case 1: deleteTimes.push_back(Timed([&] { EXPECT_EQ(0, EAS_DeletePTS(2)); })); break;
      default:
        addTimes.push_back(Timed([&] { EXPECT_GT(EAS_AddPTS(&b), 0); }));
        registerTimes.push_back(Timed([&] {
          EXPECT_EQ(0, EAS_RegisterPCS("pcs.example", static_cast<uint32_t>(pcs.Port()), 7));
        }));
        break;
    }
  }
  while (qz::TickMs() - from < runMs) qz::SleepMs(10);
  const uint64_t to = qz::TickMs();
  pushing = false;
  pusher.join();

  // The stall's cause was there all along: both names were looked up again
  // and again, each lookup taking its 3 s.
  EXPECT_GE(qz::TestHostLookupsStarted("pts-b.example"), 2);
  EXPECT_GE(qz::TestHostLookupsStarted("pcs.example"), 2);
  const std::vector<uint64_t> times = pictures.Of(static_cast<uint32_t>(handleA));
  const uint64_t gap = LongestGap(times, from, to);
  const uint64_t addMax = Longest(addTimes);
  const uint64_t deleteMax = Longest(deleteTimes);
  const uint64_t registerMax = Longest(registerTimes);
  EXPECT_FALSE(deleteTimes.empty());
  std::printf("[ measured ] over %llu ms: %zu of %d pictures from A, longest gap %llu ms; "
              "lookups of pts-b.example %d, pcs.example %d\n",
              static_cast<unsigned long long>(to - from), times.size(), pushed.load(),
              static_cast<unsigned long long>(gap), qz::TestHostLookupsStarted("pts-b.example"),
              qz::TestHostLookupsStarted("pcs.example"));
  std::printf("[ measured ] longest EAS_AddPTS %llu ms (%zu calls), EAS_DeletePTS %llu ms (%zu), "
              "EAS_RegisterPCS %llu ms (%zu)\n",
              static_cast<unsigned long long>(addMax), addTimes.size(),
              static_cast<unsigned long long>(deleteMax), deleteTimes.size(),
              static_cast<unsigned long long>(registerMax), registerTimes.size());
  EXPECT_LT(gap, 1000u) << "pictures from A stopped while B was looked up";
  // Aimed at 100 ms; the limit leaves room for slow suites and still
  // catches a call that waits for a lookup (0.8 s and more).
  EXPECT_LT(addMax, 400u);
  EXPECT_LT(deleteMax, 400u);
  EXPECT_LT(registerMax, 400u);
  EXPECT_FALSE(Online(EAS_SERVER_PCS, EAS_PCS_SERVER_ID));
}

// A name with an IPv6 and an IPv4 address, in that order, for servers that
// listen on IPv4 only: the PCS and the PTS come online through the second
// address. A name whose every address refuses never connects, as a dotted
// address that refuses.
TEST_F(NamedServersTest, ANameWhoseFirstAddressRefusesComesOnlineThroughTheNext) {
  qz::SetTestHost("pts-dual", {"::1", "127.0.0.1"});
  qz::SetTestHost("pcs-dual", {"127.0.0.2", "::1", "127.0.0.1"});
  qz::SetTestHost("pts-refusing", {"::1", "127.0.0.2"});
  Start(1, 1);
  const uint64_t t0 = qz::TickMs();
  EAS_PtsServerRecord dual = PtsRecord(1, pts.Port(), "pts-dual");
  const int32_t handle = EAS_AddPTS(&dual);
  ASSERT_GT(handle, 0);
  ASSERT_EQ(0, EAS_RegisterPCS("pcs-dual", static_cast<uint32_t>(pcs.Port()), 7));
  EXPECT_TRUE(WaitFor([&] { return Online(EAS_SERVER_PTS, static_cast<uint32_t>(handle)); }, 8000));
  const uint64_t ptsOnline = qz::TickMs() - t0;
  EXPECT_TRUE(WaitFor([&] { return Online(EAS_SERVER_PCS, EAS_PCS_SERVER_ID); }, 8000));
  const uint64_t pcsOnline = qz::TickMs() - t0;
  std::printf("[ measured ] pts-dual (::1, 127.0.0.1) online after %llu ms, pcs-dual after %llu "
              "ms\n",
              static_cast<unsigned long long>(ptsOnline),
              static_cast<unsigned long long>(pcsOnline));
  EXPECT_LT(ptsOnline, 8000u);

  const int accepted = pts.Accepted();
  EAS_PtsServerRecord refusing = PtsRecord(2, pts.Port(), "pts-refusing");
  const int32_t refusingHandle = EAS_AddPTS(&refusing);
  ASSERT_GT(refusingHandle, 0);
  EXPECT_TRUE(WaitFor([&] { return qz::TestHostLookupsStarted("pts-refusing") >= 2; }));
  EXPECT_FALSE(Online(EAS_SERVER_PTS, static_cast<uint32_t>(refusingHandle)));
  EXPECT_EQ(accepted, pts.Accepted());
}

// Deleting or replacing a server while its name is looked up: the call
// returns at once, the lookup's result is not used (no connection reaches
// the peer from it, no online report names it), and the replacement comes
// online. ASan and TSan watch that nothing of the old connection is
// touched after it went.
TEST_F(NamedServersTest, AServerDeletedOrReplacedWhileItsNameIsLookedUpLeavesNothingBehind) {
  const int lookupMs = 1500;
  qz::SetTestHost("pts-slow", {"127.0.0.1"}, lookupMs);
  qz::SetTestHost("pcs-slow", {"127.0.0.1"}, lookupMs);
  Start(1, 1);
  uint64_t longest = 0;

  // Deleted during its lookup.
  EAS_PtsServerRecord slow = PtsRecord(1, pts.Port(), "pts-slow");
  const int32_t deleted = EAS_AddPTS(&slow);
  ASSERT_GT(deleted, 0);
  ASSERT_TRUE(WaitFor([] { return qz::TestHostLookupsStarted("pts-slow") == 1; }));
  longest = std::max(longest, Timed([] { EXPECT_EQ(0, EAS_DeletePTS(1)); }));
  ASSERT_TRUE(WaitFor([] { return qz::TestHostLookupsEnded("pts-slow") == 1; }));

  // Replaced during its lookup by the same server at a dotted address.
  const int32_t replaced = EAS_AddPTS(&slow);
  ASSERT_GT(replaced, 0);
  ASSERT_TRUE(WaitFor([] { return qz::TestHostLookupsStarted("pts-slow") == 2; }));
  EAS_PtsServerRecord dotted = PtsRecord(1, pts.Port(), "127.0.0.1");
  int32_t replacement = 0;
  longest = std::max(longest, Timed([&] { replacement = EAS_AddPTS(&dotted); }));
  ASSERT_GT(replacement, 0);

  // PCS named anew during its lookup.
  ASSERT_EQ(0, EAS_RegisterPCS("pcs-slow", static_cast<uint32_t>(pcs.Port()), 7));
  ASSERT_TRUE(WaitFor([] { return qz::TestHostLookupsStarted("pcs-slow") == 1; }));
  longest = std::max(longest, Timed([&] {
    EXPECT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
  }));

  EXPECT_TRUE(WaitFor([&] { return Online(EAS_SERVER_PTS, static_cast<uint32_t>(replacement)); }));
  EXPECT_TRUE(WaitFor([&] { return Online(EAS_SERVER_PCS, EAS_PCS_SERVER_ID); }));
  // Every abandoned lookup has returned, and then some: none of them left a
  // connection or a report.
  EXPECT_TRUE(WaitFor([] {
    return qz::TestHostLookupsEnded("pts-slow") == 2 && qz::TestHostLookupsEnded("pcs-slow") == 1;
  }));
  qz::SleepMs(500);
  std::printf("[ measured ] longest EAS_DeletePTS/EAS_AddPTS/EAS_RegisterPCS during a lookup: "
              "%llu ms\n",
              static_cast<unsigned long long>(longest));
  EXPECT_LT(longest, 400u);
  EXPECT_EQ(1, pts.Accepted());
  EXPECT_EQ(1, pcs.Accepted());
  EXPECT_EQ(1, OnlineCount(EAS_SERVER_PTS));
  EXPECT_EQ(1, OnlineCount(EAS_SERVER_PCS));
  EXPECT_FALSE(Online(EAS_SERVER_PTS, static_cast<uint32_t>(deleted)));
  EXPECT_FALSE(Online(EAS_SERVER_PTS, static_cast<uint32_t>(replaced)));
}
