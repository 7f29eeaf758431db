// Starting and stopping through the exports, and what they do with bad
// arguments.
#include <string>

#include "tests/e2e/E2eHarness.h"

namespace {

using peers::WaitFor;

// Needs a library not yet started in this process: the four calls that act on servers or alarms
// give -1, while the callback setters and the flush give 0.
TEST(Lifecycle, HandlerExportsRefuseBeforeInitSettersWork) {
  EAS_AlarmRecord alarm;
  std::memset(&alarm, 0, sizeof alarm);
  EAS_PtsServerRecord record = PtsRecord(1, 1);
  EXPECT_EQ(-1, EAS_RegisterPCS("127.0.0.1", 1, 1));
  EXPECT_EQ(-1, EAS_SendAlarm2PCS(&alarm));
  EXPECT_EQ(-1, EAS_AddPTS(&record));
  EXPECT_EQ(-1, EAS_DeletePTS(1));
  EXPECT_EQ(0, EAS_SetPictureCallBack(nullptr, nullptr));
  EXPECT_EQ(0, EAS_SetMsgServiceCallBack(nullptr, nullptr));
  EXPECT_EQ(0, EAS_SetMsgPTSUpdateCallBack(nullptr, nullptr));
  EXPECT_EQ(0, EAS_ForceFlush());
  EXPECT_EQ(-1, EAS_Init(nullptr));
  EXPECT_EQ(0, EAS_Clean());  // harmless when not started
  // Still -1, so neither the refused EAS_Init nor the EAS_Clean after it left the library started.
  EXPECT_EQ(-1, EAS_AddPTS(&record));
}

TEST_F(ServiceTest, NullArgumentsAreRefusedWhileStarted) {
  EXPECT_EQ(-1, EAS_RegisterPCS(nullptr, 1, 1));
  EXPECT_EQ(-1, EAS_RegisterPCS("", 1, 1));
  EXPECT_EQ(-1, EAS_AddPTS(nullptr));
  EXPECT_EQ(-1, EAS_SendAlarm2PCS(nullptr));
  // An id that this test never added still gives 0, unlike the -1 that EAS_DeletePTS gives before
  // EAS_Init.
  EXPECT_EQ(0, EAS_DeletePTS(12345));
}

TEST_F(ServiceTest, CleanThenInitAgainRestartsHandlesAndContinuesSequences) {
  RegisterAndWaitOnline();
  EXPECT_EQ(1, AddPtsAndWaitOnline(501));
  uint32_t lastSequence = pts.Received("funLoginPts").back().sequence;
  ASSERT_EQ(0, EAS_Clean());
  // The peers see the close on their own side, so wait for both before checking that no offline
  // report came.
  ASSERT_TRUE(WaitFor([this] { return pts.ClosedByLibrary() == 1 && pcs.ClosedByLibrary() == 1; }));
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PTS, 0));  // closed, not reported
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PCS, 0));

  StartLibrary();
  // The callbacks installed before still fire.
  ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
  // The recorder keeps the online report from before EAS_Clean, so the second one makes 2.
  ASSERT_TRUE(WaitFor([this] { return recorder.CountService(EAS_SERVER_PCS, 1) == 2; }));
  EAS_PtsServerRecord record = PtsRecord(501, pts.Port());
  // Handle 1 again, as for the first PTS: numbering restarted.
  EXPECT_EQ(1, EAS_AddPTS(&record));
  ASSERT_TRUE(WaitFor([this] { return pts.Count("funLoginPts") == 2; }));
  // The waits above guarantee that back() is the new login and the new register, not the earlier
  // ones.
  EXPECT_GT(pts.Received("funLoginPts").back().sequence, lastSequence);
  EXPECT_GT(pcs.Received("register").back().sequence, lastSequence);
}

}  // namespace
