// LogFile: the runtime library's own small daily log, separate from the
// leveled logger. One line per record, made of the local time, the source
// position, the thread id and a level tag, written to "<prefix>-YYYY-MM-DD.log"
// (a new file each calendar day) and, when asked, echoed to standard error
// (the one open when the echo was turned on) and to the debugger.
//
// With its initial settings (no path prefix, no echo) it writes nothing.
// Levels 0..3 carry the tags "[]", "[DEBUG]", "[INFO]", "[ERR]"; records
// below the minimum level (initially 2) are dropped before anything else.
//
// A day file that cannot be opened is tried again on a later record, at
// most once every 10 s (LogOutage). Records that found no file, or whose
// write failed (a full disk: the file stays open and takes lines again
// once there is room), are counted; the next line that reaches a file is
// preceded by one saying how many were dropped and since when.
// All calls are safe from any thread.
#ifndef LOGGING_LOGFILE_H
#define LOGGING_LOGFILE_H

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <string>

#include "QZ_API/QZ_Mutex.h"
#include "QZ_API/QZ_OS.h"
#include "logging/LogOutage.h"

class LogFile {
 public:
  // Longest line written, without the closing "\r\n".
  static constexpr int kMaxLine = 4093;

  LogFile();
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // The process-wide daily log of the runtime; it lives until the process
  // ends (it is never destroyed).
  static LogFile& Global();

  // Formats and writes one record; always returns 0.
  int Print(const char* file, int line, int level, const char* format, ...)
      QZ_PRINTF_LIKE(5, 6);
  int VPrint(const char* file, int line, int level, const char* format, va_list args);
  // As VPrint, with the record's local time given by the caller.
  int VPrintAt(const qz::LocalTime& now, const char* file, int line, int level,
               const char* format, va_list args);

  // Makes the file of the given date the open one (opened for appending,
  // created when missing); the previous file is closed. Keeps the open
  // file when its date is already that one. Always returns 0.
  int Reopen(uint32_t year, uint32_t month, uint32_t day);

  // Settings. An empty prefix means no file; changing the prefix closes
  // the open file so the next record opens the file under the new name.
  void SetPathPrefix(const std::string& prefix);
  // Turning the echo on notes the standard error open now: the echo goes
  // there only, never to a file that takes descriptor 2 later.
  void SetEchoConsole(bool on);
  void SetEchoDebugger(bool on) { echoDebugger_.store(on); }
  void SetMinLevel(int level) { minLevel_.store(level); }
  int MinLevel() const { return minLevel_.load(); }

  // True while a day file is open.
  bool IsFileOpen();
  // Records dropped since the last line that said so.
  uint64_t Dropped();
  // Tests shorten the 10 s between tries of a file.
  void SetRetryIntervalMs(uint32_t ms);

 private:
  int ReopenLocked(uint32_t year, uint32_t month, uint32_t day);
  void CloseLocked();
  // The line into the open file, after the line on records dropped when
  // there were any; a line that does not reach the file is counted.
  void WriteFileLocked(const qz::LocalTime& now, const char* text, size_t size);

  std::atomic<bool> echoConsole_;
  std::atomic<bool> echoDebugger_;
  // Guarded by lock_: the open file, its date, the prefix, the standard
  // error of the echo and the count of records dropped.
  uint32_t fileYear_;
  uint32_t fileMonth_;
  uint32_t fileDay_;
  std::atomic<int> minLevel_;
  std::string pathPrefix_;
  int fd_;
  qz::StdErrMark echoTarget_;
  LogOutage outage_;
  QZ_Mutex lock_;
};

#endif  // LOGGING_LOGFILE_H
