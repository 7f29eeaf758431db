// Host callbacks that call exports: every callback (PCS online and
// offline, PTS online and offline, PTS list, picture) against every export
// a host may call from one, alone and while host threads add and replace
// servers, plus a picture that meets the first login of a server and
// EAS_Clean while pictures stream. Each call must return, and the library
// must go on working and stop; a hang ends the process with the cell's
// name instead of running into the test time-out.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/E2eHarness.h"

namespace {

using peers::WaitFor;

constexpr uint32_t kServerA = 501;
constexpr uint32_t kServerB = 502;
constexpr uint32_t kServerNew = 503;
constexpr uint32_t kServerNobody = 424242;
constexpr uint32_t kOwnId = 7;
constexpr uint64_t kCallLimitMs = 10000;   // one export call from a callback
constexpr int kCallWaitMs = 20000;         // for the armed call to be made and return
constexpr int kCheckWaitMs = 30000;        // for the library to work again afterwards
constexpr int kPhaseLimitSeconds = 60;     // the watchdog's limit for each phase
// A picture sent at accept meets the login in about one round in a hundred
// on an idle machine; a round takes some milliseconds.
constexpr int kFirstLoginRounds = 200;

// Ends the process when a phase of the running test does not finish in
// time: a deadlocked library would otherwise hold the test until ctest
// kills it, with nothing said about where it hung.
class Watchdog {
 public:
  Watchdog(std::string name, int seconds)
      : name_(std::move(name)), limit_(seconds), deadline_(Clock::now() + limit_),
        thread_([this] { Run(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Starts a new phase with a fresh limit.
  void Phase(const std::string& phase) {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      phase_ = phase;
      deadline_ = Clock::now() + limit_;
    }
    changed_.notify_all();
  }

  // Ends the process at once: a hang that the test has seen for itself.
  [[noreturn]] static void Abort(const std::string& name, const std::string& why) {
    std::fprintf(stderr, "\n*** %s: %s\n", name.c_str(), why.c_str());
    std::fflush(stderr);
    std::abort();
  }

 private:
  typedef std::chrono::steady_clock Clock;

  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      const Clock::time_point deadline = deadline_;
      if (changed_.wait_until(lock, deadline, [&] { return done_ || deadline_ != deadline; })) {
        continue;
      }
      Abort(name_, "hang: still in phase \"" + phase_ + "\" after " +
                       std::to_string(limit_.count()) + " s");
    }
  }

  const std::string name_;
  const std::chrono::seconds limit_;
  std::mutex mutex_;  // guards phase_, deadline_, done_
  std::condition_variable changed_;
  std::string phase_ = "set-up";
  Clock::time_point deadline_;
  bool done_ = false;
  std::thread thread_;
};

enum class Callback { kPcsOnline, kPcsOffline, kPtsOnline, kPtsOffline, kPtsList, kPicture };

// What the armed callback does, once: an export call and what it must
// return.
struct ArmedCall {
  std::string what;  // for messages
  std::function<int32_t()> call;
  bool returnsHandle = false;  // EAS_AddPTS: a handle above 0; otherwise 0
  // Made while EAS_Clean may be stopping the library: -1 ("not started")
  // is a right answer too.
  bool duringClean = false;
};

// The callbacks' side of a test: records every callback (through the
// shared Recorder), and makes the armed call from inside the first
// matching one. Only atomics are shared with the test thread while a call
// runs, so no test lock is held across an export on either side.
class Probe {
 public:
  explicit Probe(Recorder* recorder) : recorder_(recorder) {}

  static int OnService(uint32_t server, uint32_t kind, uint32_t state, void* user) {
    auto* p = static_cast<Probe*>(user);
    Recorder::OnService(server, kind, state, p->recorder_);
    Callback which;
    if (kind == EAS_SERVER_PCS) {
      which = state == EAS_STATE_ONLINE ? Callback::kPcsOnline : Callback::kPcsOffline;
    } else {
      which = state == EAS_STATE_ONLINE ? Callback::kPtsOnline : Callback::kPtsOffline;
    }
    p->Fire(which, kind == EAS_SERVER_PTS ? server : 0);
    return 0;
  }
  static int OnUpdate(uint32_t kind, EAS_PtsServerRecord* record, uint32_t count, void* user) {
    auto* p = static_cast<Probe*>(user);
    Recorder::OnUpdate(kind, record, count, p->recorder_);
    p->Fire(Callback::kPtsList, 0);
    return 0;
  }
  static int OnPicture(uint32_t handle, EAS_PictureRecord* record, uint32_t size, void* user) {
    auto* p = static_cast<Probe*>(user);
    Recorder::OnPicture(handle, record, size, p->recorder_);
    p->Fire(Callback::kPicture, handle);
    // The record stays valid until the callback returns, also when the call
    // removed the server it came from (ASan sees a read of a freed one).
    volatile char first = record->carNum[0];
    (void)first;
    return 0;
  }

  void Install() {
    EAS_SetMsgServiceCallBack(&Probe::OnService, this);
    EAS_SetMsgPTSUpdateCallBack(&Probe::OnUpdate, this);
    EAS_SetPictureCallBack(&Probe::OnPicture, this);
  }

  // Arms `call` for the next `which` callback; for the PTS callbacks and
  // the picture only one for `handle` counts, unless it is 0. With
  // `everyTime` the call is made on every matching callback until Disarm.
  void Arm(Callback which, uint32_t handle, ArmedCall call, bool everyTime = false) {
    Disarm();
    call_ = std::move(call);
    handle_.store(handle);
    everyTime_.store(everyTime);
    returned_.store(0);
    badResults_.store(0);
    firstBad_.store(0);
    longestMs_.store(0);
    armed_.store(static_cast<int>(which));
  }
  // After it, no callback reads call_ any more.
  void Disarm() {
    armed_.store(-1);
    WaitFor([this] { return busy_.load() == 0; }, kCallWaitMs);
  }

  int Returned() const { return returned_.load(); }
  bool InCall() const { return inCall_.load(); }
  int BadResults() const { return badResults_.load(); }
  int32_t FirstBadResult() const { return firstBad_.load(); }
  uint64_t LongestMs() const { return longestMs_.load(); }
  const std::string& What() const { return call_.what; }

 private:
  void Fire(Callback which, uint32_t handle) {
    // Counted before armed_ is read, so Disarm sees every callback that
    // may still read call_.
    busy_.fetch_add(1);
    int expected = static_cast<int>(which);
    const uint32_t wanted = handle_.load();
    if (armed_.load() == expected && (wanted == 0 || handle == wanted) &&
        (everyTime_.load() || armed_.compare_exchange_strong(expected, -1))) {
      inCall_.store(true);
      const uint64_t start = peers::NowMs();
      const int32_t result = call_.call();
      const uint64_t took = peers::NowMs() - start;
      const bool stopped = call_.duringClean && result == -1;
      if (!stopped && (call_.returnsHandle ? result <= 0 : result != 0)) {
        if (badResults_.fetch_add(1) == 0) firstBad_.store(result);
      }
      uint64_t longest = longestMs_.load();
      while (took > longest && !longestMs_.compare_exchange_weak(longest, took)) {
      }
      inCall_.store(false);
      returned_.fetch_add(1);
    }
    busy_.fetch_sub(1);
  }

  Recorder* recorder_;
  ArmedCall call_;  // written only while disarmed
  std::atomic<int> armed_{-1};
  std::atomic<uint32_t> handle_{0};
  std::atomic<bool> everyTime_{false};
  std::atomic<int> busy_{0};
  std::atomic<bool> inCall_{false};
  std::atomic<int> returned_{0};
  std::atomic<int> badResults_{0};
  std::atomic<int32_t> firstBad_{0};
  std::atomic<uint64_t> longestMs_{0};
};


std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info->test_suite_name();
  name += ".";
  name += info->name();
  return name;
}

// ServiceTest with the probe's callbacks and a watchdog over every phase,
// teardown (EAS_Clean) included.
class CallbackHarness : public ServiceTest {
 protected:
  void SetUp() override {
    name_ = CurrentTestName();
    watchdog_.reset(new Watchdog(name_, kPhaseLimitSeconds));
    ServiceTest::SetUp();
    if (HasFatalFailure()) return;
    probe.Install();
  }
  void TearDown() override {
    Phase("tear-down (EAS_Clean)");
    probe.Disarm();
    ServiceTest::TearDown();
    watchdog_.reset();
  }

  void Phase(const std::string& phase) {
    phase_ = phase;
    watchdog_->Phase(phase);
  }

  // Waits for the armed call to have been made `calls` times and to have
  // returned each time; a call that never returns is a hang and ends the
  // process. False when the callback never came.
  bool WaitForArmedCall(int calls = 1) {
    if (WaitFor([this, calls] { return probe.Returned() >= calls; }, kCallWaitMs)) return true;
    if (probe.InCall()) {
      Watchdog::Abort(name_, "hang in phase \"" + phase_ + "\": " + probe.What() +
                                 " made inside the callback has not returned after " +
                                 std::to_string(kCallWaitMs / 1000) + " s");
    }
    ADD_FAILURE() << "the armed callback came " << probe.Returned() << " times, not " << calls;
    return false;
  }

  void ExpectArmedCallReturned() {
    EXPECT_LT(probe.LongestMs(), kCallLimitMs) << probe.What() << " took too long";
    EXPECT_EQ(0, probe.BadResults()) << probe.What() << " returned " << probe.FirstBadResult();
  }

  // Online reports for `handle` so far.
  int OnlineReports(uint32_t handle) {
    int n = 0;
    for (const auto& e : recorder.Service()) {
      n += (e.kind == EAS_SERVER_PTS && e.state == EAS_STATE_ONLINE && e.server == handle) ? 1 : 0;
    }
    return n;
  }

  int32_t AddServer(uint32_t serverId, int port) {
    EAS_PtsServerRecord record = PtsRecord(serverId, port);
    return EAS_AddPTS(&record);
  }

  Probe probe{&recorder};
  std::string name_;

 private:
  std::string phase_ = "set-up";
  std::unique_ptr<Watchdog> watchdog_;
};

// ---- the table: callback x call x {alone, racing} --------------------------

enum class Call {
  kAddPtsNew,
  kAddPtsOther,
  kAddPtsOwn,
  kDeletePtsOther,
  kDeletePtsOwn,
  kRegisterPcsSame,
  kRegisterPcsNew,
  kRegisterPcsUnreachable,
  kSendAlarm,
  kForceFlush,
};

struct Cell {
  Callback callback;
  Call call;
  bool racing;
};

const char* CallbackName(Callback c) {
  switch (c) {
    case Callback::kPcsOnline: return "PcsOnlineCallback";
    case Callback::kPcsOffline: return "PcsOfflineCallback";
    case Callback::kPtsOnline: return "PtsOnlineCallback";
    case Callback::kPtsOffline: return "PtsOfflineCallback";
    case Callback::kPtsList: return "PtsListCallback";
    case Callback::kPicture: return "PictureCallback";
  }
  return "?";
}

const char* CallName(Call c) {
  switch (c) {
    case Call::kAddPtsNew: return "AddPtsNew";
    case Call::kAddPtsOther: return "AddPtsOther";
    case Call::kAddPtsOwn: return "AddPtsOwn";
    case Call::kDeletePtsOther: return "DeletePtsOther";
    case Call::kDeletePtsOwn: return "DeletePtsOwn";
    case Call::kRegisterPcsSame: return "RegisterPcsSame";
    case Call::kRegisterPcsNew: return "RegisterPcsNew";
    case Call::kRegisterPcsUnreachable: return "RegisterPcsUnreachable";
    case Call::kSendAlarm: return "SendAlarm";
    case Call::kForceFlush: return "ForceFlush";
  }
  return "?";
}

// Shown by gtest (and so in ctest's names) instead of the bytes.
void PrintTo(const Cell& cell, std::ostream* out) {
  *out << CallbackName(cell.callback) << "_" << CallName(cell.call)
       << (cell.racing ? "_Racing" : "_Alone");
}

std::vector<Cell> AllCells() {
  const Callback callbacks[] = {Callback::kPcsOnline,  Callback::kPcsOffline, Callback::kPtsOnline,
                                Callback::kPtsOffline, Callback::kPtsList,    Callback::kPicture};
  const Call calls[] = {Call::kAddPtsNew,       Call::kAddPtsOther,     Call::kAddPtsOwn,
                        Call::kDeletePtsOther,  Call::kDeletePtsOwn,    Call::kRegisterPcsSame,
                        Call::kRegisterPcsNew,  Call::kRegisterPcsUnreachable,
                        Call::kSendAlarm,       Call::kForceFlush};
  std::vector<Cell> cells;
  for (Callback callback : callbacks) {
    for (Call call : calls) {
      for (bool racing : {false, true}) cells.push_back({callback, call, racing});
    }
  }
  return cells;
}

std::string CellName(const ::testing::TestParamInfo<Cell>& info) {
  return ::testing::PrintToString(info.param);
}

EAS_AlarmRecord Alarm(const std::string& id) {
  EAS_AlarmRecord alarm;
  std::memset(&alarm, 0, sizeof alarm);
  std::strncpy(alarm.alarmId, id.c_str(), sizeof alarm.alarmId - 1);
  alarm.alarmType = 3;
  std::strncpy(alarm.message, "ZL-7777", sizeof alarm.message - 1);
  return alarm;
}

// Two host threads that add servers with fresh ids (keeping at most four
// of them) and replace two servers over and over, until stopped. Their
// servers are at a port where nothing listens: every add and every removal
// goes through the registry and the receiver all the same, without
// hundreds of live connections per cell (which Wine's socket server does
// not survive when many cells run at once).
class HostRace {
 public:
  explicit HostRace(int port) : port_(port) {}
  ~HostRace() { Stop(); }

  void Start() {
    threads_.emplace_back([this] { AddFresh(); });
    threads_.emplace_back([this] { ReplaceRepeated(); });
  }
  int FreshRounds() const { return freshRounds_.load(); }
  int ReplaceRounds() const { return replaceRounds_.load(); }
  void Stop() {
    stop_.store(true);
    for (auto& t : threads_) t.join();
    threads_.clear();
  }

 private:
  void AddFresh() {
    std::deque<uint32_t> mine;
    for (uint32_t id = 20000; !stop_.load(); ++id) {
      EAS_PtsServerRecord record = PtsRecord(id, port_);
      EAS_AddPTS(&record);
      mine.push_back(id);
      if (mine.size() > 4) {
        EAS_DeletePTS(mine.front());
        mine.pop_front();
      }
      freshRounds_.fetch_add(1);
    }
  }
  void ReplaceRepeated() {
    for (uint32_t n = 0; !stop_.load(); ++n) {
      EAS_PtsServerRecord record = PtsRecord(9001 + n % 2, port_);
      EAS_AddPTS(&record);
      replaceRounds_.fetch_add(1);
    }
  }

  const int port_;
  std::atomic<bool> stop_{false};
  std::atomic<int> freshRounds_{0};
  std::atomic<int> replaceRounds_{0};
  std::vector<std::thread> threads_;
};

// `pts` (the fixture's) serves A, ptsB serves B and the new server, pcs2
// is the second PCS.
class CallbackExports : public CallbackHarness, public ::testing::WithParamInterface<Cell> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ptsB.Start());
    ASSERT_TRUE(pcs2.Start());
    CallbackHarness::SetUp();
    if (HasFatalFailure()) return;
    RegisterAndWaitOnline();
    if (HasFatalFailure()) return;
    handleA = AddServer(kServerA, pts.Port());
    handleB = AddServer(kServerB, ptsB.Port());
    ASSERT_GT(handleA, 0);
    ASSERT_GT(handleB, 0);
    ASSERT_TRUE(WaitFor([this] {
      return OnlineReports(static_cast<uint32_t>(handleA)) > 0 &&
             OnlineReports(static_cast<uint32_t>(handleB)) > 0;
    }));
  }
  void TearDown() override {
    CallbackHarness::TearDown();
    pcs2.Stop();
    ptsB.Stop();
  }

  ArmedCall MakeCall(Call call) {
    switch (call) {
      case Call::kAddPtsNew: return AddCall("EAS_AddPTS with a new id", kServerNew, ptsB.Port());
      case Call::kAddPtsOther:
        return AddCall("EAS_AddPTS replacing another server", kServerB, ptsB.Port());
      case Call::kAddPtsOwn:
        return AddCall("EAS_AddPTS replacing the own server", kServerA, pts.Port());
      case Call::kDeletePtsOther:
        return {"EAS_DeletePTS of another server", [] { return EAS_DeletePTS(kServerB); }};
      case Call::kDeletePtsOwn:
        return {"EAS_DeletePTS of the own server", [] { return EAS_DeletePTS(kServerA); }};
      case Call::kRegisterPcsSame: return RegisterCall("EAS_RegisterPCS, same address", pcs.Port());
      case Call::kRegisterPcsNew: return RegisterCall("EAS_RegisterPCS, new address", pcs2.Port());
      case Call::kRegisterPcsUnreachable:
        return RegisterCall("EAS_RegisterPCS, unreachable address", unused.Port());
      case Call::kSendAlarm: {
        EAS_AlarmRecord alarm = Alarm("in-callback");
        return {"EAS_SendAlarm2PCS", [alarm] { return EAS_SendAlarm2PCS(&alarm); }};
      }
      case Call::kForceFlush: return {"EAS_ForceFlush", [] { return EAS_ForceFlush(); }};
    }
    return {};
  }

  static ArmedCall AddCall(const char* what, uint32_t serverId, int port) {
    EAS_PtsServerRecord record = PtsRecord(serverId, port);
    return {what, [record] { return EAS_AddPTS(&record); }, true};
  }
  static ArmedCall RegisterCall(const char* what, int port) {
    const uint32_t p = static_cast<uint32_t>(port);
    return {what, [p] { return EAS_RegisterPCS("127.0.0.1", p, kOwnId); }};
  }

  // Makes the cell's callback come.
  void Trigger(Callback callback) {
    switch (callback) {
      case Callback::kPcsOnline:
        ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), kOwnId));
        break;
      case Callback::kPcsOffline: pcs.CloseConnections(); break;
      case Callback::kPtsOnline:  // A drops, comes back and logs in again
      case Callback::kPtsOffline: pts.CloseConnections(); break;
      case Callback::kPtsList:
        ASSERT_TRUE(pcs.PushPtsList(
            "<PTSLIST><pts id=\"1\" ip=\"127.0.0.1\" serverId=\"77\" port=\"1\" /></PTSLIST>"));
        break;
      case Callback::kPicture:
        ASSERT_TRUE(pts.PushPicture({{"devid", "cell"}, {"carNum", "ZL-0002"}}));
        break;
    }
  }

  // A picture from A reaches the picture callback, with A's handle.
  void ExpectPictureArrives(uint32_t handle) {
    int round = 0;
    const bool arrived = WaitFor(
        [&] {
          const std::string marker = "after-" + std::to_string(++round);
          if (!pts.PushPicture({{"devid", marker}, {"carNum", "ZL-0003"}})) return false;
          return WaitFor([&] {
            for (const auto& e : recorder.Pictures()) {
              if (e.handle == handle && marker == e.record.devid) return true;
            }
            return false;
          }, 1000);
        },
        kCheckWaitMs);
    EXPECT_TRUE(arrived) << "no picture from server A (handle " << handle << ") came through";
  }

  // An alarm reaches the stand-in PCS as "cuDpAlarm".
  void ExpectAlarmArrives() {
    int round = 0;
    const bool arrived = WaitFor(
        [&] {
          const std::string marker = "after-" + std::to_string(++round);
          EAS_AlarmRecord alarm = Alarm(marker);
          if (EAS_SendAlarm2PCS(&alarm) != 0) return false;
          return WaitFor([&] {
            for (const auto& m : pcs.Received("cuDpAlarm")) {
              if (m.Form()["id"] == marker) return true;
            }
            return false;
          }, 1000);
        },
        kCheckWaitMs);
    EXPECT_TRUE(arrived) << "no alarm reached PCS";
  }

  peers::StandInPts ptsB;
  peers::StandInPcs pcs2;
  ReservedLoopbackPort unused;  // for the unreachable PCS and the racing servers
  int32_t handleA = 0;
  int32_t handleB = 0;
};

TEST_P(CallbackExports, CallReturnsAndTheLibraryGoesOn) {
  const Cell cell = GetParam();
  const bool ptsCallback = cell.callback == Callback::kPtsOnline ||
                           cell.callback == Callback::kPtsOffline ||
                           cell.callback == Callback::kPicture;
  probe.Arm(cell.callback, ptsCallback ? static_cast<uint32_t>(handleA) : 0, MakeCall(cell.call));

  ASSERT_GT(unused.Port(), 0);
  HostRace race(unused.Port());
  if (cell.racing) {
    Phase("racing host threads start");
    race.Start();
    ASSERT_TRUE(WaitFor([&race] { return race.FreshRounds() >= 2 && race.ReplaceRounds() >= 2; }));
  }
  Phase("trigger and the call from the callback");
  Trigger(cell.callback);
  const bool called = !HasFatalFailure() && WaitForArmedCall();
  Phase("racing host threads stop");
  race.Stop();
  if (!called) return;
  ExpectArmedCallReturned();

  Phase("the library still works");
  uint32_t handle = static_cast<uint32_t>(handleA);
  if (cell.call == Call::kAddPtsOwn || cell.call == Call::kDeletePtsOwn) {
    const int32_t added = AddServer(kServerA, pts.Port());
    ASSERT_GT(added, 0);
    handle = static_cast<uint32_t>(added);
    ASSERT_TRUE(WaitFor([this, handle] { return OnlineReports(handle) > 0; }, kCheckWaitMs));
  }
  if (cell.call == Call::kRegisterPcsNew || cell.call == Call::kRegisterPcsUnreachable) {
    ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), kOwnId));
  }
  ExpectPictureArrives(handle);
  ExpectAlarmArrives();
}

INSTANTIATE_TEST_SUITE_P(Cells, CallbackExports, ::testing::ValuesIn(AllCells()), CellName);

// ---- a picture at the first login of a server ------------------------------

enum class FirstLoginCall { kDeletePtsNobody, kAddPtsNew };

void PrintTo(FirstLoginCall call, std::ostream* out) {
  *out << (call == FirstLoginCall::kDeletePtsNobody ? "DeletePtsNobody" : "AddPtsNew");
}

std::string FirstLoginName(const ::testing::TestParamInfo<FirstLoginCall>& info) {
  return ::testing::PrintToString(info.param);
}

class FirstLoginPicture : public CallbackHarness,
                          public ::testing::WithParamInterface<FirstLoginCall> {};

// The server sends a picture as the connection opens, so the receiver
// delivers it while the worker's first tick is still logging in; the
// picture callback calls an export. Rounds make the meeting likely.
TEST_P(FirstLoginPicture, CallReturnsEveryRound) {
  peers::StandInPts eager;
  eager.pictureOnAccept = true;
  ASSERT_TRUE(eager.Start());
  for (int round = 0; round < kFirstLoginRounds; ++round) {
    const uint32_t serverId = 700 + static_cast<uint32_t>(round);
    const uint32_t addedId = 800 + static_cast<uint32_t>(round);
    Phase("round " + std::to_string(round + 1));
    if (GetParam() == FirstLoginCall::kDeletePtsNobody) {
      probe.Arm(Callback::kPicture, 0, {"EAS_DeletePTS of an id no server has",
                                        [] { return EAS_DeletePTS(kServerNobody); }});
    } else {
      EAS_PtsServerRecord record = PtsRecord(addedId, pts.Port());
      probe.Arm(Callback::kPicture, 0,
                {"EAS_AddPTS with a new id", [record] { return EAS_AddPTS(&record); }, true});
    }
    ASSERT_GT(AddServer(serverId, eager.Port()), 0);
    if (!WaitForArmedCall()) return;
    ExpectArmedCallReturned();
    EXPECT_EQ(0, EAS_DeletePTS(serverId));
    EXPECT_EQ(0, EAS_DeletePTS(addedId));
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, FirstLoginPicture,
                         ::testing::Values(FirstLoginCall::kDeletePtsNobody,
                                           FirstLoginCall::kAddPtsNew),
                         FirstLoginName);

// ---- EAS_Clean while pictures stream ----------------------------------------

// Pushes pictures to the newest connection of a stand-in PTS, keeping up
// to a window of them ahead of what the probe saw handled, so that the
// receiver is nearly always inside a picture callback; until stopped.
class PictureStream {
 public:
  PictureStream(peers::StandInPts* pts, const Probe* probe)
      : pts_(pts), probe_(probe), thread_([this] { Run(); }) {}
  ~PictureStream() {
    stop_.store(true);
    thread_.join();
  }

 private:
  static constexpr int kWindow = 1000;

  void Run() {
    int pushed = 0;
    while (!stop_.load()) {
      // Pictures lost with a closing connection never come back: after a
      // short wait the window moves on regardless.
      WaitFor([&] { return stop_.load() || pushed - probe_->Returned() < kWindow; }, 200);
      if (pts_->PushPicture({{"devid", "stream"}, {"carNum", "ZL-0004"}})) {
        ++pushed;
      } else {
        WaitFor([&] { return stop_.load(); }, 20);
      }
    }
  }

  peers::StandInPts* pts_;
  const Probe* probe_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

typedef CallbackHarness CleanWhilePicturesStream;

TEST_F(CleanWhilePicturesStream, CleanReturnsEveryRound) {
  for (int round = 0; round < 5; ++round) {
    Phase("round " + std::to_string(round + 1) + ": start and add");
    if (round > 0) StartLibrary();
    probe.Arm(Callback::kPicture, 0,
              {"EAS_DeletePTS of an id no server has", [] { return EAS_DeletePTS(kServerNobody); },
               false, true},
              true);
    const int32_t handle = AddServer(kServerA, pts.Port());
    ASSERT_GT(handle, 0);
    {
      PictureStream stream(&pts, &probe);
      Phase("round " + std::to_string(round + 1) + ": pictures stream");
      if (!WaitForArmedCall(100)) return;
      Phase("round " + std::to_string(round + 1) + ": EAS_Clean while pictures stream");
      const uint64_t start = peers::NowMs();
      EXPECT_EQ(0, EAS_Clean());
      EXPECT_LT(peers::NowMs() - start, kCallLimitMs) << "EAS_Clean in round " << round + 1;
    }
    probe.Disarm();
    ExpectArmedCallReturned();
  }
}

}  // namespace
