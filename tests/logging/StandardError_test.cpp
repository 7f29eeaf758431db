// Console writers and descriptor 2: a line goes only to the standard error
// that was there when the writer was set up, never to whatever takes
// descriptor 2 later (in a daemon started with standard error closed, the
// next socket or file the process opens).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "QZ_API/QZ_OS.h"
#include "logging/LogFile.h"
#include "logging/LogInstance.h"
#include "logging/LogPrint.h"
#include "logging/TempDir.h"

namespace {

enum class Writer { kConsoleHandler, kDailyLogEcho };

struct DescriptorTwoCase {
  const char* name;
  Writer writer;
  bool openAtSetUp;  // else standard error is closed before the set-up
};

enum DescriptorTwoResult {
  kStayedOff = 0,
  kNotOnTwo = 1,          // the other file did not get descriptor 2
  kLineOnOtherFile = 2,   // a log line went to it
};

// The writer of one case, set up when made.
class ConsoleWriter {
 public:
  explicit ConsoleWriter(Writer writer) : writer_(writer) {
    if (writer_ == Writer::kConsoleHandler) {
      GetLogInstance()->SetConsoleHandler(LOG_INFO);
    } else {
      daily_.SetEchoConsole(true);
    }
  }
  void Line(const char* text) {
    if (writer_ == Writer::kConsoleHandler) {
      QZ_LOG(LOG_INFO, "%s", text);
    } else {
      daily_.Print("StandardError_test.cpp", 1, 3, "%s", text);
    }
  }

 private:
  Writer writer_;
  LogFile daily_;
};

int LogAfterDescriptorTwoChanges(const DescriptorTwoCase& c, const std::filesystem::path& dir) {
  if (!c.openAtSetUp) qz::FileClose(2);
  ConsoleWriter writer(c.writer);
  if (c.openAtSetUp) {
    writer.Line("reaches the first standard error");
    qz::FileClose(2);
  }
  // The C runtime hands out the lowest free descriptor: 2.
  const std::string path = (dir / "other.txt").string();
  std::FILE* other = std::fopen(path.c_str(), "wb");
  if (other == nullptr) return kNotOnTwo;
  qz::FileWrite(2, "on two\n", 7, nullptr);
  writer.Line("must never reach descriptor 2");
  std::fclose(other);
  const std::string text = ReadFile(path);
  if (text.find("on two\n") != 0) return kNotOnTwo;
  return text == "on two\n" ? kStayedOff : kLineOnOtherFile;
}

TEST(StandardErrorTest, LinesNeverGoToALaterFileOnDescriptorTwo) {
  const DescriptorTwoCase cases[] = {
      {"console handler, standard error closed at set-up", Writer::kConsoleHandler, false},
      {"console handler, standard error replaced after set-up", Writer::kConsoleHandler, true},
      {"daily log echo, standard error closed at set-up", Writer::kDailyLogEcho, false},
      {"daily log echo, standard error replaced after set-up", Writer::kDailyLogEcho, true},
  };
  // A child process for each, so that closing standard error touches no
  // other test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const DescriptorTwoCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Before the change the line reaches the standard error of the set-up.
    const char* before = c.openAtSetUp ? "reaches the first standard error" : "";
    EXPECT_EXIT(
        {
          const int code = LogAfterDescriptorTwoChanges(c, dir.Path());
          DeleteLogInstance();
          std::error_code ec;
          std::filesystem::remove_all(dir.Path(), ec);  // exit skips the destructors
          std::exit(code);
        },
        testing::ExitedWithCode(kStayedOff), before)
        << "exit codes: 1 the file did not get descriptor 2, 2 a line reached it";
  }
}

}  // namespace
