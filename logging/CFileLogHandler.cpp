// File and console log handlers.
#include "logging/CFileLogHandler.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_Text.h"
#include "logging/LogInstance.h"
#include "logging/LogPrint.h"  // LOG_SEVERE

CFileLogHandler::CFileLogHandler(int level)
    : console_(true),
      stdErr_(qz::StdErrNote()),
      detailed_(false),
      level_(level < 0 ? 0 : level),
      bufferSize_(0),
      used_(0),
      fd_(2),
      maxFileSize_(0) {}

CFileLogHandler::CFileLogHandler(int level, const std::string& pathPrefix)
    : console_(false),
      stdErr_{false, {0, 0, 0}},
      detailed_(true),
      level_(level < 0 ? 0 : level),
      buffer_(kBufferSize),
      bufferSize_(kBufferSize),
      used_(0),
      path_(pathPrefix),
      fd_(-1),
      maxFileSize_(kMaxFileSize) {
  if (!CreateLogDirectories(path_) || !OpenNewFile()) outage_.Tried(qz::TickMs());
}

CFileLogHandler::~CFileLogHandler() {
  if (!console_) {
    // Without a file the buffer is empty: a flush only tries a new file.
    if (fd_ < 0 && outage_.Dropped() > 0) Flush();
    // Flush keeps writing while it makes progress and gives up after one
    // fresh file, so this ends.
    while (fd_ >= 0 && used_ > 0) {
      if (Flush() < 0) break;
    }
  }
  CloseFile();
}

void CFileLogHandler::CloseFile() {
  if (console_) return;  // standard error is not the handler's to close
  if (fd_ >= 0) qz::FileClose(fd_);
  fd_ = -1;
}

long CFileLogHandler::WriteOut(int fd, const char* data, size_t size, int* error) {
  return qz::FileWrite(fd, data, size, error);
}

bool CFileLogHandler::Write(const LogRecord& record) {
  if (level_ >= 8 || record.level < level_) return true;
  std::string line;
  FormatRecord(record, &line, detailed_);

  if (console_) {
    int err = 0;
    long n = qz::StdErrWrite(stdErr_, line.data(), line.size(), &err);
    return n == static_cast<long>(line.size());
  }
  if (bufferSize_ <= 0) return true;
  if (fd_ < 0 && !Resume()) {
    outage_.Drop(1, record.seconds);
    return true;
  }

  const char* rest = line.data();
  size_t left = line.size();
  for (;;) {
    size_t room = static_cast<size_t>(bufferSize_ - used_);
    size_t take = left < room ? left : room;
    memcpy(buffer_.data() + used_, rest, take);
    used_ += static_cast<int>(take);
    rest += take;
    left -= take;
    if (left == 0) lineEnds_.push_back(used_);

    const bool full = used_ == bufferSize_;
    const bool forced = used_ > 0 && LogForceFlush.exchange(false);
    if (full || forced) {
      // A failed flush counted this record with the buffer it was in.
      if (Flush() < 0) return false;
      const bool restOutside = used_ == 0 && left > 0;
      RollOverIfFull();
      if (fd_ < 0) {  // no new file: the rest is dropped
        if (restOutside) outage_.Drop(1, record.seconds);
        return true;
      }
    }
    if (left == 0) return true;
  }
}

void CFileLogHandler::RollOverIfFull() {
  if (console_ || fd_ < 0) return;
  int64_t size = qz::FileSize(fd_);
  if (size >= 0 && static_cast<uint64_t>(size) >= maxFileSize_) {
    CloseFile();
    if (!OpenNewFile()) DropBuffer();
  }
}

int CFileLogHandler::Flush() {
  if (console_ || bufferSize_ <= 0) return -1;
  if (fd_ < 0 && !Resume()) return -1;
  if (used_ == 0) return 0;
  bool reopened = false;
  for (;;) {
    int err = 0;
    long n = WriteOut(fd_, buffer_.data(), static_cast<size_t>(used_), &err);
    if (n > 0) {
      if (n < used_) memmove(buffer_.data(), buffer_.data() + n, static_cast<size_t>(used_ - n));
      used_ -= static_cast<int>(n);
      size_t done = 0;
      while (done < lineEnds_.size() && lineEnds_[done] <= n) ++done;
      lineEnds_.erase(lineEnds_.begin(), lineEnds_.begin() + static_cast<std::ptrdiff_t>(done));
      for (int& end : lineEnds_) end -= static_cast<int>(n);
      return 0;
    }
    if (n == 0) err = EIO;  // no progress counts as a failure
    CloseFile();
    // A full disk takes no fresh file either: wait for room.
    if (err == ENOSPC) {
      DropBuffer();
      return -2;
    }
    if (reopened || !OpenNewFile()) {
      CloseFile();
      DropBuffer();
      return -1;
    }
    reopened = true;
  }
}

void CFileLogHandler::DropBuffer() {
  // A line begun in the buffer but not ended there is a record too.
  const int ended = lineEnds_.empty() ? 0 : lineEnds_.back();
  const uint64_t records = lineEnds_.size() + (used_ > ended ? 1 : 0);
  int64_t now = 0;
  qz::WallClockNow(&now, nullptr);
  outage_.Drop(records, now);
  used_ = 0;
  lineEnds_.clear();
  outage_.Tried(qz::TickMs());
}

bool CFileLogHandler::Resume() {
  const uint64_t now = qz::TickMs();
  if (!outage_.RetryDue(now)) return false;
  outage_.Tried(now);
  // The directories may be gone, or could not be made at the start.
  if (!CreateLogDirectories(path_) || !OpenNewFile()) return false;
  if (outage_.Dropped() == 0) return true;
  // Written only into the file, at a level every handler passes.
  const std::string notice = outage_.Notice();
  LogRecord record;
  record.level = LOG_SEVERE;
  record.loggerName = "";
  record.text = notice.c_str();
  record.file = __FILE__;
  record.line = __LINE__;
  qz::WallClockNow(&record.seconds, &record.milliseconds);
  std::string line;
  FormatRecord(record, &line, detailed_);
  if (!WriteAll(line)) {
    // A full disk may still take new empty files: leave none behind.
    const bool empty = qz::FileSize(fd_) == 0;
    CloseFile();
    if (empty) qz::RemoveFile(fileName_.c_str());
    return false;
  }
  outage_.Reported();
  return true;
}

bool CFileLogHandler::WriteAll(const std::string& line) {
  size_t done = 0;
  while (done < line.size()) {
    int err = 0;
    long n = WriteOut(fd_, line.data() + done, line.size() - done, &err);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool CFileLogHandler::OpenNewFile() {
  qz::LocalTime t;
  qz::LocalTimeNow(&t);
  char name[1024];
  SafeSnprintf(name, sizeof(name), "%s_%02d_%02d_%02d_%02d_%02d_%02d.log", path_.c_str(), t.year,
               t.month, t.day, t.hour, t.minute, t.second);
  fileName_ = name;
  fd_ = qz::FileOpenAppend(name, nullptr);
  return fd_ >= 0;
}

bool CFileLogHandler::CreateLogDirectories(const std::string& path) {
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '/' && path[i] != '\\') continue;
    if (i == 0 || path[i - 1] == '/' || path[i - 1] == '\\') continue;  // root or doubled
    std::string dir = path.substr(0, i);
    if (!qz::PathExists(dir.c_str()) && !qz::MakeDir(dir.c_str()) &&
        !qz::PathExists(dir.c_str())) {
      return false;
    }
  }
  return true;
}
