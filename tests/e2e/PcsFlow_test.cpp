// The PCS side through the exports: registration, heartbeat, PTS lists,
// alarms, and the connection coming and going.
#include <cstdio>
#include <string>

#include "tests/e2e/E2eHarness.h"

namespace {

using peers::WaitFor;

TEST_F(ServiceTest, RegisterRequestAndAcceptanceReportPcsOnline) {
  RegisterAndWaitOnline();
  auto registers = pcs.Received("register");
  ASSERT_EQ(1u, registers.size());
  const peers::WireMessage& m = registers[0];
  EXPECT_EQ("POST http://:0/register HTTP/1.1", m.startLine);
  EXPECT_EQ("type=14&id=7&capability=0&session=0&path=&sn=&", m.body);
  EXPECT_EQ("application/octet-stream", m.Header("Content-Type"));
  EXPECT_EQ(std::to_string(m.body.size()), m.Header("Content-Length"));
  EXPECT_EQ("UnKnown", m.unit);
  EXPECT_EQ(0u, m.session);
  EXPECT_EQ(0u, m.id);
  EXPECT_GT(m.sequence, 0u);
  auto events = recorder.Service();
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(0xFFFFFFFFu, events[0].server);
  EXPECT_EQ(EAS_SERVER_PCS, events[0].kind);
  EXPECT_EQ(EAS_STATE_ONLINE, events[0].state);
}

TEST_F(ServiceTest, HeartbeatEveryTwoThirdsOfTheExpiryWithItsFixedBody) {
  pcs.expires = 3;  // 2000 ms
  RegisterAndWaitOnline();
  uint64_t online = peers::NowMs();
  ASSERT_TRUE(WaitFor([this] { return pcs.Count("heartbeat") >= 2; }, 10000));
  auto beats = pcs.Received("heartbeat");
  EXPECT_EQ("expires=0&capability=0&session=0&count=0", beats[0].body);
  EXPECT_GE(beats[0].receivedMs - online, 1500u);
  EXPECT_GE(beats[1].receivedMs - beats[0].receivedMs, 1500u);
  EXPECT_GT(beats[1].sequence, beats[0].sequence);
  EXPECT_EQ(1, recorder.CountService(EAS_SERVER_PCS, 1));
}

TEST_F(ServiceTest, RepeatedAcceptanceRestartsTheHeartbeatInsteadOfAddingOne) {
  pcs.expires = 3;
  RegisterAndWaitOnline();
  for (int i = 0; i < 3; ++i) {
    pcs.Send(peers::BuildResponse(200, "register", 1,
                                  peers::XmlBody({{"expires", "3"}, {"time", "1"}})));
  }
  ASSERT_TRUE(WaitFor([this] { return recorder.CountService(EAS_SERVER_PCS, 1) == 4; }));
  size_t before = pcs.Count("heartbeat");
  std::this_thread::sleep_for(std::chrono::milliseconds(4500));
  // One timer gives two beats in 4.5 s; four leaked timers would give eight.
  EXPECT_LE(pcs.Count("heartbeat") - before, 3u);
}

TEST_F(ServiceTest, ZeroExpiryIsClampedAndCannotFloodThePeer) {
  pcs.expires = 0;
  RegisterAndWaitOnline();
  std::this_thread::sleep_for(std::chrono::milliseconds(1600));
  size_t beats = pcs.Count("heartbeat");
  EXPECT_GE(beats, 1u);
  EXPECT_LE(beats, 4u);  // at most one every 500 ms
}

TEST_F(ServiceTest, RefusedRegistrationReportsNothing) {
  pcs.registerStatus = 403;
  ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
  ASSERT_TRUE(WaitFor([this] { return pcs.Count("register") >= 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(recorder.Service().empty());
  EXPECT_EQ(0u, pcs.Count("heartbeat"));
}

TEST_F(ServiceTest, RefusedRegisterIsRetriedOnEveryNewLayer) {
  pcs.registerStatus = 500;
  const uint32_t port = static_cast<uint32_t>(pcs.Port());
  ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", port, 7));
  ASSERT_TRUE(WaitFor([this] { return pcs.Count("register") == 1; }));
  // Handled in order: once the list is reported, so is the refusal, and
  // the first layer has its retry timer.
  ASSERT_TRUE(pcs.PushPtsList("<PTSLIST><pts id=\"1\" serverId=\"5\"/></PTSLIST>"));
  ASSERT_TRUE(WaitFor([this] { return recorder.Updates().size() == 1; }));
  // Layers come and go; a new one may take a freed one's place in memory,
  // never its timers.
  for (int i = 0; i < 4; ++i) ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", port, 7));
  // The newest layer registers, is refused, and repeats 10 s later.
  ASSERT_TRUE(WaitFor([this] { return pcs.Count("register") >= 2; }));
  auto retried = [this] {
    auto registers = pcs.Received("register");
    for (size_t i = 1; i < registers.size(); ++i) {
      if (registers[i].receivedMs - registers[i - 1].receivedMs >= 9500) return true;
    }
    return false;
  };
  ASSERT_TRUE(WaitFor(retried, 25000));
  EXPECT_TRUE(recorder.Service().empty());
}

TEST_F(ServiceTest, PtsListIsAnsweredAndReportedInIdOrder) {
  RegisterAndWaitOnline();
  ASSERT_TRUE(pcs.PushPtsList(
      "<PTSLIST><pts id=\"2\" ip=\"10.0.0.2\" serverId=\"7\" ipy=\"10.1.0.2\" port=\"9600\" "
      "picPort=\"81\" picPorty=\"82\" name=\"n\" coding=\"c\"/>"
      "<pts id=\"1\" ip=\"10.0.0.1\" serverId=\"8\" port=\"9601\"/></PTSLIST>"));
  ASSERT_TRUE(WaitFor([this] { return recorder.Updates().size() == 2; }));
  auto updates = recorder.Updates();
  EXPECT_EQ(EAS_PTS_UPDATE_LISTED, updates[0].kind);
  EXPECT_EQ(1u, updates[0].count);
  EXPECT_EQ(8u, updates[0].record.serverId);
  EXPECT_STREQ("10.0.0.1", updates[0].record.ip);
  EXPECT_EQ(7u, updates[1].record.serverId);
  EXPECT_STREQ("10.0.0.2", updates[1].record.ip);
  EXPECT_STREQ("10.1.0.2", updates[1].record.ipy);
  EXPECT_EQ(9600u, updates[1].record.port);
  EXPECT_EQ(81u, updates[1].record.picPort);
  EXPECT_EQ(82u, updates[1].record.picPorty);
  for (const auto& u : updates) {
    for (uint8_t b : u.record.reserved) EXPECT_EQ(0, b);
  }
  // The answer: 200 with result 0, carrying the sequence number the
  // notification came with.
  ASSERT_TRUE(WaitFor([this] { return pcs.Count("funNotifyPtsList") == 1; }));
  auto answer = pcs.Received("funNotifyPtsList")[0];
  EXPECT_TRUE(answer.isResponse);
  EXPECT_EQ(200, answer.status);
  EXPECT_EQ(1001u, answer.sequence);
  EXPECT_NE(std::string::npos, answer.body.find("<result>0</result>"));
}

TEST_F(ServiceTest, PtsListEdgeCases) {
  RegisterAndWaitOnline();
  // An MTS unit: one kind-3 report with only the server id.
  pcs.PushPtsListBody("", "MTS", 42);
  ASSERT_TRUE(WaitFor([this] { return recorder.Updates().size() == 1; }));
  auto update = recorder.Updates()[0];
  EXPECT_EQ(EAS_PTS_UPDATE_UNIT, update.kind);
  EXPECT_EQ(42u, update.record.serverId);
  EXPECT_STREQ("", update.record.ip);
  // Empty, broken and entity-holding lists are answered and report nothing.
  pcs.PushPtsListBody("");
  pcs.PushPtsListBody("size=0&xml=");
  pcs.PushPtsList("<PTSLIST><pts id=\"1\" name=\"a&amp;b\"/></PTSLIST>");
  pcs.PushPtsList("<PTSLIST></PTSLIST>");
  ASSERT_TRUE(WaitFor([this] { return pcs.Count("funNotifyPtsList") == 5; }));
  EXPECT_EQ(1u, recorder.Updates().size());
}

TEST_F(ServiceTest, AlarmArrivesAsCuDpAlarmWithItsFields) {
  RegisterAndWaitOnline();
  EAS_AlarmRecord alarm;
  std::memset(&alarm, 0x5A, sizeof alarm);  // bytes the library must not read
  std::memset(alarm.alarmId, 'I', sizeof alarm.alarmId);  // no NUL within 32 bytes
  alarm.channelNo = 3;
  alarm.alarmType = 12;
  std::strcpy(alarm.ptsIp, "10.0.0.5");
  std::strcpy(alarm.ptsIpy, "10.0.0.6");
  alarm.picPort = 81;
  alarm.picPorty = 82;
  alarm.alarmTime = 1700000000;
  std::strcpy(alarm.message, "ZL-1234");
  ASSERT_EQ(0, EAS_SendAlarm2PCS(&alarm));
  ASSERT_TRUE(WaitFor([this] { return pcs.Count("cuDpAlarm") == 1; }));
  auto m = pcs.Received("cuDpAlarm")[0];
  EXPECT_EQ("POST http://:0/cuDpAlarm HTTP/1.1", m.startLine);
  EXPECT_EQ(0u, m.body.find("type=12&status=1&channelno=3&alarmLevel=0&alarmTime=1700000000&"
                            "devtype=6&id=" + std::string(31, 'I') + "&ptsIp=10.0.0.5&ptsIpy=10.0.0.6&"));
  auto form = m.Form();
  EXPECT_EQ("1", form["isNeedStore"]);
  EXPECT_EQ("81", form["picPort"]);
  EXPECT_EQ("82", form["picPorty"]);
  EXPECT_EQ("ZL-1234", form["message"]);
  EXPECT_EQ("", form["img0Path"]);
  EXPECT_EQ("0", form["_nRtPlate3"]);
  EXPECT_EQ(std::string::npos, m.body.find("_nRtPlate3=0&"));
}

// The caller only queues the record; the worker builds each message. A
// burst arrives whole, in call order, each body byte for byte the alarm's
// form (a 4095-character message included), with rising numbers.
TEST_F(ServiceTest, AlarmBurstArrivesInCallOrderWithTheBodiesOfTheirRecords) {
  RegisterAndWaitOnline();
  constexpr int kAlarms = 300;
  std::vector<std::string> expected;
  for (int i = 0; i < kAlarms; ++i) {
    EAS_AlarmRecord alarm;
    std::memset(&alarm, 0, sizeof alarm);
    std::snprintf(alarm.alarmId, sizeof alarm.alarmId, "alarm-%04d", i);
    alarm.channelNo = static_cast<uint32_t>(i % 7);
    alarm.alarmType = static_cast<uint32_t>(i % 5 + 1);
    std::snprintf(alarm.ptsIp, sizeof alarm.ptsIp, "10.0.%d.%d", i / 250, i % 250);
    std::snprintf(alarm.ptsIpy, sizeof alarm.ptsIpy, "%s", i % 2 ? "10.9.9.9" : "");
    alarm.picPort = 8000u + static_cast<uint32_t>(i);
    alarm.picPorty = 9000u + static_cast<uint32_t>(i);
    alarm.alarmTime = 1700000000u + static_cast<uint32_t>(i);
    std::snprintf(alarm.message, sizeof alarm.message, "ZL-%05d%s", i,
                  i == 7 ? std::string(4200, 'p').c_str() : "");
    ASSERT_EQ(0, EAS_SendAlarm2PCS(&alarm));

    expected.push_back(
        "type=" + std::to_string(alarm.alarmType) + "&status=1&channelno=" +
        std::to_string(alarm.channelNo) + "&alarmLevel=0&alarmTime=" +
        std::to_string(alarm.alarmTime) + "&devtype=6&id=" + alarm.alarmId + "&ptsIp=" +
        alarm.ptsIp + "&ptsIpy=" + alarm.ptsIpy +
        "&carNumColor=0&carColor=0&logo=0&wayNo=0&picGroupStoreID=0&isNeedStore=1&isStored=0"
        "&img0Path=&img1Path=&img2Path=&img3Path=&img4Path=&img5Path=&picPort=" +
        std::to_string(alarm.picPort) + "&picPorty=" + std::to_string(alarm.picPorty) +
        "&message=" + alarm.message +
        "&_szCameraId=&_szDeviceName=&_szDeviceChnName=&_szCarNum=&_nCarType=0&_nCarSpeed=0"
        "&_nCarLen=0&_nCardirect=0&_nMaxSpeed=0&_nMinSpeed=0&_nRtPlate0=0&_nRtPlate1=0"
        "&_nRtPlate2=0&_nRtPlate3=0");
  }
  ASSERT_TRUE(WaitFor([this] { return pcs.Count("cuDpAlarm") == kAlarms; }, 20000));
  auto received = pcs.Received("cuDpAlarm");
  ASSERT_EQ(static_cast<size_t>(kAlarms), received.size());
  for (int i = 0; i < kAlarms; ++i) {
    EXPECT_EQ(expected[i], received[i].body) << "alarm " << i;
    if (i > 0) {
      EXPECT_GT(received[i].sequence, received[i - 1].sequence) << "alarm " << i;
    }
  }
  EXPECT_EQ(4095u, received[7].Form()["message"].size());
}

TEST_F(ServiceTest, AlarmTextThatWouldBreakTheBodyIsRefused) {
  RegisterAndWaitOnline();
  EAS_AlarmRecord alarm;
  std::memset(&alarm, 0, sizeof alarm);
  const char* bad[] = {"ZL&type=99", "ZL\r\nX: y", "ZL\n"};
  for (const char* text : bad) {
    std::strcpy(alarm.message, text);
    EXPECT_EQ(-1, EAS_SendAlarm2PCS(&alarm)) << text;
  }
  std::memset(&alarm, 0, sizeof alarm);
  std::strcpy(alarm.alarmId, "a&b");
  EXPECT_EQ(-1, EAS_SendAlarm2PCS(&alarm));
  std::memset(&alarm, 0, sizeof alarm);
  std::strcpy(alarm.ptsIpy, "1.2.3.4&x=1");
  EXPECT_EQ(-1, EAS_SendAlarm2PCS(&alarm));
  EXPECT_EQ(-1, EAS_SendAlarm2PCS(nullptr));
  std::memset(&alarm, 0, sizeof alarm);
  std::strcpy(alarm.message, "OK-1");
  EXPECT_EQ(0, EAS_SendAlarm2PCS(&alarm));
  ASSERT_TRUE(WaitFor([this] { return pcs.Count("cuDpAlarm") == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(1u, pcs.Count("cuDpAlarm"));
  EXPECT_EQ("OK-1", pcs.Received("cuDpAlarm")[0].Form()["message"]);
}

TEST_F(ServiceTest, AlarmWhilePcsIsDownIsDroppedNotQueued) {
  // A PCS address where nothing listens: connects are refused.
  ReservedLoopbackPort gone;
  ASSERT_GT(gone.Port(), 0);
  ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(gone.Port()), 7));
  EAS_AlarmRecord alarm;
  std::memset(&alarm, 0, sizeof alarm);
  std::strcpy(alarm.message, "EARLY");
  EXPECT_EQ(0, EAS_SendAlarm2PCS(&alarm));
  // Give the worker a few passes to take the alarm up while PCS is down.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  RegisterAndWaitOnline();
  std::strcpy(alarm.message, "LATE");
  EXPECT_EQ(0, EAS_SendAlarm2PCS(&alarm));
  ASSERT_TRUE(WaitFor([this] { return pcs.Count("cuDpAlarm") == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_EQ(1u, pcs.Count("cuDpAlarm"));
  EXPECT_EQ("LATE", pcs.Received("cuDpAlarm")[0].Form()["message"]);
}

TEST_F(ServiceTest, PeerCloseGivesOfflineAndAReconnectWithinTheInterval) {
  RegisterAndWaitOnline();
  pcs.CloseConnections();
  ASSERT_TRUE(WaitFor([this] { return recorder.CountService(EAS_SERVER_PCS, 0) == 1; }));
  ASSERT_TRUE(WaitFor([this] { return recorder.CountService(EAS_SERVER_PCS, 1) == 2; }, 10000));
  EXPECT_EQ(2, pcs.Accepted());
  EXPECT_EQ(2u, pcs.Count("register"));
  auto events = recorder.Service();
  ASSERT_EQ(3u, events.size());
  EXPECT_EQ(EAS_STATE_OFFLINE, events[1].state);
  EXPECT_EQ(0xFFFFFFFFu, events[1].server);
}

TEST_F(ServiceTest, SecondRegisterPcsClosesTheFirstConnection) {
  peers::StandInPcs other;
  ASSERT_TRUE(other.Start());
  RegisterAndWaitOnline();
  ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(other.Port()), 9));
  ASSERT_TRUE(WaitFor([this] { return pcs.ClosedByLibrary() == 1; }));
  ASSERT_TRUE(WaitFor([&other] { return other.Count("register") == 1; }));
  EXPECT_EQ("type=14&id=9&capability=0&session=0&path=&sn=&", other.Received("register")[0].body);
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PCS, 0));  // replaced, not lost
}

}  // namespace
