#include "logging/CFileLogHandler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <regex>
#include <string>

#include "logging/LogInstance.h"
#include "logging/TempDir.h"

namespace {

LogRecord Record(int level, const char* text, const char* file = "src/x.cpp", uint32_t line = 7) {
  LogRecord r;
  r.level = level;
  r.loggerName = "QEVLog";
  r.text = text;
  r.file = file;
  qz::WallClockNow(&r.seconds, &r.milliseconds);
  r.line = line;
  return r;
}

bool WaitForNextSecond(int64_t second) {
  for (int i = 0; i < 3000; ++i) {
    int64_t now = 0;
    qz::WallClockNow(&now, nullptr);
    if (now > second) return true;
    qz::SleepMs(1);
  }
  return false;
}

// Scripted write results: fails or cuts writes as the test asks.
class ScriptedHandler : public CFileLogHandler {
 public:
  ScriptedHandler(int level, const std::string& prefix) : CFileLogHandler(level, prefix) {}
  int failures = 0;        // calls that fail before writes succeed again
  int failErrno = ENOSPC;  // error of a failing call
  size_t maxChunk = 0;     // bytes per successful call, 0 for all
  bool zeroWrites = false;
  int calls = 0;

 protected:
  long WriteOut(int fd, const char* data, size_t size, int* error) override {
    ++calls;
    if (zeroWrites) return 0;
    if (failures > 0) {
      --failures;
      *error = failErrno;
      return -1;
    }
    if (maxChunk > 0 && size > maxChunk) size = maxChunk;
    return CFileLogHandler::WriteOut(fd, data, size, error);
  }
};

class FileHandlerTest : public testing::Test {
 protected:
  void SetUp() override { LogForceFlush = false; }
  void TearDown() override { LogForceFlush = false; }
  std::string Prefix() { return dir / ("log/ZelvorLog/" + std::to_string(qz::ProcessId()) + "_zelvor"); }
  std::string Contents(const CFileLogHandler& h) { return ReadFile(h.FileName()); }
  TempDir dir;
};

TEST_F(FileHandlerTest, CreatesDirectoriesAndNamesFileAfterTime) {
  time_t before = time(nullptr);
  CFileLogHandler h(5, Prefix());
  ASSERT_GE(h.Fd(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "log/ZelvorLog"));
  std::regex pattern(std::regex_replace(Prefix(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                     R"(_(\d{4})_(\d{2})_(\d{2})_(\d{2})_(\d{2})_(\d{2})\.log)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(h.FileName(), m, pattern)) << h.FileName();
  EXPECT_TRUE(std::filesystem::exists(h.FileName()));
  struct tm local = *localtime(&before);
  EXPECT_EQ(local.tm_year + 1900, std::stoi(m[1]));
  EXPECT_EQ(CFileLogHandler::kBufferSize, h.BufferSize());
  EXPECT_EQ(CFileLogHandler::kMaxFileSize, h.MaxFileSize());
}

TEST_F(FileHandlerTest, DirectoriesThatCannotBeMadeOpenNoFile) {
  std::ofstream(dir / "plainfile") << "x";
  CFileLogHandler h(5, dir / "plainfile/sub/p");
  EXPECT_EQ(-1, h.Fd());
  EXPECT_TRUE(h.Write(Record(6, "dropped")));
  EXPECT_EQ(0, h.Used());
  EXPECT_TRUE(CFileLogHandler::CreateLogDirectories(dir / "a\\b/c"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "a\\b"));
}

TEST_F(FileHandlerTest, DetailedLineLayout) {
  std::string line;
  LogRecord r = Record(6, "hello there", "sdk/CPCSHandler.cpp", 321);
  r.seconds = 1715932989;  // fixed instant, shown in local time
  r.milliseconds = 7;
  CLogHandler::FormatRecord(r, &line, true);
  time_t t = static_cast<time_t>(r.seconds);
  char when[64];
  strftime(when, sizeof(when), "%d/%m/%Y %H:%M:%S.", localtime(&t));
  EXPECT_EQ(std::string("WARNING    ") + when + "007    sdk/CPCSHandler.cpp:321    hello there\n",
            line);
  line.clear();
  CLogHandler::FormatRecord(r, &line, false);
  EXPECT_EQ("hello there\n", line);
  for (int level = 0; level <= 8; ++level) EXPECT_EQ(7u, strlen(LogLevelNames[level]));
}

TEST_F(FileHandlerTest, BuffersUntilFullThenWritesWholeBuffer) {
  CFileLogHandler h(5, Prefix());
  std::string msg(1000, 'm');
  std::string line;
  CLogHandler::FormatRecord(Record(5, msg.c_str()), &line, true);
  const int per = static_cast<int>(line.size());
  int written = 0;
  while (written + per < CFileLogHandler::kBufferSize) {
    ASSERT_TRUE(h.Write(Record(5, msg.c_str())));
    written += per;
  }
  EXPECT_EQ(written, h.Used());
  EXPECT_EQ(0u, Contents(h).size()) << "nothing reaches the file before the buffer is full";
  // This record overflows: the full buffer goes out, its rest starts the buffer.
  ASSERT_TRUE(h.Write(Record(5, msg.c_str())));
  EXPECT_EQ(static_cast<size_t>(CFileLogHandler::kBufferSize), Contents(h).size());
  EXPECT_EQ(written + per - CFileLogHandler::kBufferSize, h.Used());
}

TEST_F(FileHandlerTest, RecordThatFillsBufferExactlyFlushes) {
  CFileLogHandler h(0, Prefix());
  std::string probe;
  CLogHandler::FormatRecord(Record(5, ""), &probe, true);
  // One record of exactly the buffer's size.
  std::string msg(CFileLogHandler::kBufferSize - probe.size(), 'z');
  ASSERT_TRUE(h.Write(Record(5, msg.c_str())));
  EXPECT_EQ(0, h.Used());
  EXPECT_EQ(static_cast<size_t>(CFileLogHandler::kBufferSize), Contents(h).size());
}

TEST_F(FileHandlerTest, ForceFlushWritesWithNextRecord) {
  CFileLogHandler h(5, Prefix());
  ASSERT_TRUE(h.Write(Record(5, "first")));
  ASSERT_TRUE(h.Write(Record(4, "below level")));
  EXPECT_EQ("", Contents(h));
  LogForceFlush = true;
  ASSERT_TRUE(h.Write(Record(2, "below level ignores the request")));
  EXPECT_TRUE(LogForceFlush.load());
  ASSERT_TRUE(h.Write(Record(7, "second")));
  EXPECT_FALSE(LogForceFlush.load());
  std::string text = Contents(h);
  EXPECT_NE(std::string::npos, text.find("    first\n"));
  EXPECT_NE(std::string::npos, text.find("SEVERE "));
  EXPECT_NE(std::string::npos, text.find("    second\n"));
  EXPECT_EQ(std::string::npos, text.find("below level"));
  EXPECT_EQ(0, h.Used());
}

TEST_F(FileHandlerTest, LevelEightWritesNothing) {
  CFileLogHandler h(8, Prefix());
  LogForceFlush = true;
  for (int level = 0; level <= 8; ++level) EXPECT_TRUE(h.Write(Record(level, "x")));
  EXPECT_EQ(0, h.Used());
  EXPECT_EQ("", Contents(h));
}

TEST_F(FileHandlerTest, DestructionWritesTheBuffer) {
  std::string name;
  {
    CFileLogHandler h(1, Prefix());
    h.Write(Record(1, "kept"));
    name = h.FileName();
  }
  EXPECT_NE(std::string::npos, ReadFile(name).find("kept\n"));
}

TEST_F(FileHandlerTest, RollsOverAfterOneMebibyte) {
  CFileLogHandler h(5, Prefix());
  const std::string first = h.FileName();
  // A new file is named after the second of the switch: leave the first one's.
  int64_t startSecond = 0;
  qz::WallClockNow(&startSecond, nullptr);
  ASSERT_TRUE(WaitForNextSecond(startSecond));
  std::string msg(2000, 'r');
  int records = 0;
  while (h.FileName() == first) {
    ASSERT_TRUE(h.Write(Record(5, msg.c_str())));
    ASSERT_LT(++records, 2000) << "no rollover";
  }
  auto size = std::filesystem::file_size(first);
  EXPECT_GE(size, CFileLogHandler::kMaxFileSize);
  EXPECT_LT(size, CFileLogHandler::kMaxFileSize + CFileLogHandler::kBufferSize);
  EXPECT_GE(h.Fd(), 0);
  EXPECT_TRUE(std::filesystem::exists(h.FileName()));
  EXPECT_EQ(2u, FilesUnder(dir.Path()).size());
}

TEST_F(FileHandlerTest, DiskFullTurnsFileLoggingOff) {
  ScriptedHandler h(5, Prefix());
  h.failures = 1;
  h.failErrno = ENOSPC;
  LogForceFlush = true;
  EXPECT_FALSE(h.Write(Record(5, "lost")));
  EXPECT_EQ(-1, h.Fd());
  EXPECT_EQ(0, h.Used());
  EXPECT_EQ(1, h.calls);
  // Later records are dropped without touching the file.
  LogForceFlush = true;
  EXPECT_TRUE(h.Write(Record(5, "dropped")));
  EXPECT_EQ(1, h.calls);
  EXPECT_EQ(0, h.Used());
  EXPECT_EQ(-1, h.Flush());
}

TEST_F(FileHandlerTest, OtherWriteErrorRetriesOnceInANewFile) {
  {
    ScriptedHandler h(5, Prefix());
    h.failures = 1;
    h.failErrno = EIO;
    LogForceFlush = true;
    EXPECT_TRUE(h.Write(Record(5, "survives")));
    EXPECT_EQ(2, h.calls);
    EXPECT_GE(h.Fd(), 0);
    EXPECT_NE(std::string::npos, Contents(h).find("survives\n"));
  }
  ScriptedHandler h(5, Prefix());
  h.failures = 1000;
  h.failErrno = EIO;
  LogForceFlush = true;
  EXPECT_FALSE(h.Write(Record(5, "lost")));
  EXPECT_EQ(2, h.calls) << "one fresh file, then file logging stops";
  EXPECT_EQ(-1, h.Fd());
  EXPECT_EQ(0, h.Used());
}

TEST_F(FileHandlerTest, WritesWithoutProgressDoNotLoop) {
  ScriptedHandler h(5, Prefix());
  h.zeroWrites = true;
  LogForceFlush = true;
  EXPECT_FALSE(h.Write(Record(5, "stuck")));
  EXPECT_EQ(2, h.calls);
  EXPECT_EQ(-1, h.Fd());
}

TEST_F(FileHandlerTest, PartialFlushesKeepEveryByteInOrder) {
  std::string expect;
  std::string name;
  {
    ScriptedHandler h(5, Prefix());
    h.maxChunk = 3000;  // each flush moves only a little
    std::string msg(900, 'p');
    for (int i = 0; i < 400; ++i) {
      std::string text = std::to_string(i) + msg;
      LogRecord r = Record(5, text.c_str());
      CLogHandler::FormatRecord(r, &expect, true);
      ASSERT_TRUE(h.Write(r));
      ASSERT_LE(h.Used(), h.BufferSize());
      if (i % 50 == 0) LogForceFlush = true;
    }
    name = h.FileName();
  }  // the rest goes out at destruction
  std::string text = ReadFile(name);
  ASSERT_EQ(expect.size(), text.size());
  // Times may differ by the time of the formatting; compare the messages.
  EXPECT_EQ(std::count(expect.begin(), expect.end(), '\n'), std::count(text.begin(), text.end(), '\n'));
  EXPECT_NE(std::string::npos, text.find("    399" + std::string(900, 'p') + "\n"));
  EXPECT_EQ(text.substr(text.size() - 901), expect.substr(expect.size() - 901));
}

TEST_F(FileHandlerTest, ConsoleGetsTheMessageAlone) {
  // Before the handler, which writes to the standard error it was made with.
  testing::internal::CaptureStderr();
  CFileLogHandler console(5);
  EXPECT_EQ(2, console.Fd());
  EXPECT_FALSE(console.Detailed());
  EXPECT_TRUE(console.Write(Record(5, "to the console")));
  EXPECT_TRUE(console.Write(Record(4, "too low")));
  EXPECT_EQ("to the console\n", testing::internal::GetCapturedStderr());
  EXPECT_EQ(-1, console.Flush());
}

}  // namespace
