// A PTS login configured through the environment: the program runs with
// EAS_PTS_USER and EAS_PTS_PASSWORD set (see CMakeLists.txt), and the
// password must reach the peer but never the log.
#include <cstdlib>
#include <string>

#include "tests/e2e/E2eHarness.h"

namespace {

using peers::WaitFor;

// A file log in a directory of its own; the PTS password must never be in it.
TEST(ConfiguredLogin, UsesTheEnvironmentAndKeepsThePasswordOutOfTheLog) {
  const char* user = std::getenv("EAS_PTS_USER");
  const char* password = std::getenv("EAS_PTS_PASSWORD");
  // Set by the test's registration, in every suite.
  ASSERT_NE(nullptr, user) << "EAS_PTS_USER is not set";
  ASSERT_NE(nullptr, password) << "EAS_PTS_PASSWORD is not set";
  WorkDirectory dir("eas_e2e_log");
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
  int files = 0;
  const std::string everything = dir.AllFileText(&files);
  EXPECT_GE(files, 1);
  EXPECT_NE(std::string::npos, everything.find("Login to PTS"));
  EXPECT_NE(std::string::npos, everything.find(user));
  EXPECT_EQ(std::string::npos, everything.find(password));
}

}  // namespace
