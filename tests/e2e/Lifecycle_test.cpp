// Starting and stopping through the exports, and what they do with bad
// arguments.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/E2eHarness.h"

namespace {

using peers::WaitFor;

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
  EXPECT_EQ(-1, EAS_AddPTS(&record));
}

TEST_F(ServiceTest, NullArgumentsAreRefusedWhileStarted) {
  EXPECT_EQ(-1, EAS_RegisterPCS(nullptr, 1, 1));
  EXPECT_EQ(-1, EAS_RegisterPCS("", 1, 1));
  EXPECT_EQ(-1, EAS_AddPTS(nullptr));
  EXPECT_EQ(-1, EAS_SendAlarm2PCS(nullptr));
  EXPECT_EQ(0, EAS_DeletePTS(12345));
}

TEST_F(ServiceTest, CleanThenInitAgainRestartsHandlesAndContinuesSequences) {
  RegisterAndWaitOnline();
  EXPECT_EQ(1, AddPtsAndWaitOnline(501));
  uint32_t lastSequence = pts.Received("funLoginPts").back().sequence;
  ASSERT_EQ(0, EAS_Clean());
  ASSERT_TRUE(WaitFor([this] { return pts.ClosedByLibrary() == 1 && pcs.ClosedByLibrary() == 1; }));
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PTS, 0));  // closed, not reported
  EXPECT_EQ(0, recorder.CountService(EAS_SERVER_PCS, 0));

  StartLibrary();
  // The callbacks installed before still fire.
  ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
  ASSERT_TRUE(WaitFor([this] { return recorder.CountService(EAS_SERVER_PCS, 1) == 2; }));
  EAS_PtsServerRecord record = PtsRecord(501, pts.Port());
  EXPECT_EQ(1, EAS_AddPTS(&record));
  ASSERT_TRUE(WaitFor([this] { return pts.Count("funLoginPts") == 2; }));
  EXPECT_GT(pts.Received("funLoginPts").back().sequence, lastSequence);
  EXPECT_GT(pcs.Received("register").back().sequence, lastSequence);
}

// A file log in a directory of its own; the PTS password must never be in it.
TEST(ConfiguredLogin, UsesTheEnvironmentAndKeepsThePasswordOutOfTheLog) {
  const char* user = std::getenv("EAS_PTS_USER");
  const char* password = std::getenv("EAS_PTS_PASSWORD");
  if (user == nullptr || password == nullptr) GTEST_SKIP() << "needs EAS_PTS_USER and EAS_PTS_PASSWORD";
  namespace fs = std::filesystem;
  fs::path old = fs::current_path();
  fs::path dir = fs::temp_directory_path() /
                 ("eas_e2e_log_" + std::to_string(peers::NowMs()) + "_" +
                  std::to_string(reinterpret_cast<uintptr_t>(&old) & 0xFFFF));
  fs::create_directories(dir);
  fs::current_path(dir);
  {
    peers::StandInPts pts;
    Recorder recorder;
    ASSERT_TRUE(pts.Start());
    EAS_SetMsgServiceCallBack(&Recorder::OnService, &recorder);
    EAS_InitRecord init;
    std::memset(&init, 0, sizeof init);
    std::strcpy(init.logLevel, "0");  // everything, to the file too
    ASSERT_EQ(0, EAS_Init(&init));
    EAS_PtsServerRecord record = PtsRecord(501, pts.Port());
    ASSERT_EQ(1, EAS_AddPTS(&record));
    ASSERT_TRUE(WaitFor([&recorder] { return recorder.CountService(EAS_SERVER_PTS, 1) == 1; }));
    EXPECT_EQ(std::string("username=") + user + "&password=" + password,
              pts.Received("funLoginPts")[0].body);
    EXPECT_EQ(0, EAS_Clean());
    EAS_SetMsgServiceCallBack(nullptr, nullptr);
    pts.Stop();
  }
  fs::current_path(old);
  std::string everything;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    everything += text.str();
  }
  EXPECT_GE(files, 1);
  EXPECT_NE(std::string::npos, everything.find("Login to PTS"));
  EXPECT_NE(std::string::npos, everything.find(user));
  EXPECT_EQ(std::string::npos, everything.find(password));
  fs::remove_all(dir);
}

}  // namespace
