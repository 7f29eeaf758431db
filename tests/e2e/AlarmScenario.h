// What the scenarios that send alarms by the thousand share: numbered alarm
// records, a stand-in PCS that keeps only the numbers of the alarms it got,
// reading numbers out of log lines, and a fixture that starts the library
// without log output of its own and reads its log through a capture.
//
// For programs linked with the library's objects (they read its counts).
#ifndef TESTS_E2E_ALARMSCENARIO_H
#define TESTS_E2E_ALARMSCENARIO_H

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "messaging/CMessageLayer.h"
#include "messaging/KGMMessage.h"
#include "tests/e2e/E2eHarness.h"
#include "tests/logging/LogCapture.h"

// Alarm number `number`: its id is "A" and the number, at least 5 digits.
inline EAS_AlarmRecord NumberedAlarm(uint32_t number) {
  EAS_AlarmRecord a;
  std::memset(&a, 0, sizeof a);
  std::snprintf(a.alarmId, sizeof a.alarmId, "A%05u", number);
  a.channelNo = 2;
  a.alarmType = 3;
  std::snprintf(a.ptsIp, sizeof a.ptsIp, "10.1.2.3");
  std::snprintf(a.ptsIpy, sizeof a.ptsIpy, "10.1.2.4");
  a.picPort = 8080;
  a.picPorty = 8081;
  a.alarmTime = 1766839212;
  std::snprintf(a.message, sizeof a.message, "ZA12345");
  return a;
}

// The number in `line` right after `before`; -1 when there is none.
inline int64_t NumberAfter(const std::string& line, const std::string& before) {
  const size_t at = line.find(before);
  if (at == std::string::npos) return -1;
  return std::strtoll(line.c_str() + at + before.size(), nullptr, 10);
}

// The number in `line` right before `after`; -1 when there is none.
inline int64_t NumberBefore(const std::string& line, const std::string& after) {
  const size_t at = line.find(after);
  if (at == std::string::npos || at == 0) return -1;
  size_t begin = at;
  while (begin > 0 && line[begin - 1] >= '0' && line[begin - 1] <= '9') --begin;
  if (begin == at) return -1;
  return std::strtoll(line.c_str() + begin, nullptr, 10);
}

inline std::vector<std::string> LinesHolding(const LogCapture& log, const std::string& part) {
  std::vector<std::string> out;
  for (const std::string& line : log.Lines()) {
    if (line.find(part) != std::string::npos) out.push_back(line);
  }
  return out;
}

// A stand-in PCS that keeps, of every "cuDpAlarm", only the number of its
// id, in arrival order: cheap for hundreds of thousands.
class AlarmCountingPcs : public peers::StandInPcs {
 public:
  AlarmCountingPcs() {
    KeepMessages(false);
    expires = 3600;  // no heartbeat in a scenario
  }
  ~AlarmCountingPcs() override { Stop(); }  // as ~StandInPcs

  std::vector<uint32_t> Numbers() {
    std::lock_guard<std::mutex> guard(mutex_);
    return numbers_;
  }
  size_t Count() {
    std::lock_guard<std::mutex> guard(mutex_);
    return numbers_.size();
  }

 protected:
  void OnMessage(const peers::WireMessage& m) override {
    if (!m.isResponse && m.operation == "cuDpAlarm") {
      const std::string id = m.Form()["id"];
      const uint32_t number =
          id.size() > 1 ? static_cast<uint32_t>(std::strtoul(id.c_str() + 1, nullptr, 10)) : 0;
      std::lock_guard<std::mutex> guard(mutex_);
      numbers_.push_back(number);
    }
    peers::StandInPcs::OnMessage(m);
  }

 private:
  std::mutex mutex_;
  std::vector<uint32_t> numbers_;
};

// The library started with reconnect intervals of 0 s and no log output of
// its own; the scenario reads the log through a capture. The capture goes
// before EAS_Clean, which deletes the logger. Afterwards no protocol message
// and no text held for sending may outlive EAS_Clean.
class QuietLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    baseline_ = LiveMessageCount();
    EAS_SetMsgServiceCallBack(&Recorder::OnService, &recorder);
    EAS_InitRecord init;
    std::memset(&init, 0, sizeof init);
    std::strncpy(init.logLevel, "9", sizeof init.logLevel - 1);
    ASSERT_EQ(0, EAS_Init(&init));
    log.reset(new LogCapture);
  }
  void TearDown() override {
    log.reset();
    EXPECT_EQ(0, EAS_Clean());
    EAS_SetMsgServiceCallBack(nullptr, nullptr);
    EXPECT_EQ(baseline_, LiveMessageCount()) << "protocol messages outlived EAS_Clean";
    EXPECT_EQ(0, HeldSendBytes()) << "texts held for sending outlived EAS_Clean";
  }

  // Starts `pcs` so that it reads nothing after its register answer,
  // registers with it and waits until it is online and has stopped.
  void RegisterWithStalledPcs(AlarmCountingPcs& pcs) {
    pcs.stopReadingAfterRegister = true;
    ASSERT_TRUE(pcs.Start());
    ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
    ASSERT_TRUE(peers::WaitFor([&] { return recorder.CountService(EAS_SERVER_PCS, 1) == 1; }));
    ASSERT_TRUE(peers::WaitFor([&] { return pcs.ReadingPaused(); }));
  }

  Recorder recorder;
  std::unique_ptr<LogCapture> log;

 private:
  int32_t baseline_ = 0;
};

#endif  // TESTS_E2E_ALARMSCENARIO_H
