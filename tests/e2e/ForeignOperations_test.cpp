// Messages of operations the service core does not act on, sent by the
// peers over a live connection. Several of them have ids equal to the
// numbers the core uses for its own work ("loginSvr" 1, "addCamera" 4,
// "addClient" 8, "deleteClient" 9): each must be dropped as a message of
// its own operation, never taken for a register answer, a PTS list, a
// login answer or a picture.
#include <string>

#include "tests/e2e/E2eHarness.h"

namespace {

using peers::BuildRequest;
using peers::BuildResponse;
using peers::WaitFor;
using peers::XmlBody;

const char kPtsList[] = "<PTSLIST><pts id=\"1\" ip=\"10.0.0.1\" serverId=\"8\" port=\"9601\"/></PTSLIST>";

std::string PtsListBody(const std::string& xml) {
  return "size=" + std::to_string(xml.size()) + "&xml=" + xml;
}

// Responses the peer got for `operation`.
size_t AnswersTo(peers::PeerServer& peer, const std::string& operation) {
  size_t n = 0;
  for (const auto& m : peer.Received(operation)) n += m.isResponse ? 1 : 0;
  return n;
}

TEST_F(ServiceTest, PtsRequestsOfOtherOperationsGiveNoPictureAndNoAnswer) {
  pts.heartbeat = 1;  // a heartbeat about every 666 ms, to see what was sent before it
  AddPtsAndWaitOnline(501);
  const char* operations[] = {"deleteClient", "addClient", "addCamera", "loginSvr",
                              "easHeartbeat", "funLoginPts", "funNotifyPtsList"};
  for (const char* operation : operations) {
    ASSERT_TRUE(pts.Send(BuildRequest(operation, 9000, "devid=fake&carNum=FAKE&size=0&xml=")));
  }
  ASSERT_TRUE(pts.PushPicture({{"devid", "real"}, {"carNum", "REAL1"}}));
  // The connection is read in order: once the real picture is here, every
  // message before it has been handled.
  ASSERT_TRUE(WaitFor([this] { return !recorder.Pictures().empty(); }));
  const size_t beats = pts.Count("easHeartbeat");
  // Rows go out in order too: an answer queued for one of them comes
  // before the next heartbeat.
  ASSERT_TRUE(WaitFor([this, beats] { return pts.Count("easHeartbeat") > beats; }));
  auto pictures = recorder.Pictures();
  ASSERT_EQ(1u, pictures.size());
  EXPECT_STREQ("REAL1", pictures[0].record.carNum);
  for (const char* operation : operations) EXPECT_EQ(0u, AnswersTo(pts, operation)) << operation;
  EXPECT_EQ(1, recorder.CountService(EAS_SERVER_PTS, 1));
}

TEST_F(ServiceTest, AnswerOfAnotherOperationUnderTheLoginsNumberIsNotTheLoginAnswer) {
  HeldLoginPts held;
  ASSERT_TRUE(held.Start());
  EAS_PtsServerRecord record = PtsRecord(700, held.Port());
  ASSERT_GT(EAS_AddPTS(&record), 0);
  ASSERT_TRUE(WaitFor([&held] { return held.loginSequence.load() != 0; }));
  const uint32_t sequence = held.loginSequence.load();
  // Whole answers of their own operations that carry a login answer's
  // fields too.
  ASSERT_TRUE(held.Send(BuildResponse(
      200, "addClient", sequence,
      XmlBody({{"clientSessionId", "1"}, {"token", "1"}, {"sessionkey", "1"}, {"heartbeat", "1"}}))));
  ASSERT_TRUE(held.Send(BuildResponse(200, "easHeartbeat", sequence,
                                      XmlBody({{"easId", "0"}, {"sessionkey", "1"},
                                               {"time", "1700000000"}, {"expires", "30"},
                                               {"heartbeat", "1"}}))));
  ASSERT_TRUE(held.PushPicture({{"carNum", "SYNC"}}));
  ASSERT_TRUE(WaitFor([this] { return !recorder.Pictures().empty(); }));
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PTS, 1));
  // The login is still waiting for its own answer, and takes it.
  ASSERT_TRUE(held.Send(BuildResponse(
      200, "funLoginPts", sequence,
      XmlBody({{"sessionkey", "4242"}, {"heartbeat", "30"}, {"useless", "0"}}))));
  ASSERT_TRUE(WaitFor([this] { return recorder.CountService(EAS_SERVER_PTS, 1) == 1; }));
  EAS_DeletePTS(700);
}

TEST_F(ServiceTest, PcsRequestOfAnotherOperationGetsNoAnswerAndIsNoPtsList) {
  RegisterAndWaitOnline();
  ASSERT_TRUE(pcs.Send(BuildRequest("addCamera", 9001, PtsListBody(kPtsList))));
  ASSERT_TRUE(pcs.PushPtsList(kPtsList));
  // The real list's answer comes after anything queued for the first one.
  ASSERT_TRUE(WaitFor([this] { return AnswersTo(pcs, "funNotifyPtsList") == 1; }));
  EXPECT_EQ(0u, AnswersTo(pcs, "addCamera"));
  auto updates = recorder.Updates();
  ASSERT_EQ(1u, updates.size());
  EXPECT_EQ(8u, updates[0].record.serverId);
}

TEST_F(ServiceTest, PcsAnswerOfAnotherOperationIsNotARegisterAnswer) {
  RegisterAndWaitOnline();
  const uint32_t sequence = pcs.Received("register")[0].sequence;
  // Answers each whole for its own operation, with a register answer's
  // fields too.
  const std::string registerLike =
      XmlBody({{"expires", "1"}, {"time", "1700000000"}, {"id", "1"}, {"sessionkey", "1"},
               {"heartbeat", "1"}, {"useless", "0"}});
  ASSERT_TRUE(pcs.Send(BuildResponse(200, "loginSvr", sequence, registerLike)));
  ASSERT_TRUE(pcs.Send(BuildResponse(200, "heartbeat", sequence, registerLike)));
  ASSERT_TRUE(pcs.PushPtsList(kPtsList));
  ASSERT_TRUE(WaitFor([this] { return recorder.Updates().size() == 1; }));
  EXPECT_EQ(1, recorder.CountService(EAS_SERVER_PCS, 1));
}

}  // namespace
