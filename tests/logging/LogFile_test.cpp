#include "logging/LogFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "logging/FullDisk.h"
#include "logging/TempDir.h"

namespace {

qz::LocalTime At(int year, int month, int day, int hour, int minute, int second, int ms) {
  qz::LocalTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  t.millisecond = ms;
  return t;
}

void PrintAt(LogFile& log, const qz::LocalTime& t, const char* file, int line, int level,
             const char* format, ...) QZ_PRINTF_LIKE(6, 7);
void PrintAt(LogFile& log, const qz::LocalTime& t, const char* file, int line, int level,
             const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  log.VPrintAt(t, file, line, level, format, ap);
  va_end(ap);
}

std::string Tid() { return std::to_string(qz::CurrentThreadId()); }

TEST(LogFile, InitialSettingsWriteNothing) {
  TempDir dir;
  LogFile log;
  EXPECT_EQ(2, log.MinLevel());
  testing::internal::CaptureStderr();
  EXPECT_EQ(0, log.Print(__FILE__, __LINE__, 3, "nothing %d", 1));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_FALSE(log.IsFileOpen());
}

TEST(LogFile, BelowMinimumLevelOpensNoFile) {
  TempDir dir;
  LogFile log;
  log.SetPathPrefix(dir / "rt");
  log.Print(__FILE__, __LINE__, 1, "debug");
  EXPECT_FALSE(log.IsFileOpen());
  EXPECT_TRUE(FilesUnder(dir.Path()).empty());
}

TEST(LogFile, LineLayoutAndDayFile) {
  TempDir dir;
  LogFile log;
  log.SetPathPrefix(dir / "rt");
  PrintAt(log, At(2024, 1, 3, 9, 5, 7, 42), "src\\QZ_API/ThreadBase.cpp", 78, 3, "failed %d", 22);
  PrintAt(log, At(2024, 1, 3, 23, 59, 59, 999), "plain.cpp", 5, 2, "%s", "info");
  PrintAt(log, At(2024, 1, 3, 0, 0, 0, 0), nullptr, 1, 9, "high");  // clamped to the last tag
  EXPECT_TRUE(log.IsFileOpen());
  std::string text = ReadFile(dir.Path() / "rt-2024-01-03.log");
  EXPECT_EQ("[0103 09:05:07.042][ThreadBase.cpp:78] TID " + Tid() + " [ERR]failed 22\r\n" +
                "[0103 23:59:59.999][plain.cpp:5] TID " + Tid() + " [INFO]info\r\n" +
                "[0103 00:00:00.000][:1] TID " + Tid() + " [ERR]high\r\n",
            text);
}

TEST(LogFile, LevelTagsAndEcho) {
  LogFile log;
  log.SetMinLevel(0);
  // Before the echo, which writes to the standard error it was turned on with.
  testing::internal::CaptureStderr();
  log.SetEchoConsole(true);
  for (int level = 0; level < 4; ++level) {
    PrintAt(log, At(2024, 12, 31, 1, 2, 3, 4), "a/b.cpp", level, level, "m");
  }
  std::string err = testing::internal::GetCapturedStderr();
  std::string head = "[1231 01:02:03.004][b.cpp:";
  EXPECT_EQ(head + "0] TID " + Tid() + " []m\r\n" + head + "1] TID " + Tid() + " [DEBUG]m\r\n" +
                head + "2] TID " + Tid() + " [INFO]m\r\n" + head + "3] TID " + Tid() +
                " [ERR]m\r\n",
            err);
}

TEST(LogFile, LongMessageIsCutToTheLineLimit) {
  TempDir dir;
  LogFile log;
  log.SetPathPrefix(dir / "rt");
  std::string longText(5000, 'x');
  PrintAt(log, At(2024, 5, 6, 7, 8, 9, 10), "f.cpp", 1, 3, "%s", longText.c_str());
  std::string text = ReadFile(dir.Path() / "rt-2024-05-06.log");
  ASSERT_EQ(static_cast<size_t>(LogFile::kMaxLine) + 2, text.size());
  EXPECT_EQ("x\r\n", text.substr(text.size() - 3));
}

TEST(LogFile, NextDaySwitchesFile) {
  TempDir dir;
  LogFile log;
  log.SetPathPrefix(dir / "rt");
  PrintAt(log, At(2024, 1, 3, 23, 59, 59, 0), "f.cpp", 1, 2, "old");
  PrintAt(log, At(2024, 1, 4, 0, 0, 1, 0), "f.cpp", 2, 2, "new");
  PrintAt(log, At(2024, 1, 4, 0, 0, 2, 0), "f.cpp", 3, 2, "again");
  std::string oldDay = ReadFile(dir.Path() / "rt-2024-01-03.log");
  std::string newDay = ReadFile(dir.Path() / "rt-2024-01-04.log");
  EXPECT_NE(std::string::npos, oldDay.find("]old\r\n"));
  EXPECT_EQ(std::string::npos, oldDay.find("new"));
  EXPECT_NE(std::string::npos, newDay.find("]new\r\n"));
  EXPECT_NE(std::string::npos, newDay.find("]again\r\n"));
  // An existing day file is appended to.
  EXPECT_EQ(0, log.Reopen(2024, 1, 3));
  PrintAt(log, At(2024, 1, 3, 12, 0, 0, 0), "f.cpp", 4, 2, "back");
  oldDay = ReadFile(dir.Path() / "rt-2024-01-03.log");
  EXPECT_NE(std::string::npos, oldDay.find("]old\r\n"));
  EXPECT_NE(std::string::npos, oldDay.find("]back\r\n"));
}

// The day file named by the prefix and today's date.
std::filesystem::path DayFile(const TempDir& dir) {
  qz::LocalTime t;
  qz::LocalTimeNow(&t);
  char name[32];
  std::snprintf(name, sizeof(name), "rt-%04d-%02d-%02d.log", t.year, t.month, t.day);
  return dir.Path() / name;
}

std::string NoticeOf(uint64_t dropped) {
  return " [ERR]log: " + std::to_string(dropped) +
         (dropped == 1 ? " record was dropped since " : " records were dropped since ");
}

TEST(LogFile, FileThatCannotBeOpenedIsTriedAgainAtMostOncePerInterval) {
  TempDir dir;
  LogFile log;
  const uint32_t kInterval = 200;
  log.SetRetryIntervalMs(kInterval);
  log.SetPathPrefix(dir / "rt");
  uint64_t dropped = 0;
  {
    FullDisk disk(true);
    const uint64_t opensBefore = qz::TestDiskOpens();
    const uint64_t start = qz::TickMs();
    while (qz::TickMs() - start < 4 * kInterval) {
      log.Print("f.cpp", 1, 3, "dropped");
      ++dropped;
      qz::SleepMs(5);
    }
    const uint64_t opens = qz::TestDiskOpens() - opensBefore;
    EXPECT_GE(opens, 3u);
    EXPECT_LE(opens, 1 + (qz::TickMs() - start) / kInterval);
    EXPECT_FALSE(log.IsFileOpen());
    EXPECT_EQ(dropped, log.Dropped());
    disk.Room();
    const uint64_t room = qz::TickMs();
    while (!log.IsFileOpen()) {
      log.Print("f.cpp", 2, 3, "after");
      if (!log.IsFileOpen()) ++dropped;
      ASSERT_LT(qz::TickMs() - room, 20u * kInterval) << "no file again";
      qz::SleepMs(5);
    }
  }
  EXPECT_EQ(0u, log.Dropped());
  const std::string text = ReadFile(DayFile(dir));
  const std::string first = text.substr(0, text.find("\r\n") + 2);
  EXPECT_NE(std::string::npos, first.find("[LogFile.cpp:")) << first;
  EXPECT_NE(std::string::npos, first.find(NoticeOf(dropped))) << first << dropped;
  // Then the record that found the file, and nothing else.
  EXPECT_EQ(text.size() - 2, text.find("\r\n", first.size())) << text;
  EXPECT_EQ("]after\r\n", text.substr(text.size() - 8));
}

TEST(LogFile, FullDiskKeepsTheFileAndTheNextLineSaysWhatWasLost) {
  TempDir dir;
  LogFile log;
  log.SetPathPrefix(dir / "rt");
  log.Print("f.cpp", 1, 3, "before");
  ASSERT_TRUE(log.IsFileOpen());
  {
    FullDisk disk(false);
    const uint64_t opensBefore = qz::TestDiskOpens();
    for (int i = 0; i < 3; ++i) log.Print("f.cpp", 2, 3, "lost");
    EXPECT_TRUE(log.IsFileOpen());
    EXPECT_EQ(3u, log.Dropped());
    EXPECT_EQ(opensBefore, qz::TestDiskOpens()) << "the open file is kept";
  }
  log.Print("f.cpp", 3, 3, "after");
  const std::string text = ReadFile(DayFile(dir));
  const size_t before = text.find("]before\r\n");
  const size_t notice = text.find(NoticeOf(3));
  const size_t after = text.find("]after\r\n");
  ASSERT_NE(std::string::npos, before);
  ASSERT_NE(std::string::npos, notice) << text;
  ASSERT_NE(std::string::npos, after);
  EXPECT_LT(before, notice);
  EXPECT_LT(notice, after);
  EXPECT_EQ(std::string::npos, text.find("lost"));
  EXPECT_EQ(0u, log.Dropped());
}

TEST(LogFile, UnopenableFileLeavesOnlyEchoes) {
  TempDir dir;
  LogFile log;
  log.SetPathPrefix(dir / "missing/rt");  // no such directory
  log.Print("f.cpp", 1, 3, "dropped");
  EXPECT_FALSE(log.IsFileOpen());
}

}  // namespace
