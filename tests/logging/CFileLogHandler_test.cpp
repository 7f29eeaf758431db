#include "logging/CFileLogHandler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <regex>
#include <string>

#include "logging/FullDisk.h"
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

  // One record whose flush finds the disk full: from here the handler has
  // no file and tries a new one after `retryMs`.
  void LoseTheFile(int retryMs) {
    SetRetryIntervalMs(retryMs);
    failures = 1;
    failErrno = ENOSPC;
    LogForceFlush = true;
    EXPECT_FALSE(Write(Record(5, "lost")));
  }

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

TEST_F(FileHandlerTest, DiskFullDropsAndCountsRecordsUntilATryIsDue) {
  ScriptedHandler h(5, Prefix());
  h.failures = 1;
  h.failErrno = ENOSPC;
  LogForceFlush = true;
  EXPECT_FALSE(h.Write(Record(5, "lost")));
  EXPECT_EQ(-1, h.Fd());
  EXPECT_EQ(0, h.Used());
  EXPECT_EQ(1, h.calls);
  // Later records are dropped without touching the file, within the 10 s
  // before the next try.
  LogForceFlush = true;
  EXPECT_TRUE(h.Write(Record(5, "dropped")));
  EXPECT_EQ(1, h.calls);
  EXPECT_EQ(0, h.Used());
  EXPECT_EQ(-1, h.Flush());
  EXPECT_EQ(2u, h.Dropped());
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
  EXPECT_EQ(2, h.calls) << "one fresh file, then none until a try is due";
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

// The local time of a wall-clock second as the drop notice writes it.
std::string LocalSecond(int64_t seconds) {
  qz::LocalTime t;
  qz::ToLocalTime(seconds, 0, &t);
  char text[32];
  std::snprintf(text, sizeof(text), "%02d/%02d/%d %02d:%02d:%02d", t.day, t.month, t.year, t.hour,
                t.minute, t.second);
  return text;
}

int64_t NowSecond() {
  int64_t now = 0;
  qz::WallClockNow(&now, nullptr);
  return now;
}

std::string NoticeOf(uint64_t dropped) {
  return "log: " + std::to_string(dropped) +
         (dropped == 1 ? " record was dropped since " : " records were dropped since ");
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

// Writes a forced record every few ms until one finds a file; false when
// none did within `deadlineMs`. Counts the records that did not.
bool WriteUntilAFileTakesIt(CFileLogHandler& h, uint64_t deadlineMs, uint64_t* dropped,
                            const char* text = "after") {
  const uint64_t start = qz::TickMs();
  for (;;) {
    LogForceFlush = true;
    h.Write(Record(5, text));
    if (h.Fd() >= 0) return true;
    ++*dropped;
    if (qz::TickMs() - start > deadlineMs) return false;
    qz::SleepMs(5);
  }
}

struct DiskCase {
  const char* name;
  bool opensFail;  // the full disk takes no new file either
};

void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.name; }

class FileHandlerOnAFullDisk : public FileHandlerTest,
                               public testing::WithParamInterface<DiskCase> {};

// Full for a while, then room: records are dropped and counted, a new file
// is tried at most once per interval, and once one takes lines its first
// line says how many records were dropped since when.
TEST_P(FileHandlerOnAFullDisk, ResumesWithinTheIntervalAndSaysWhatWasDropped) {
  const uint32_t kInterval = 300;
  CFileLogHandler h(5, Prefix());
  h.SetRetryIntervalMs(kInterval);
  LogForceFlush = true;
  ASSERT_TRUE(h.Write(Record(5, "before")));
  const std::string first = h.FileName();
  ASSERT_NE(std::string::npos, Contents(h).find("    before\n"));

  FullDisk disk(GetParam().opensFail);
  const uint64_t opensBefore = qz::TestDiskOpens();
  ASSERT_TRUE(h.Write(Record(5, "buffered")));
  LogForceFlush = true;
  const int64_t failedFrom = NowSecond();
  EXPECT_FALSE(h.Write(Record(5, "lost")));  // the flush fails: the buffer's 2 go
  const int64_t failedTo = NowSecond();
  EXPECT_EQ(-1, h.Fd());
  EXPECT_EQ(2u, h.Dropped());
  uint64_t dropped = 2;
  const uint64_t start = qz::TickMs();
  while (qz::TickMs() - start < 4 * kInterval) {
    LogForceFlush = true;
    EXPECT_TRUE(h.Write(Record(5, "while full")));
    ++dropped;
    qz::SleepMs(5);
  }
  const uint64_t elapsed = qz::TickMs() - start;
  const uint64_t opens = qz::TestDiskOpens() - opensBefore;
  EXPECT_GE(opens, 3u) << "a new file is tried once per interval";
  EXPECT_LE(opens, 1 + elapsed / kInterval) << "never more often";
  EXPECT_EQ(-1, h.Fd());
  EXPECT_EQ(dropped, h.Dropped());
  EXPECT_EQ(0, h.Used());
  EXPECT_EQ(1u, FilesUnder(dir.Path()).size()) << "no try leaves a file behind";

  disk.Room();
  const uint64_t room = qz::TickMs();
  ASSERT_TRUE(WriteUntilAFileTakesIt(h, 20 * kInterval, &dropped));
  // The last try was at most an interval before the room came back (and
  // some room for a slow host).
  EXPECT_LE(qz::TickMs() - room, kInterval + 500);
  EXPECT_EQ(0u, h.Dropped());
  ASSERT_NE(first, h.FileName());
  const std::string text = Contents(h);
  const std::string line = FirstLine(text);
  EXPECT_EQ(0u, line.find("SEVERE     ")) << line;
  const size_t at = line.find(NoticeOf(dropped));
  ASSERT_NE(std::string::npos, at) << line << "expected " << dropped;
  const std::string since = line.substr(at + NoticeOf(dropped).size(), 19);
  EXPECT_TRUE(since == LocalSecond(failedFrom) || since == LocalSecond(failedTo)) << since;
  EXPECT_NE(std::string::npos, line.find(" (no file could be written)\n")) << line;
  EXPECT_EQ(line + FirstLine(text.substr(line.size())), text) << "then the record that resumed";
  EXPECT_NE(std::string::npos, text.find("    after\n"));
}

INSTANTIATE_TEST_SUITE_P(OpensWorkOrNot, FileHandlerOnAFullDisk,
                         testing::Values(DiskCase{"NewFilesStillOpen", false},
                                         DiskCase{"NewFilesCannotOpen", true}),
                         [](const testing::TestParamInfo<DiskCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(FileHandlerTest, FileThatCannotBeOpenedAtTheStartIsTriedAgain) {
  const std::string prefix = Prefix();
  std::filesystem::create_directories(dir.Path() / "log");
  std::ofstream(dir / "log/ZelvorLog") << "x";  // a file where the directory goes
  CFileLogHandler h(5, prefix);
  h.SetRetryIntervalMs(100);
  EXPECT_EQ(-1, h.Fd());
  std::filesystem::remove(dir.Path() / "log/ZelvorLog");
  uint64_t dropped = 0;
  ASSERT_TRUE(WriteUntilAFileTakesIt(h, 5000, &dropped));
  EXPECT_GE(dropped, 1u);
  EXPECT_NE(std::string::npos, FirstLine(Contents(h)).find(NoticeOf(dropped)));
}

// A flush that moved part of the buffer, then a full disk: every record
// with a byte that did not reach the file is counted, the one cut too.
TEST_F(FileHandlerTest, RecordsLostWithTheBufferAreCountedExactly) {
  ScriptedHandler h(5, Prefix());
  h.SetRetryIntervalMs(50);
  std::string msg(1000, 'c');
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(h.Write(Record(5, msg.c_str())));
  h.maxChunk = 2500;
  LogForceFlush = true;
  ASSERT_TRUE(h.Write(Record(5, msg.c_str())));
  const std::string written = Contents(h);
  ASSERT_EQ(2500u, written.size());
  ASSERT_NE('\n', written.back()) << "a record is cut at the end of what was written";
  h.failures = 1;
  h.failErrno = ENOSPC;
  LogForceFlush = true;
  EXPECT_FALSE(h.Write(Record(5, msg.c_str())));
  const uint64_t complete = static_cast<uint64_t>(std::count(written.begin(), written.end(), '\n'));
  EXPECT_EQ(12u - complete, h.Dropped());

  // A record that overflows the full buffer, which then cannot be written:
  // its start went with the buffer, its rest is dropped, it counts once.
  ScriptedHandler g(5, Prefix());
  std::string line;
  CLogHandler::FormatRecord(Record(5, msg.c_str()), &line, true);
  uint64_t buffered = 0;
  while (g.Used() + static_cast<int>(line.size()) < g.BufferSize()) {
    ASSERT_TRUE(g.Write(Record(5, msg.c_str())));
    ++buffered;
  }
  g.failures = 1;
  g.failErrno = ENOSPC;
  EXPECT_FALSE(g.Write(Record(5, msg.c_str())));
  EXPECT_EQ(buffered + 1, g.Dropped());
}

TEST_F(FileHandlerTest, AfterResumingBuffersAndRollsOverAsBefore) {
  ScriptedHandler h(5, Prefix());
  h.LoseTheFile(50);
  qz::SleepMs(60);
  ASSERT_TRUE(h.Write(Record(5, "buffered")));  // resumes: the notice goes out at once
  ASSERT_GE(h.Fd(), 0);
  EXPECT_EQ(CFileLogHandler::kBufferSize, h.BufferSize());
  EXPECT_EQ(CFileLogHandler::kMaxFileSize, h.MaxFileSize());
  EXPECT_GT(h.Used(), 0);
  const std::string resumed = h.FileName();
  EXPECT_EQ(std::string::npos, Contents(h).find("buffered")) << "lines wait in the buffer again";
  EXPECT_NE(std::string::npos, Contents(h).find(NoticeOf(1)));
  ASSERT_TRUE(WaitForNextSecond(NowSecond()));
  std::string msg(2000, 'r');
  int records = 0;
  while (h.FileName() == resumed) {
    ASSERT_TRUE(h.Write(Record(5, msg.c_str())));
    ASSERT_LT(++records, 2000) << "no rollover";
  }
  EXPECT_GE(std::filesystem::file_size(resumed), CFileLogHandler::kMaxFileSize);
  EXPECT_LT(std::filesystem::file_size(resumed),
            CFileLogHandler::kMaxFileSize + CFileLogHandler::kBufferSize);
}

TEST_F(FileHandlerTest, DestructionAfterAnOutageWritesWhatWasDropped) {
  {
    ScriptedHandler h(5, Prefix());
    h.LoseTheFile(50);
    EXPECT_TRUE(h.Write(Record(5, "dropped")));
    qz::SleepMs(60);
  }
  std::string all;
  for (const auto& file : FilesUnder(dir.Path())) all += ReadFile(file);
  EXPECT_NE(std::string::npos, all.find(NoticeOf(2))) << all;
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
