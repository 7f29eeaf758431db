// The runtime's daily log. The lock covers the date check, the switch of
// files and the write itself, so that no thread writes into a file that
// another thread is closing at the change of day.
#include "logging/LogFile.h"

#include <cstring>

#include "QZ_API/QZ_NeverDestroyed.h"
#include "QZ_API/QZ_Text.h"

namespace {

const char* const kLevelTags[] = {"[]", "[DEBUG]", "[INFO]", "[ERR]"};

const char* LevelTag(int level) {
  if (level < 0) level = 0;
  if (level > 3) level = 3;
  return kLevelTags[level];
}

const char* BaseName(const char* path) {
  if (path == nullptr) return "";
  const char* base = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') base = p + 1;
  }
  return base;
}

}  // namespace

LogFile::LogFile()
    : echoConsole_(false),
      echoDebugger_(false),
      fileYear_(0),
      fileMonth_(0),
      fileDay_(0),
      minLevel_(2),
      fd_(-1),
      echoTarget_{false, {0, 0, 0}} {}

LogFile::~LogFile() {
  echoConsole_.store(false);
  echoDebugger_.store(false);
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    pathPrefix_.clear();
    CloseLocked();
  }
  lock_.Destroy();
}

LogFile& LogFile::Global() {
  // Never destroyed: the runtime logs from threads that may run into the
  // host's exit.
  static QZ_NeverDestroyed<LogFile> instance;
  return *instance;
}

int LogFile::Print(const char* file, int line, int level, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  VPrint(file, line, level, format, ap);
  va_end(ap);
  return 0;
}

int LogFile::VPrint(const char* file, int line, int level, const char* format, va_list args) {
  if (level < minLevel_.load()) return 0;
  qz::LocalTime now;
  qz::LocalTimeNow(&now);
  return VPrintAt(now, file, line, level, format, args);
}

int LogFile::VPrintAt(const qz::LocalTime& now, const char* file, int line, int level,
                      const char* format, va_list args) {
  if (level < minLevel_.load()) return 0;

  QZ_Guard<QZ_Mutex> guard(lock_);
  const uint32_t year = static_cast<uint32_t>(now.year);
  const uint32_t month = static_cast<uint32_t>(now.month);
  const uint32_t day = static_cast<uint32_t>(now.day);
  if (!pathPrefix_.empty() &&
      (fd_ < 0 || year != fileYear_ || month != fileMonth_ || day != fileDay_)) {
    ReopenLocked(year, month, day);
  }
  const bool toConsole = echoConsole_.load();
  const bool toDebugger = echoDebugger_.load();
  if (!toConsole && !toDebugger && fd_ < 0) return 0;

  // Head and message share kMaxLine characters; "\r\n" and the terminator
  // follow.
  char text[kMaxLine + 3];
  int used = SafeSnprintf(text, kMaxLine + 1, "[%02d%02d %02d:%02d:%02d.%03d][%s:%d] TID %d %s",
                          now.month, now.day, now.hour, now.minute, now.second, now.millisecond,
                          BaseName(file), line, static_cast<int>(qz::CurrentThreadId()),
                          LevelTag(level));
  if (format != nullptr && used < kMaxLine) {
    used += SafeVsnprintf(text + used, kMaxLine + 1 - used, format, args);
  }
  text[used] = '\r';
  text[used + 1] = '\n';
  text[used + 2] = '\0';
  const size_t size = static_cast<size_t>(used) + 2;

  if (toConsole) qz::StdErrWrite(echoTarget_, text, size, nullptr);
  if (toDebugger) qz::DebugOutput(text);
  if (fd_ >= 0) qz::FileWrite(fd_, text, size, nullptr);
  return 0;
}

int LogFile::Reopen(uint32_t year, uint32_t month, uint32_t day) {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return ReopenLocked(year, month, day);
}

int LogFile::ReopenLocked(uint32_t year, uint32_t month, uint32_t day) {
  if (fd_ >= 0 && year == fileYear_ && month == fileMonth_ && day == fileDay_) return 0;
  char name[2068];
  SafeSnprintf(name, sizeof(name), "%s-%04u-%02u-%02u.log", pathPrefix_.c_str(), year, month,
               day);
  int fd = qz::FileOpenAppend(name, nullptr);
  CloseLocked();
  if (fd >= 0) {
    fd_ = fd;
    fileYear_ = year;
    fileMonth_ = month;
    fileDay_ = day;
  }
  return 0;
}

void LogFile::CloseLocked() {
  if (fd_ >= 0) qz::FileClose(fd_);
  fd_ = -1;
  fileYear_ = 0;
  fileMonth_ = 0;
  fileDay_ = 0;
}

void LogFile::SetEchoConsole(bool on) {
  QZ_Guard<QZ_Mutex> guard(lock_);
  if (on) echoTarget_ = qz::StdErrNote();
  echoConsole_.store(on);
}

void LogFile::SetPathPrefix(const std::string& prefix) {
  QZ_Guard<QZ_Mutex> guard(lock_);
  if (prefix == pathPrefix_) return;
  pathPrefix_ = prefix;
  CloseLocked();
}

bool LogFile::IsFileOpen() {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return fd_ >= 0;
}
