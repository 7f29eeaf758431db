// The runtime's daily log. The lock covers the date check, the switch of
// files and the write itself, so that no thread writes into a file that
// another thread is closing at the change of day.
#include "logging/LogFile.h"

#include <cstring>

#include "QZ_API/QZ_NeverDestroyed.h"
#include "QZ_API/QZ_Text.h"

namespace {

const char* const kLevelTags[] = {"[]", "[DEBUG]", "[INFO]", "[ERR]"};
// The level of the line on records dropped: the highest, whatever the
// minimum.
constexpr int kDroppedNoticeLevel = 3;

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

// The line's head into text[0..kMaxLine]; returns its length.
int FormatHead(char* text, const qz::LocalTime& now, const char* file, int line, int level) {
  return SafeSnprintf(text, LogFile::kMaxLine + 1,
                      "[%02d%02d %02d:%02d:%02d.%03d][%s:%d] TID %d %s", now.month, now.day,
                      now.hour, now.minute, now.second, now.millisecond, BaseName(file), line,
                      static_cast<int>(qz::CurrentThreadId()), LevelTag(level));
}

// Ends the `used` characters of text with "\r\n" and a terminator; returns
// the bytes to write.
size_t EndLine(char* text, int used) {
  text[used] = '\r';
  text[used + 1] = '\n';
  text[used + 2] = '\0';
  return static_cast<size_t>(used) + 2;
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
  if (!pathPrefix_.empty()) {
    // An open file switches at the change of day at once; a file that
    // could not be opened is tried again only when a try is due.
    const bool otherDay = year != fileYear_ || month != fileMonth_ || day != fileDay_;
    if (fd_ >= 0 ? otherDay : outage_.RetryDue(qz::TickMs())) ReopenLocked(year, month, day);
    if (fd_ < 0) outage_.Drop(1, now);
  }
  const bool toConsole = echoConsole_.load();
  const bool toDebugger = echoDebugger_.load();
  if (!toConsole && !toDebugger && fd_ < 0) return 0;

  // Head and message share kMaxLine characters; "\r\n" and the terminator
  // follow.
  char text[kMaxLine + 3];
  int used = FormatHead(text, now, file, line, level);
  if (format != nullptr && used < kMaxLine) {
    used += SafeVsnprintf(text + used, kMaxLine + 1 - used, format, args);
  }
  const size_t size = EndLine(text, used);

  if (toConsole) qz::StdErrWrite(echoTarget_, text, size, nullptr);
  if (toDebugger) qz::DebugOutput(text);
  if (fd_ >= 0) WriteFileLocked(now, text, size);
  return 0;
}

void LogFile::WriteFileLocked(const qz::LocalTime& now, const char* text, size_t size) {
  if (outage_.Dropped() > 0) {
    // Into the file only.
    char notice[kMaxLine + 3];
    int used = FormatHead(notice, now, __FILE__, __LINE__, kDroppedNoticeLevel);
    used += SafeSnprintf(notice + used, kMaxLine + 1 - used, "%s", outage_.Notice().c_str());
    const size_t noticeSize = EndLine(notice, used);
    if (qz::FileWrite(fd_, notice, noticeSize, nullptr) != static_cast<long>(noticeSize)) {
      outage_.Drop(1, now);
      return;
    }
    outage_.Reported();
  }
  if (qz::FileWrite(fd_, text, size, nullptr) != static_cast<long>(size)) outage_.Drop(1, now);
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
  } else {
    outage_.Tried(qz::TickMs());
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
  outage_.Retry();  // a new name: the next record tries it at once
}

bool LogFile::IsFileOpen() {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return fd_ >= 0;
}

uint64_t LogFile::Dropped() {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return outage_.Dropped();
}

void LogFile::SetRetryIntervalMs(uint32_t ms) {
  QZ_Guard<QZ_Mutex> guard(lock_);
  outage_.SetRetryIntervalMs(ms);
}
