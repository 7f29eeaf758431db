// The disk under the log fills while the library runs at log level "0"
// and a PTS pushes pictures, then has room again: the pictures go on
// while it is full, a new log file is tried at most once every 10 s, and
// within 15 s of the room coming back an alarm's "<<alarm:" line reaches
// a log file, after a line that says how many records were dropped.
//
// Through the exports, in a program linked with the library's objects, so
// that the scenario can fill the OS layer's test disk.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_OSTestDisk.h"
#include "tests/e2e/E2eHarness.h"

namespace {

using peers::WaitFor;

EAS_AlarmRecord PlateAlarm(const std::string& plate) {
  EAS_AlarmRecord a;
  std::memset(&a, 0, sizeof a);
  std::snprintf(a.alarmId, sizeof a.alarmId, "%s", plate.c_str());
  a.alarmType = 3;
  std::snprintf(a.ptsIp, sizeof a.ptsIp, "10.1.2.3");
  std::snprintf(a.message, sizeof a.message, "%s", plate.c_str());
  return a;
}

struct LogFileText {
  std::string name;
  std::string text;
};

// Every log file below the working directory, by name (that is, by time).
std::vector<LogFileText> LogFiles() {
  std::vector<LogFileText> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("log/ZelvorLog", ec)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    files.push_back({entry.path().filename().string(), text.str()});
  }
  std::sort(files.begin(), files.end(),
            [](const LogFileText& a, const LogFileText& b) { return a.name < b.name; });
  return files;
}

std::string AlarmLine(const std::string& plate) {
  return "<<alarm:  Peccancy alarm to PCS, type[3], plateNum[" + plate + "]";
}

// The library at log level "0" in a working directory of its own, online
// with a stand-in PCS and PTS.
class LogDiskFull : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pcs.Start());
    ASSERT_TRUE(pts.Start());
    EAS_SetMsgServiceCallBack(&Recorder::OnService, &recorder);
    EAS_SetPictureCallBack(&Recorder::OnPicture, &recorder);
    EAS_InitRecord init;
    std::memset(&init, 0, sizeof init);
    std::strncpy(init.logLevel, "0", sizeof init.logLevel - 1);
    ASSERT_EQ(0, EAS_Init(&init));
    ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
    EAS_PtsServerRecord record = PtsRecord(501, pts.Port());
    ASSERT_GT(EAS_AddPTS(&record), 0);
    ASSERT_TRUE(WaitFor([this] {
      return recorder.CountService(EAS_SERVER_PCS, 1) == 1 &&
             recorder.CountService(EAS_SERVER_PTS, 1) == 1;
    }));
  }
  void TearDown() override {
    qz::SetTestDiskRoom();
    EXPECT_EQ(0, EAS_Clean());
    EAS_SetMsgServiceCallBack(nullptr, nullptr);
    EAS_SetPictureCallBack(nullptr, nullptr);
    pcs.Stop();
    pts.Stop();
  }

  // A picture pushed, and counted.
  void Push() {
    if (pts.PushPicture({{"devid", "disk-full"}, {"carNum", "P" + std::to_string(pushed)}})) {
      ++pushed;
    }
  }
  // The alarm, its line written out at once while the log has a file.
  void SendAlarm(const std::string& plate) {
    const uint64_t start = qz::TickMs();
    EAS_ForceFlush();
    const EAS_AlarmRecord alarm = PlateAlarm(plate);
    EXPECT_EQ(0, EAS_SendAlarm2PCS(&alarm));
    longestCallMs = std::max(longestCallMs, qz::TickMs() - start);
  }

  WorkDirectory dir{"eas_e2e_log_disk"};  // the working directory before EAS_Init
  peers::StandInPcs pcs;
  peers::StandInPts pts;
  Recorder recorder;
  size_t pushed = 0;
  uint64_t longestCallMs = 0;  // of EAS_ForceFlush and EAS_SendAlarm2PCS together
};

TEST_F(LogDiskFull, LinesReachTheLogAgainWithin15sOfRoomAfterTheCountOfDropped) {
  SendAlarm("BEFORE");
  ASSERT_TRUE(WaitFor([] {
    for (const LogFileText& f : LogFiles()) {
      if (f.text.find(AlarmLine("BEFORE")) != std::string::npos) return true;
    }
    return false;
  })) << "the marker reaches the log before the disk fills";

  // Full until 11 s after the first write it refused: one interval between
  // tries of a file, and a second to make the try. A picture every 50 ms,
  // an alarm every 500 ms.
  qz::SetTestDiskFull(false);
  const uint64_t opensBefore = qz::TestDiskOpens();
  const uint64_t refusedBefore = qz::TestDiskRefusedWrites();
  const uint64_t fullAt = qz::TickMs();
  uint64_t failedAt = 0;
  uint64_t alarmAt = 0;
  int alarms = 0;
  while (failedAt == 0 || qz::TickMs() - failedAt < 11000) {
    ASSERT_LT(qz::TickMs() - fullAt, 60000u) << "no write was refused";
    Push();
    if (qz::TickMs() - alarmAt >= 500) {
      alarmAt = qz::TickMs();
      SendAlarm("FULL" + std::to_string(++alarms));
    }
    if (failedAt == 0 && qz::TestDiskRefusedWrites() > refusedBefore) failedAt = qz::TickMs();
    qz::SleepMs(50);
  }
  const uint64_t fullMs = qz::TickMs() - fullAt;
  const uint64_t longestWhileFull = longestCallMs;
  ASSERT_TRUE(WaitFor([this] { return recorder.Pictures().size() == pushed; }))
      << "the pictures go on while the disk is full: " << recorder.Pictures().size() << " of "
      << pushed;
  const size_t picturesWhileFull = pushed;
  const uint64_t opensWhileFull = qz::TestDiskOpens() - opensBefore;
  EXPECT_GE(opensWhileFull, 1u) << "a new file is tried";
  EXPECT_LE(opensWhileFull, 1 + fullMs / 10000) << "at most one open every 10 s";
  std::string everything;
  for (const LogFileText& f : LogFiles()) everything += f.text;
  EXPECT_EQ(std::string::npos, everything.find(AlarmLine("FULL1")));

  // Room again: an alarm every 250 ms until one's line is in a file (the
  // next try of a file is due at most 10 s after the last).
  qz::SetTestDiskRoom();
  const uint64_t roomAt = qz::TickMs();
  std::string found;
  std::string fileText;
  int sent = 0;
  uint64_t foundMs = 0;
  while (found.empty() && qz::TickMs() - roomAt < 30000) {
    SendAlarm("ROOM" + std::to_string(++sent));
    Push();
    qz::SleepMs(250);
    for (const LogFileText& f : LogFiles()) {
      for (int n = 1; n <= sent && found.empty(); ++n) {
        if (f.text.find(AlarmLine("ROOM" + std::to_string(n))) != std::string::npos) {
          found = "ROOM" + std::to_string(n);
          fileText = f.text;
          foundMs = qz::TickMs() - roomAt;
        }
      }
    }
  }
  ASSERT_FALSE(found.empty()) << "no alarm line reached the log within 30 s of the room";
  EXPECT_LE(foundMs, 15000u) << "the alarm line reached the log " << foundMs
                             << " ms after the room";
  const size_t notice = fileText.find("log: ");
  ASSERT_NE(std::string::npos, notice) << "no line says how many records were dropped";
  EXPECT_LT(notice, fileText.find(AlarmLine(found)));
  EXPECT_EQ(0u, fileText.find("SEVERE ")) << "it is the file's first line";
  EXPECT_LT(notice, fileText.find('\n')) << "it is the file's first line";
  const std::string noticeLine = fileText.substr(notice, fileText.find('\n', notice) - notice);
  const long long dropped = std::strtoll(noticeLine.c_str() + 5, nullptr, 10);
  EXPECT_GT(dropped, alarms) << noticeLine;
  EXPECT_NE(std::string::npos, noticeLine.find(" records were dropped since "));
  EXPECT_EQ(std::string::npos, fileText.find(AlarmLine("FULL1")));
  std::printf("disk full %llu ms: %llu open(s) tried, %zu pictures delivered, longest alarm call "
              "%llu ms; room again: alarm %s line in the log after %llu ms; \"%s\"\n",
              static_cast<unsigned long long>(fullMs),
              static_cast<unsigned long long>(opensWhileFull), picturesWhileFull,
              static_cast<unsigned long long>(longestWhileFull), found.c_str(),
              static_cast<unsigned long long>(foundMs), noticeLine.c_str());
}

}  // namespace
