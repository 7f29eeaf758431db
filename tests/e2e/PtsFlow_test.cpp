// The PTS side through the exports: login, heartbeat, pictures, removal and
// replacement, and the connection coming and going.
#include <atomic>
#include <string>

#include "tests/e2e/E2eHarness.h"

namespace {

using peers::WaitFor;

uint32_t U32At(const EAS_PictureRecord& r, size_t offset) {
  uint32_t v;
  std::memcpy(&v, reinterpret_cast<const char*>(&r) + offset, sizeof v);
  return v;
}

std::string TextAt(const EAS_PictureRecord& r, size_t offset) {
  return std::string(reinterpret_cast<const char*>(&r) + offset);
}

TEST_F(ServiceTest, PtsLoginWithTheDefaultUserReportsOnline) {
  // The defaults, unless the environment that EAS_Init read names others.
  const char* user = std::getenv("EAS_PTS_USER");
  const char* password = std::getenv("EAS_PTS_PASSWORD");
  const std::string body = std::string("username=") + (user != nullptr && *user ? user : "qrnc") +
                           "&password=" + (password != nullptr && *password ? password : "kvt");
  int32_t handle = AddPtsAndWaitOnline(501);
  EXPECT_EQ(1, handle);
  auto logins = pts.Received("funLoginPts");
  ASSERT_EQ(1u, logins.size());
  EXPECT_EQ("POST http://:0/funLoginPts HTTP/1.1", logins[0].startLine);
  EXPECT_EQ(body, logins[0].body);
  EXPECT_EQ("UnKnown", logins[0].unit);
  auto events = recorder.Service();
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(1u, events[0].server);
  EXPECT_EQ(EAS_SERVER_PTS, events[0].kind);
  EXPECT_EQ(EAS_STATE_ONLINE, events[0].state);
}

TEST_F(ServiceTest, EasHeartbeatCarriesTheSessionKey) {
  pts.heartbeat = 3;  // every 2000 ms
  pts.sessionKey = 987654;
  AddPtsAndWaitOnline(501);
  uint64_t online = peers::NowMs();
  ASSERT_TRUE(WaitFor([this] { return pts.Count("easHeartbeat") >= 2; }, 10000));
  auto beats = pts.Received("easHeartbeat");
  auto form = beats[0].Form();
  EXPECT_EQ(0u, beats[0].body.find("easId=0&sessionkey=987654&expires="));
  EXPECT_LE(std::stoul(form["expires"]), 3u);  // seconds since the login
  EXPECT_GE(beats[0].receivedMs - online, 1500u);
  EXPECT_GE(beats[1].receivedMs - beats[0].receivedMs, 1500u);
  EXPECT_EQ(1, recorder.CountService(EAS_SERVER_PTS, 1));
}

TEST_F(ServiceTest, PictureIsCopiedFieldByFieldIntoTheRecord) {
  int32_t handle = AddPtsAndWaitOnline(501);
  const std::string longNum(40, 'N');
  const std::string longDev(60, 'D');
  pts.PushPicture({
      {"devid", longDev}, {"devChnId", "11"}, {"chnId", "chn-12"}, {"devName", "device name"},
      {"devChnName", "channel name"}, {"carNum", longNum}, {"carNumType", "13"},
      {"carNumColor", "14"}, {"carSpeed", "15"}, {"carType", "16"}, {"carColor", "17"},
      {"carLen", "18"}, {"carDirect", "19"}, {"wayId", "20"},
      {"captureTime", "18446744073709551615"}, {"picGroupStoreID", "21"}, {"isNeedStore", "0"},
      {"isStored", "22"}, {"captureOrg", "corg"}, {"optOrg", "oorg"}, {"opteUser", "user"},
      {"optNote", "note"}, {"img0Path", "/p/0"}, {"img1Path", "/p/1"}, {"img2Path", "/p/2"},
      {"img3Path", "/p/3"}, {"img4Path", "/p/4"}, {"img5Path", "/p/5"},
      {"imgPlatePath", "/p/plate"}, {"carLog", "23"}, {"iLeft", "1"}, {"iTop", "2"},
      {"iRight", "3"}, {"iBottom", "4"}});
  ASSERT_TRUE(WaitFor([this] { return recorder.Pictures().size() == 1; }));
  const PictureEvent e = recorder.Pictures()[0];
  EXPECT_EQ(static_cast<uint32_t>(handle), e.handle);
  EXPECT_EQ(3568u, e.size);
  const EAS_PictureRecord& r = e.record;
  EXPECT_EQ(std::string(49, 'D'), TextAt(r, 0));  // 49 on the wire side
  EXPECT_EQ(11u, U32At(r, 64));
  EXPECT_EQ("chn-12", TextAt(r, 68));
  EXPECT_EQ("device name", TextAt(r, 132));
  EXPECT_EQ("channel name", TextAt(r, 388));
  EXPECT_EQ(std::string(31, 'N'), TextAt(r, 644));
  EXPECT_EQ(0, reinterpret_cast<const char*>(&r)[675]);
  const uint32_t numbers[] = {13, 14, 15, 16, 17, 18, 19, 20};
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(numbers[i], U32At(r, 676 + 4 * i)) << i;
  EXPECT_EQ(0u, U32At(r, 708));
  uint64_t capture;
  std::memcpy(&capture, reinterpret_cast<const char*>(&r) + 712, 8);
  EXPECT_EQ(~0ull, capture);
  EXPECT_EQ(21u, U32At(r, 720));
  EXPECT_EQ(0u, U32At(r, 724));
  EXPECT_EQ(22u, U32At(r, 728));
  EXPECT_EQ("corg", TextAt(r, 732));
  EXPECT_EQ("oorg", TextAt(r, 988));
  EXPECT_EQ("user", TextAt(r, 1244));
  EXPECT_EQ("note", TextAt(r, 1500));
  for (int i = 0; i < 6; ++i) EXPECT_EQ("/p/" + std::to_string(i), TextAt(r, 1756 + 256 * i));
  EXPECT_EQ("/p/plate", TextAt(r, 3292));
  EXPECT_EQ(23u, U32At(r, 3548));
  // left, right, top, bottom in the record; left, top, right, bottom on the wire
  EXPECT_EQ(1u, U32At(r, 3552));
  EXPECT_EQ(3u, U32At(r, 3556));
  EXPECT_EQ(2u, U32At(r, 3560));
  EXPECT_EQ(4u, U32At(r, 3564));
  // No answer goes back for a picture.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  for (const auto& m : pts.Received()) EXPECT_NE("funNotifyPtsPictureInfo", m.operation);
}

TEST_F(ServiceTest, PictureDefaultsAndRecordReuse) {
  AddPtsAndWaitOnline(501);
  pts.PushPicture({{"devid", "first"}, {"carNum", "LONGPLATE123"}, {"img5Path", "/x"}});
  pts.PushPicture({{"devid", "d2"}, {"carNum", "P2"}});
  ASSERT_TRUE(WaitFor([this] { return recorder.Pictures().size() == 2; }));
  const EAS_PictureRecord r = recorder.Pictures()[1].record;
  EXPECT_STREQ("d2", r.devid);
  EXPECT_STREQ("P2", r.carNum);
  EXPECT_EQ(1u, r.isNeedStore);
  EXPECT_STREQ("", r.img5Path);  // nothing left over from the first one
  EXPECT_EQ(0, std::memcmp(r.devid + 3, std::string(61, '\0').data(), 61));
}

TEST_F(ServiceTest, ServerIsTriedAtOnceWhateverTheReconnectInterval) {
  // An interval longer than the seconds since 1970: only the first try
  // can ever come, and it comes at the first tick.
  ASSERT_EQ(0, EAS_Clean());
  StartLibrary("9", 3000000000u);
  AddPtsAndWaitOnline(501);
  EXPECT_EQ(1, pts.Accepted());
}

TEST_F(ServiceTest, DeletePtsClosesTheConnectionWithoutAnOfflineReport) {
  AddPtsAndWaitOnline(501);
  EXPECT_EQ(0, EAS_DeletePTS(1));  // a server id nobody has: nothing happens
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(0, pts.ClosedByLibrary());
  EXPECT_EQ(0, EAS_DeletePTS(501));
  ASSERT_TRUE(WaitFor([this] { return pts.ClosedByLibrary() == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(1, pts.Accepted());  // no reconnect for a removed server
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PTS, 0));
}

// A host frees what belongs to a server once EAS_DeletePTS returns: a
// picture callback for it that is still running must have ended by then.
struct SlowPicture {
  static int OnPicture(uint32_t, EAS_PictureRecord*, uint32_t, void* user) {
    auto* self = static_cast<SlowPicture*>(user);
    self->inCallback.store(true);
    self->calls.fetch_add(1);
    // A host callback that takes a while, once the removal has begun.
    WaitFor([self] { return self->deleting.load(); });
    const uint64_t end = peers::NowMs() + 200;
    while (peers::NowMs() < end) {
    }
    self->inCallback.store(false);
    return 0;
  }
  std::atomic<bool> inCallback{false};
  std::atomic<bool> deleting{false};
  std::atomic<int> calls{0};
};

TEST_F(ServiceTest, DeletePtsReturnsOnceNoCallbackForTheServerRuns) {
  AddPtsAndWaitOnline(501);
  SlowPicture slow;
  EAS_SetPictureCallBack(&SlowPicture::OnPicture, &slow);
  ASSERT_TRUE(pts.PushPicture({{"carNum", "SLOW1"}}));
  ASSERT_TRUE(WaitFor([&slow] { return slow.inCallback.load(); }));
  slow.deleting.store(true);
  EXPECT_EQ(0, EAS_DeletePTS(501));
  EXPECT_FALSE(slow.inCallback.load());
  ASSERT_TRUE(WaitFor([this] { return pts.ClosedByLibrary() == 1; }));
  EXPECT_EQ(1, slow.calls.load());
  EAS_SetPictureCallBack(&Recorder::OnPicture, &recorder);
}

TEST_F(ServiceTest, AddPtsWithTheSameServerIdReplacesTheConnection) {
  EXPECT_EQ(1, AddPtsAndWaitOnline(501));
  EAS_PtsServerRecord record = PtsRecord(501, pts.Port());
  EXPECT_EQ(2, EAS_AddPTS(&record));
  ASSERT_TRUE(WaitFor([this] { return pts.ClosedByLibrary() == 1; }));
  ASSERT_TRUE(WaitFor([this] { return recorder.CountService(EAS_SERVER_PTS, 1) == 2; }));
  EXPECT_EQ(2u, recorder.Service().back().server);
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PTS, 0));
  EAS_PtsServerRecord other = PtsRecord(502, pts.Port());
  EXPECT_EQ(3, EAS_AddPTS(&other));
}

TEST_F(ServiceTest, SecondAddressIsTriedWhenTheFirstFails) {
  // Nothing listens on 127.0.0.2 (the peer binds 127.0.0.1 only), so the
  // first address is refused and the second takes the login.
  peers::StandInPts second;
  ASSERT_TRUE(second.Start());
  EAS_PtsServerRecord record = PtsRecord(600, second.Port(), "127.0.0.2", "127.0.0.1");
  ASSERT_GT(EAS_AddPTS(&record), 0);
  ASSERT_TRUE(WaitFor([&second] { return second.Count("funLoginPts") == 1; }));
  ASSERT_TRUE(WaitFor([this] { return recorder.CountService(EAS_SERVER_PTS, 1) == 1; }));
  EAS_DeletePTS(600);
}

TEST_F(ServiceTest, PtsPeerCloseGivesOfflineThenANewLogin) {
  pts.heartbeat = 3;
  int32_t handle = AddPtsAndWaitOnline(501);
  pts.CloseConnections();
  ASSERT_TRUE(WaitFor([this] { return recorder.CountService(EAS_SERVER_PTS, 0) == 1; }));
  ASSERT_TRUE(WaitFor([this] { return recorder.CountService(EAS_SERVER_PTS, 1) == 2; }, 10000));
  EXPECT_EQ(2, pts.Accepted());
  EXPECT_EQ(2u, pts.Count("funLoginPts"));
  for (const auto& e : recorder.Service()) EXPECT_EQ(static_cast<uint32_t>(handle), e.server);
  ASSERT_TRUE(WaitFor([this] { return pts.Count("easHeartbeat") >= 1; }, 10000));
}

TEST_F(ServiceTest, RefusedLoginOnALaterConnectionIsRetried) {
  AddPtsAndWaitOnline(501);
  pts.loginStatus = 500;
  pts.CloseConnections();
  ASSERT_TRUE(WaitFor([this] { return pts.refusedLogins.load() == 1; }, 10000));
  EXPECT_EQ(2u, pts.Count("funLoginPts"));
  pts.loginStatus = 200;
  // The retry comes 20 s after the refusal, although this object had an
  // accepted login before.
  ASSERT_TRUE(WaitFor([this] { return recorder.CountService(EAS_SERVER_PTS, 1) == 2; }, 30000));
  EXPECT_EQ(3u, pts.Count("funLoginPts"));
  EXPECT_EQ(2, pts.Accepted());
}

}  // namespace
