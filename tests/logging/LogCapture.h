// Keeps every line the process-wide logger writes while it lives, for the
// tests that check what reaches the log (and what never must). Lines may
// come from any thread: CountHolding and Lines read them under the lock;
// `lines` itself only once no other thread logs.
#ifndef TESTS_LOGGING_LOGCAPTURE_H
#define TESTS_LOGGING_LOGCAPTURE_H

#include <mutex>
#include <string>
#include <vector>

#include "logging/CLogHandler.h"
#include "logging/LogCore.h"
#include "logging/LogInstance.h"
#include "logging/LogRecord.h"

class LogCapture : public CLogHandler {
 public:
  LogCapture() { slot_ = GetLogInstance()->Core()->AddHandler(this); }
  ~LogCapture() override { GetLogInstance()->Core()->ClearSlot(slot_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Write(const LogRecord& record) override {
    std::lock_guard<std::mutex> guard(mutex_);
    lines.emplace_back(record.text);
    return true;
  }

  std::vector<std::string> Lines() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return lines;
  }

  // The number of lines holding every one of `parts`.
  size_t CountHolding(const std::vector<std::string>& parts) const {
    std::lock_guard<std::mutex> guard(mutex_);
    size_t n = 0;
    for (const std::string& line : lines) {
      bool all = true;
      for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
      n += all ? 1 : 0;
    }
    return n;
  }

  std::vector<std::string> lines;

 private:
  mutable std::mutex mutex_;
  int slot_;
};

#endif  // TESTS_LOGGING_LOGCAPTURE_H
