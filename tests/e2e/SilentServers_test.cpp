// Servers that go quiet with their connections up, as a hung server, a
// router that lost its state or a machine without power do: no FIN and no
// reset ever arrive. The library takes such a connection as lost once the
// server has sent nothing for its window (three heartbeat periods, at least
// 10 s, after the answer; 30 s while the register or login waits for its
// answer), reports it offline once and connects again. Servers that answer
// late, push pictures without answering heartbeats, asked for no
// keep-alive, or trickle a long message are never cut. Cuts racing the
// host's calls and the server's own close report each connection lost at
// most once and leave nothing behind.
//
// Through the exports, in a program linked with the library's objects: the
// scenarios that would otherwise take minutes shorten the floor and the
// answer wait through the library's test seam (the rule stays the same).
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "messaging/CMessageLayer.h"
#include "sdk/HeartbeatPeriod.h"
#include "tests/e2e/E2eHarness.h"
#include "tests/logging/LogCapture.h"

namespace {

using peers::NowMs;
using peers::WaitFor;

// Service events of one kind and server, in order.
std::vector<ServiceEvent> EventsOf(Recorder& recorder, uint32_t kind, uint32_t server) {
  std::vector<ServiceEvent> out;
  for (const ServiceEvent& e : recorder.Service()) {
    if (e.kind == kind && e.server == server) out.push_back(e);
  }
  return out;
}

// The time of the n-th (0-based) event of kind/state, or 0.
uint64_t TimeOf(Recorder& recorder, uint32_t kind, uint32_t state, int n) {
  for (const ServiceEvent& e : recorder.Service()) {
    if (e.kind == kind && e.state == state && n-- == 0) return e.ms;
  }
  return 0;
}

class SilentServers : public ServiceTest {
 protected:
  void SetUp() override {
    log.reset(new LogCapture);
    ServiceTest::SetUp();
  }
  void TearDown() override {
    ServiceTest::TearDown();
    log.reset();
    SetSilenceRulesForTest(0, 0);
  }
  std::unique_ptr<LogCapture> log;
};

enum class Quiet { kStillReading, kNoLongerReading };

class QuietAfterTheAnswer : public SilentServers, public ::testing::WithParamInterface<Quiet> {
 protected:
  // Waits for the one offline report of `kind` after its online one and
  // checks that it came after the window the real rules give, and the line
  // naming the server `role` at `port`.
  void ExpectOneCutAfterTheWindow(uint32_t kind, const char* role, int port) {
    const uint64_t online = TimeOf(recorder, kind, EAS_STATE_ONLINE, 0);
    ASSERT_TRUE(WaitFor([&] { return recorder.CountService(kind, 0) == 1; }, 30000));
    const uint64_t offline = TimeOf(recorder, kind, EAS_STATE_OFFLINE, 0);
    std::printf("%s quiet after its answer: offline %.1f s after the answer\n", role,
                static_cast<double>(offline - online) / 1000.0);
    EXPECT_GE(offline - online, static_cast<uint64_t>(kSilenceFloorMs) - 100);
    EXPECT_LE(offline - online, 15000u);
    EXPECT_EQ(1u, log->CountHolding({std::string(role) + "[127.0.0.1:" + std::to_string(port) +
                                         "] sent nothing for ",
                                     "the connection is taken as lost"}));
  }
};

// A PTS with heartbeat 3 (an "easHeartbeat" every 2 s) that answers its
// login and then nothing: offline within 15 s of its login answer, once,
// then a new connection and login once it answers again.
TEST_P(QuietAfterTheAnswer, APtsIsTakenOfflineOnceAndComesBackOnANewConnection) {
  pts.heartbeat = 3;
  if (GetParam() == Quiet::kStillReading) {
    pts.answerHeartbeats = false;
  } else {
    pts.stopReadingAfterLogin = true;
  }
  const int32_t handle = AddPtsAndWaitOnline(5);
  ASSERT_NO_FATAL_FAILURE(ExpectOneCutAfterTheWindow(EAS_SERVER_PTS, "PTS", pts.Port()));
  EXPECT_EQ(1u, log->CountHolding({"PTS OFFLINE!!!!! ip[127.0.0.1]!!!"}));

  pts.stopReadingAfterLogin = false;
  pts.answerHeartbeats = true;
  pts.ResumeReading();
  ASSERT_TRUE(WaitFor([&] { return recorder.CountService(EAS_SERVER_PTS, 1) == 2; }, 15000));
  EXPECT_EQ(2, pts.Accepted());
  EXPECT_EQ(2u, pts.Count("funLoginPts"));
  EXPECT_EQ(1, recorder.CountService(EAS_SERVER_PTS, 0));
  for (const ServiceEvent& e : EventsOf(recorder, EAS_SERVER_PTS, static_cast<uint32_t>(handle))) {
    EXPECT_EQ(static_cast<uint32_t>(handle), e.server);
  }
}

// The same for PCS (expires 3) after its register answer, with an alarm sent
// while it is quiet: it reaches a PCS that still reads, and one sent once
// PCS is back arrives on the new connection.
TEST_P(QuietAfterTheAnswer, APcsIsTakenOfflineOnceAndComesBackOnANewConnection) {
  pcs.expires = 3;
  if (GetParam() == Quiet::kStillReading) {
    pcs.answerHeartbeats = false;
  } else {
    pcs.stopReadingAfterRegister = true;
  }
  RegisterAndWaitOnline();
  EAS_AlarmRecord alarm;
  std::memset(&alarm, 0, sizeof alarm);
  std::strcpy(alarm.message, "ZL-QUIET");
  ASSERT_EQ(0, EAS_SendAlarm2PCS(&alarm));
  ASSERT_NO_FATAL_FAILURE(ExpectOneCutAfterTheWindow(EAS_SERVER_PCS, "PCS", pcs.Port()));
  if (GetParam() == Quiet::kStillReading) {
    EXPECT_EQ(1u, pcs.Count("cuDpAlarm"));
  }

  pcs.stopReadingAfterRegister = false;
  pcs.answerHeartbeats = true;
  pcs.ResumeReading();
  ASSERT_TRUE(WaitFor([&] { return recorder.CountService(EAS_SERVER_PCS, 1) == 2; }, 15000));
  EXPECT_EQ(2, pcs.Accepted());
  EXPECT_EQ(2u, pcs.Count("register"));
  const size_t before = pcs.Count("cuDpAlarm");
  std::strcpy(alarm.message, "ZL-BACK");
  ASSERT_EQ(0, EAS_SendAlarm2PCS(&alarm));
  ASSERT_TRUE(WaitFor([&] { return pcs.Count("cuDpAlarm") == before + 1; }));
  EXPECT_EQ("ZL-BACK", pcs.Received("cuDpAlarm").back().Form()["message"]);
  EXPECT_EQ(1, recorder.CountService(EAS_SERVER_PCS, 0));
}

INSTANTIATE_TEST_SUITE_P(Servers, QuietAfterTheAnswer,
                         ::testing::Values(Quiet::kStillReading, Quiet::kNoLongerReading),
                         [](const ::testing::TestParamInfo<Quiet>& info) {
                           return info.param == Quiet::kStillReading ? "StillReading"
                                                                     : "NoLongerReading";
                         });

// A PCS and a PTS that take the connection and never answer the register
// or login: the connection is given up after 30 s and a new one made, whose
// request is answered.
TEST_F(SilentServers, ARegisterOrLoginNeverAnsweredGetsANewConnection) {
  pcs.answerRegisters = false;
  pts.answerLogins = false;
  const uint64_t start = NowMs();
  ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
  EAS_PtsServerRecord record = PtsRecord(5, pts.Port());
  ASSERT_GT(EAS_AddPTS(&record), 0);
  ASSERT_TRUE(WaitFor([&] { return pcs.Count("register") == 1 && pts.Count("funLoginPts") == 1; }));
  // The second connection's request is answered.
  pcs.answerRegisters = true;
  pts.answerLogins = true;
  ASSERT_TRUE(WaitFor([&] { return pcs.Accepted() == 2 && pts.Accepted() == 2; }, 60000));
  const uint64_t renewed = NowMs() - start;
  std::printf("unanswered register and login: new connections %.1f s after the first\n",
              static_cast<double>(renewed) / 1000.0);
  EXPECT_GE(renewed, static_cast<uint64_t>(kAnswerWaitMs) - 100);
  EXPECT_LE(renewed, 45000u);
  EXPECT_EQ(1, pcs.ClosedByLibrary());
  EXPECT_EQ(1, pts.ClosedByLibrary());
  ASSERT_TRUE(WaitFor([&] {
    return recorder.CountService(EAS_SERVER_PCS, 1) == 1 && recorder.CountService(EAS_SERVER_PTS, 1) == 1;
  }));
  EXPECT_EQ(2u, pcs.Count("register"));
  EXPECT_EQ(2u, pts.Count("funLoginPts"));
  EXPECT_EQ(2u, log->CountHolding({"sent nothing for ", "the connection is taken as lost"}));
}

// Every heartbeat answered 1.5 s late (PTS heartbeat 3, PCS expires 3: one
// every 2 s), for 30 s: no offline, one connection each.
TEST_F(SilentServers, HeartbeatsAnsweredLateKeepOneConnection) {
  pcs.expires = 3;
  pts.heartbeat = 3;
  pcs.heartbeatAnswerDelayMs = 1500;
  pts.heartbeatAnswerDelayMs = 1500;
  RegisterAndWaitOnline();
  AddPtsAndWaitOnline(5);
  qz::SleepMs(30000);
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PCS, 0));
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PTS, 0));
  EXPECT_EQ(1, pcs.Accepted());
  EXPECT_EQ(1, pts.Accepted());
  EXPECT_GE(pcs.Count("heartbeat"), 12u);
  EXPECT_GE(pts.Count("easHeartbeat"), 12u);
}

// The controls below run with a floor of 1 s and an answer wait of 2 s, so
// that heartbeat 1 (every 666 ms) gives a window of 2 s; each stays online
// on one connection for more than three windows.
class QuietFleet;

class SilentServersShortWindow : public SilentServers {
 protected:
  void SetUp() override {
    SetSilenceRulesForTest(1000, 2000);
    SilentServers::SetUp();
  }
  // Adds every server of `fleet` and waits until each new handle is
  // online; notes the handles in *serverOf (handle to index).
  std::vector<int32_t> AddFleetAndWaitOnline(QuietFleet& fleet, std::map<uint32_t, int>* serverOf);

  static constexpr int kThreeWindowsMs = 7000;
};

// A PTS that pushes a picture every 700 ms and answers no heartbeat.
TEST_F(SilentServersShortWindow, PicturesAloneKeepAPtsOnline) {
  pts.heartbeat = 1;
  pts.answerHeartbeats = false;
  AddPtsAndWaitOnline(5);
  const uint64_t end = NowMs() + kThreeWindowsMs;
  int pushed = 0;
  while (NowMs() < end) {
    ASSERT_TRUE(pts.PushPicture({{"devid", "beat"}, {"carNum", std::to_string(++pushed)}}));
    qz::SleepMs(700);
  }
  ASSERT_TRUE(WaitFor([&] { return recorder.Pictures().size() == static_cast<size_t>(pushed); }));
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PTS, 0));
  EXPECT_EQ(1, pts.Accepted());
}

// A keep-alive time of 0 asks for no keep-alive: servers that then answer
// nothing stay online.
TEST_F(SilentServersShortWindow, AKeepAliveOfZeroSetsNoWindow) {
  pcs.expires = 0;
  pcs.answerHeartbeats = false;
  pts.heartbeat = 0;
  pts.answerHeartbeats = false;
  RegisterAndWaitOnline();
  AddPtsAndWaitOnline(5);
  qz::SleepMs(kThreeWindowsMs);
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PCS, 0));
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PTS, 0));
  EXPECT_EQ(1, pcs.Accepted());
  EXPECT_EQ(1, pts.Accepted());
}

// A long picture notification that arrives a few bytes at a time over
// three windows, with no heartbeat answered: every byte counts as life.
TEST_F(SilentServersShortWindow, ALongMessageTrickledAcrossTheWindowKeepsAPtsOnline) {
  pts.heartbeat = 1;
  pts.answerHeartbeats = false;
  AddPtsAndWaitOnline(5);
  const std::string text = peers::BuildRequest(
      "funNotifyPtsPictureInfo", 900, "devid=trickled&carNum=ZL-SLOW&optNote=" + std::string(300, 'n'));
  const size_t piece = text.size() / 28 + 1;
  for (size_t at = 0; at < text.size(); at += piece) {
    ASSERT_TRUE(pts.Send(text.substr(at, piece)));
    qz::SleepMs(kThreeWindowsMs / 28);
  }
  ASSERT_TRUE(WaitFor([&] { return recorder.Pictures().size() == 1; }));
  EXPECT_STREQ("trickled", recorder.Pictures()[0].record.devid);
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PTS, 0));
  EXPECT_EQ(1, pts.Accepted());
}

// Several quiet PTS servers, each its own stand-in, for the races.
class QuietFleet {
 public:
  explicit QuietFleet(int count) {
    for (int i = 0; i < count; ++i) {
      servers_.emplace_back(new peers::StandInPts);
      servers_.back()->heartbeat = 1;  // a window of 2 s in these scenarios
      servers_.back()->answerHeartbeats = false;
    }
  }
  bool Start() {
    for (auto& s : servers_) {
      if (!s->Start()) return false;
    }
    return true;
  }
  int Size() const { return static_cast<int>(servers_.size()); }
  peers::StandInPts& operator[](int i) { return *servers_[static_cast<size_t>(i)]; }
  EAS_PtsServerRecord Record(int i) {
    return PtsRecord(static_cast<uint32_t>(100 + i), servers_[static_cast<size_t>(i)]->Port());
  }

 private:
  std::vector<std::unique_ptr<peers::StandInPts>> servers_;
};

std::vector<int32_t> SilentServersShortWindow::AddFleetAndWaitOnline(
    QuietFleet& fleet, std::map<uint32_t, int>* serverOf) {
  std::vector<int32_t> handles;
  for (int i = 0; i < fleet.Size(); ++i) {
    EAS_PtsServerRecord record = fleet.Record(i);
    handles.push_back(EAS_AddPTS(&record));
    EXPECT_GT(handles.back(), 0);
    (*serverOf)[static_cast<uint32_t>(handles.back())] = i;
  }
  EXPECT_TRUE(WaitFor([&] {
    int online = 0;
    for (int32_t h : handles) {
      for (const ServiceEvent& e : EventsOf(recorder, EAS_SERVER_PTS, static_cast<uint32_t>(h))) {
        online += e.state == EAS_STATE_ONLINE ? 1 : 0;
      }
    }
    return online >= fleet.Size();
  }));
  return handles;
}

// What a host thread did to a handle, and when it returned.
struct HostStep {
  uint32_t handle;
  uint64_t returnedMs;
};

// Each connection is reported lost once at most: no server gets more
// offline reports, over all the handles it had (`serverOf`: handle to
// index in `fleet`), than the connections it accepted.
void ExpectAtMostOneOfflinePerConnection(Recorder& recorder, QuietFleet& fleet,
                                         const std::map<uint32_t, int>& serverOf) {
  std::vector<int> offline(static_cast<size_t>(fleet.Size()), 0);
  for (const ServiceEvent& e : recorder.Service()) {
    if (e.kind != EAS_SERVER_PTS || e.state != EAS_STATE_OFFLINE) continue;
    auto it = serverOf.find(e.server);
    ASSERT_NE(serverOf.end(), it) << "a report for handle " << e.server << " never given out";
    ++offline[static_cast<size_t>(it->second)];
  }
  for (int i = 0; i < fleet.Size(); ++i) {
    EXPECT_LE(offline[static_cast<size_t>(i)], fleet[i].Accepted()) << "server " << i;
  }
}

// Cuts falling together with EAS_DeletePTS and EAS_AddPTS of the same
// server from a host thread: each connection is reported lost at most once,
// nothing is reported for a handle once its deletion or replacement has
// returned, and nothing is left behind.
TEST_F(SilentServersShortWindow, CutsRacingDeletesAndReplacementsFromAHostThread) {
  QuietFleet fleet(10);
  ASSERT_TRUE(fleet.Start());
  std::vector<HostStep> removed;
  std::map<uint32_t, int> serverOf;
  for (int round = 0; round < 2; ++round) {
    const std::vector<int32_t> handles = AddFleetAndWaitOnline(fleet, &serverOf);
    if (HasFatalFailure()) return;
    // The cuts come at a check 2 to 3 s after each login; the host calls are
    // spread over that span.
    const uint64_t start = NowMs();
    for (int i = 0; i < fleet.Size(); ++i) {
      const uint64_t at = start + 1800 + static_cast<uint64_t>(i) * 150;
      while (NowMs() < at) qz::SleepMs(1);
      if (i % 2 == 0) {
        EXPECT_EQ(0, EAS_DeletePTS(static_cast<uint32_t>(100 + i)));
      } else {
        EAS_PtsServerRecord record = fleet.Record(i);
        const int32_t fresh = EAS_AddPTS(&record);
        EXPECT_GT(fresh, 0);
        serverOf[static_cast<uint32_t>(fresh)] = i;
      }
      removed.push_back({static_cast<uint32_t>(handles[static_cast<size_t>(i)]), NowMs()});
    }
    qz::SleepMs(3000);
    for (int i = 0; i < fleet.Size(); ++i) EAS_DeletePTS(static_cast<uint32_t>(100 + i));
  }
  ExpectAtMostOneOfflinePerConnection(recorder, fleet, serverOf);
  for (const HostStep& step : removed) {
    for (const ServiceEvent& e : EventsOf(recorder, EAS_SERVER_PTS, step.handle)) {
      EXPECT_LE(e.ms, step.returnedMs) << "a report for handle " << step.handle
                                       << " after its removal returned";
    }
  }
}

// The same from inside the offline callback of the cut: the host replaces
// or removes the server it is told about. The old handle gets its one
// offline report; a replacement comes online.
TEST_F(SilentServersShortWindow, TheOfflineCallbackOfACutReplacesOrRemovesItsServer) {
  QuietFleet fleet(6);
  ASSERT_TRUE(fleet.Start());
  struct Host {
    QuietFleet* fleet;
    Recorder* recorder;
    std::mutex mutex;
    std::map<uint32_t, int> serverOf;  // handle -> index in the fleet
    std::vector<uint32_t> replacements;
  } host;
  host.fleet = &fleet;
  host.recorder = &recorder;
  auto onService = [](uint32_t server, uint32_t kind, uint32_t state, void* user) -> int {
    auto* h = static_cast<Host*>(user);
    Recorder::OnService(server, kind, state, h->recorder);
    if (kind != EAS_SERVER_PTS || state != EAS_STATE_OFFLINE) return 0;
    int index;
    {
      std::lock_guard<std::mutex> guard(h->mutex);
      auto it = h->serverOf.find(server);
      if (it == h->serverOf.end()) return 0;
      index = it->second;
      h->serverOf.erase(it);
    }
    // Time enough for several passes of the reconnect: none may begin
    // before the host has done with the loss.
    qz::SleepMs(300);
    if (index % 2 == 0) {
      EAS_DeletePTS(static_cast<uint32_t>(100 + index));
    } else {
      // Its replacement answers: it stays.
      (*h->fleet)[index].answerHeartbeats = true;
      EAS_PtsServerRecord record = h->fleet->Record(index);
      const int32_t fresh = EAS_AddPTS(&record);
      std::lock_guard<std::mutex> guard(h->mutex);
      h->replacements.push_back(static_cast<uint32_t>(fresh));
    }
    return 0;
  };
  EAS_SetMsgServiceCallBack(onService, &host);
  for (int i = 0; i < fleet.Size(); ++i) {
    EAS_PtsServerRecord record = fleet.Record(i);
    const int32_t handle = EAS_AddPTS(&record);
    std::lock_guard<std::mutex> guard(host.mutex);
    host.serverOf[static_cast<uint32_t>(handle)] = i;
  }
  ASSERT_TRUE(WaitFor([&] {
    std::lock_guard<std::mutex> guard(host.mutex);
    return host.serverOf.empty() && host.replacements.size() == static_cast<size_t>(fleet.Size() / 2);
  }, 20000));
  std::vector<uint32_t> replacements;
  {
    std::lock_guard<std::mutex> guard(host.mutex);
    replacements = host.replacements;
  }
  ASSERT_TRUE(WaitFor([&] {
    for (uint32_t h : replacements) {
      if (EventsOf(recorder, EAS_SERVER_PTS, h).empty()) return false;
    }
    return true;
  }));
  qz::SleepMs(3000);
  EAS_SetMsgServiceCallBack(&Recorder::OnService, &recorder);
  for (uint32_t h : replacements) {
    const auto events = EventsOf(recorder, EAS_SERVER_PTS, h);
    ASSERT_EQ(1u, events.size()) << "replacement " << h << " answers and stays online";
    EXPECT_EQ(EAS_STATE_ONLINE, events[0].state);
  }
  EXPECT_EQ(fleet.Size(), recorder.CountService(EAS_SERVER_PTS, 0));
  for (int i = 0; i < fleet.Size(); i += 2) {
    EXPECT_EQ(1, fleet[i].Accepted()) << "removed server " << i << " is not connected again";
  }
}

// A PCS cut for its silence whose offline callback names another PCS: the
// new one comes online, the old connection reports nothing more.
TEST_F(SilentServersShortWindow, TheOfflineCallbackOfAPcsCutNamesAnotherPcs) {
  peers::StandInPcs next;
  ASSERT_TRUE(next.Start());
  pcs.expires = 1;
  pcs.answerHeartbeats = false;
  struct Host {
    Recorder* recorder;
    int nextPort;
    std::atomic<int> renamed{0};
  } host{&recorder, next.Port()};
  auto onService = [](uint32_t server, uint32_t kind, uint32_t state, void* user) -> int {
    auto* h = static_cast<Host*>(user);
    Recorder::OnService(server, kind, state, h->recorder);
    if (kind == EAS_SERVER_PCS && state == EAS_STATE_OFFLINE && h->renamed.fetch_add(1) == 0) {
      // Several passes of the reconnect go by meanwhile.
      qz::SleepMs(300);
      EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(h->nextPort), 7);
    }
    return 0;
  };
  EAS_SetMsgServiceCallBack(onService, &host);
  RegisterAndWaitOnline();
  ASSERT_TRUE(WaitFor([&] { return recorder.CountService(EAS_SERVER_PCS, 1) == 2; }, 15000));
  EXPECT_EQ(1, next.Accepted());
  qz::SleepMs(3000);
  EAS_SetMsgServiceCallBack(&Recorder::OnService, &recorder);
  EXPECT_EQ(1, recorder.CountService(EAS_SERVER_PCS, 0));
  EXPECT_EQ(1, pcs.Accepted()) << "the old PCS is not connected again";
  EXPECT_EQ(1, pcs.ClosedByLibrary());
}

// Cuts falling together with the servers' own closes: one offline report
// per connection, whichever the library saw first.
TEST_F(SilentServersShortWindow, CutsRacingTheServersOwnCloseReportOnce) {
  QuietFleet fleet(10);
  ASSERT_TRUE(fleet.Start());
  std::map<uint32_t, int> serverOf;
  AddFleetAndWaitOnline(fleet, &serverOf);
  const uint64_t start = NowMs();
  for (int i = 0; i < fleet.Size(); ++i) {
    const uint64_t at = start + 1800 + static_cast<uint64_t>(i) * 120;
    while (NowMs() < at) qz::SleepMs(1);
    fleet[i].CloseConnections();
  }
  ASSERT_TRUE(WaitFor([&] { return recorder.CountService(EAS_SERVER_PTS, 0) >= fleet.Size(); }));
  qz::SleepMs(1500);
  for (int i = 0; i < fleet.Size(); ++i) EAS_DeletePTS(static_cast<uint32_t>(100 + i));
  ExpectAtMostOneOfflinePerConnection(recorder, fleet, serverOf);
}

// EAS_Clean while the cuts fall: it returns, nothing is reported after it,
// and nothing is left behind (the fixture checks the messages).
TEST_F(SilentServersShortWindow, CleanWhileCutsFall) {
  QuietFleet fleet(10);
  ASSERT_TRUE(fleet.Start());
  std::map<uint32_t, int> serverOf;
  AddFleetAndWaitOnline(fleet, &serverOf);
  // Into the span where the first cuts come.
  qz::SleepMs(2000);
  ASSERT_EQ(0, EAS_Clean());
  const size_t reported = recorder.Service().size();
  qz::SleepMs(1500);
  EXPECT_EQ(reported, recorder.Service().size()) << "a report after EAS_Clean returned";
  ExpectAtMostOneOfflinePerConnection(recorder, fleet, serverOf);
}

}  // namespace
