#include "logging/LogInstance.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "logging/LogPrint.h"
#include "logging/TempDir.h"

namespace {

// A capture of standard error puts a file of its own on descriptor 2, so it
// begins before the console handler is set up: the handler writes only to
// the standard error it was made with.
class LogInstanceTest : public testing::Test {
 protected:
  void SetUp() override {
    DeleteLogInstance();
    LogForceFlush = false;
  }
  void TearDown() override {
    DeleteLogInstance();
    LogForceFlush = false;
  }
  std::string Prefix() { return dir / ("log/ZelvorLog/" + std::to_string(qz::ProcessId()) + "_zelvor"); }
  std::string AllFileText() {
    std::string text;
    for (const auto& f : FilesUnder(dir.Path())) text += ReadFile(f);
    return text;
  }
  TempDir dir;
};

TEST_F(LogInstanceTest, LevelFiveReachesConsoleAtOnceAndFileAtDeletion) {
  LogInstance* log = GetLogInstance();
  ASSERT_EQ(log, GetLogInstance());
  EXPECT_EQ("QEVLog", log->Core()->Name());
  testing::internal::CaptureStderr();
  EXPECT_EQ(0, log->SetConsoleHandler(LOG_INFO));
  EXPECT_EQ(0, log->SetFileHandler(LOG_INFO, Prefix().c_str()));
  EXPECT_EQ(0, log->ConsoleSlot());
  EXPECT_EQ(1, log->FileSlot());

  EXPECT_TRUE(LogPrint(log->Core(), LOG_CONFIG, "a.cpp", 1, "below %d", 4));
  EXPECT_TRUE(LogPrint(log->Core(), LOG_INFO, "a.cpp", 2, "info %s", "five"));
  QZ_LOG(LOG_WARNING, "warning %d", 6);
  QZ_LOG(LOG_SEVERE, "severe");
  EXPECT_EQ("info five\nwarning 6\nsevere\n", testing::internal::GetCapturedStderr());
  EXPECT_EQ("", AllFileText()) << "still buffered";

  DeleteLogInstance();
  std::string text = AllFileText();
  EXPECT_EQ(std::string::npos, text.find("below"));
  EXPECT_NE(std::string::npos, text.find("INFO       "));
  EXPECT_NE(std::string::npos, text.find("    a.cpp:2    info five\n"));
  EXPECT_NE(std::string::npos, text.find("LogInstance_test.cpp:"));
  EXPECT_NE(std::string::npos, text.find("    warning 6\n"));
  EXPECT_NE(std::string::npos, text.find("SEVERE "));
}

TEST_F(LogInstanceTest, LevelEightInstallsNoHandler) {
  LogInstance* log = GetLogInstance();
  testing::internal::CaptureStderr();
  log->SetConsoleHandler(LOG_OFF);
  log->SetFileHandler(9, Prefix().c_str());
  EXPECT_EQ(nullptr, log->ConsoleHandler());
  EXPECT_EQ(nullptr, log->FileHandler());
  EXPECT_EQ(-1, log->ConsoleSlot());
  EXPECT_EQ(-1, log->FileSlot());
  QZ_LOG(LOG_SEVERE, "nowhere");
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_TRUE(FilesUnder(dir.Path()).empty());
}

TEST_F(LogInstanceTest, ReplacingAHandlerFreesItsSlot) {
  LogInstance* log = GetLogInstance();
  log->SetFileHandler(LOG_INFO, Prefix().c_str());
  CFileLogHandler* first = log->FileHandler();
  log->SetFileHandler(LOG_FINE, Prefix().c_str());
  EXPECT_NE(nullptr, log->FileHandler());
  EXPECT_EQ(0, log->FileSlot());
  EXPECT_EQ(log->FileHandler(), log->Core()->HandlerAt(0));
  EXPECT_EQ(LOG_FINE, log->FileHandler()->Level());
  (void)first;
  log->SetFileHandler(LOG_OFF, Prefix().c_str());
  EXPECT_EQ(nullptr, log->Core()->HandlerAt(0));
}

TEST_F(LogInstanceTest, LongMessageIsCut) {
  LogInstance* log = GetLogInstance();
  std::string longText(2000, 'L');
  testing::internal::CaptureStderr();
  log->SetConsoleHandler(LOG_ALL);
  QZ_LOG(LOG_INFO, "%s", longText.c_str());
  EXPECT_EQ(std::string(1023, 'L') + "\n", testing::internal::GetCapturedStderr());
}

TEST_F(LogInstanceTest, OutOfRangeLevelsAreDropped) {
  LogInstance* log = GetLogInstance();
  testing::internal::CaptureStderr();
  log->SetConsoleHandler(LOG_ALL);
  QZ_LOG(-1, "negative");
  QZ_LOG(9, "beyond");
  QZ_LOG(LOG_OFF, "off");
  EXPECT_EQ("off\n", testing::internal::GetCapturedStderr());
}

TEST_F(LogInstanceTest, LogWithoutInstanceNeitherWritesNorCreates) {
  testing::internal::CaptureStderr();
  QZ_LOG(LOG_SEVERE, "nobody listens");
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_TRUE(LogPrint(nullptr, LOG_SEVERE, "f", 1, "null core"));
}

TEST_F(LogInstanceTest, ForceFlushFromAnotherThread) {
  LogInstance* log = GetLogInstance();
  log->SetFileHandler(LOG_INFO, Prefix().c_str());
  QZ_LOG(LOG_INFO, "buffered");
  std::thread([] { LogForceFlush = true; }).join();
  QZ_LOG(LOG_INFO, "trigger");
  std::string text = ReadFile(log->FileHandler()->FileName());
  EXPECT_NE(std::string::npos, text.find("buffered\n"));
  EXPECT_NE(std::string::npos, text.find("trigger\n"));
  EXPECT_FALSE(LogForceFlush.load());
}

// What goes wrong with standard error closed, as a daemon or a service runs,
// where the first file the logger opens may get descriptor 2.
enum ClosedStderrResult {
  kClosedStderrOk = 0,
  kNotTwoFiles = 1,  // no rollover at 1 MiB
  kFirstFileSize = 2,
  kBareConsoleLine = 3,  // a console line in a log file
  kLinesLost = 4,
  kDescriptorTwoStillOpen = 5,  // a log file left open after deletion
};

int LogWithStandardErrorClosed(const std::string& prefix, const std::filesystem::path& dir) {
  qz::FileClose(2);
  LogInstance* log = GetLogInstance();
  log->SetConsoleHandler(LOG_INFO);
  log->SetFileHandler(LOG_INFO, prefix.c_str());
  // The next file is named after the second of the switch: leave the first one's.
  int64_t start = 0;
  int64_t now = 0;
  qz::WallClockNow(&start, nullptr);
  do {
    qz::SleepMs(5);
    qz::WallClockNow(&now, nullptr);
  } while (now == start);

  // About 1.2 MiB of detailed lines.
  const std::string body(1000, 'd');
  const int records = 1200;
  for (int i = 0; i < records; ++i) QZ_LOG(LOG_INFO, "record %d %s", i, body.c_str());
  DeleteLogInstance();

  std::vector<std::filesystem::path> files = FilesUnder(dir);
  if (files.size() != 2) return kNotTwoFiles;
  const auto firstSize = std::filesystem::file_size(files[0]);
  if (firstSize < CFileLogHandler::kMaxFileSize ||
      firstSize >= CFileLogHandler::kMaxFileSize + CFileLogHandler::kBufferSize) {
    return kFirstFileSize;
  }
  // A line cut by the switch ends at the front of the next file.
  std::string text;
  for (const auto& file : files) text += ReadFile(file);
  std::istringstream in(text);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    if (line.rfind("INFO       ", 0) != 0) return kBareConsoleLine;
    ++lines;
  }
  if (lines != records) return kLinesLost;
  // Nothing else here keeps a file open: a descriptor 2 open now is a log
  // file taken for standard error and never closed.
  return qz::FileClose(2) == 0 ? kDescriptorTwoStillOpen : kClosedStderrOk;
}

TEST_F(LogInstanceTest, StandardErrorClosedLeavesTheFileAsItIs) {
  // A child process of its own, so that closing standard error touches no other test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int code = LogWithStandardErrorClosed(Prefix(), dir.Path());
        std::error_code ec;
        std::filesystem::remove_all(dir.Path(), ec);  // exit skips the fixture's clean-up
        std::exit(code);
      },
      testing::ExitedWithCode(kClosedStderrOk), "")
      << "exit codes: 1 not two files, 2 first file's size, 3 console line in a file, "
         "4 lines lost, 5 descriptor 2 left open";
}

// Many threads log while the logger is created and deleted over and over.
TEST_F(LogInstanceTest, LoggingFromThreadsWhileInstanceComesAndGoes) {
  std::atomic<bool> stop{false};
  std::atomic<long> logged{0};
  std::vector<std::thread> writers;
  for (int i = 0; i < 6; ++i) {
    writers.emplace_back([&, i] {
      while (!stop.load()) {
        QZ_LOG(LOG_INFO, "writer %d record %ld", i, logged.fetch_add(1));
        if (i == 0) LogForceFlush = true;
      }
    });
  }
  for (int round = 0; round < 40; ++round) {
    LogInstance* log = GetLogInstance();
    log->SetFileHandler(LOG_INFO, Prefix().c_str());
    qz::SleepMs(2);
    DeleteLogInstance();
  }
  stop = true;
  for (std::thread& t : writers) t.join();
  EXPECT_GT(logged.load(), 0);
  EXPECT_NE(std::string::npos, AllFileText().find("    writer "));
}

}  // namespace
