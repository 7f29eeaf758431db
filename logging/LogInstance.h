// LogInstance: the process-wide logger, a log core with a file handler
// and a console handler. Created by the first GetLogInstance and destroyed
// by DeleteLogInstance, both under a process-wide lock that QZ_LOG also
// takes, so logging from any thread is safe while the logger comes and
// goes.
#ifndef LOGGING_LOGINSTANCE_H
#define LOGGING_LOGINSTANCE_H

#include <atomic>
#include <cstdarg>

#include "logging/CFileLogHandler.h"
#include "logging/LogCore.h"

class LogInstance {
 public:
  LogInstance();
  // Destroys the file handler (its buffer is written out), then the
  // console handler, then the core.
  ~LogInstance();
  LogInstance(const LogInstance&) = delete;
  LogInstance& operator=(const LogInstance&) = delete;

  // Replaces the console handler: records of `level` and above go to
  // standard error; a level of 8 or more leaves the console off. Returns 0.
  int SetConsoleHandler(int level);
  // Replaces the file handler: records of `level` and above go to files
  // under `pathPrefix` (e.g. "log/ZelvorLog/1234_zelvor"); a level of 8 or
  // more leaves file logging off. Returns 0.
  int SetFileHandler(int level, const char* pathPrefix);

  LogCore* Core() const { return core_; }
  CFileLogHandler* FileHandler() const { return fileHandler_; }
  CFileLogHandler* ConsoleHandler() const { return consoleHandler_; }
  int FileSlot() const { return fileSlot_; }
  int ConsoleSlot() const { return consoleSlot_; }

 private:
  void Remove(CFileLogHandler** handler, int* slot);
  void Install(CFileLogHandler* handler, CFileLogHandler** into, int* slot);

  LogCore* core_;
  CFileLogHandler* fileHandler_;
  int fileSlot_;
  CFileLogHandler* consoleHandler_;
  int consoleSlot_;
};

// The process-wide logger, created on first use.
LogInstance* GetLogInstance();
// Destroys the process-wide logger; later log calls write nowhere.
void DeleteLogInstance();

// Publishes through the process-wide logger when it exists, under the
// instance lock; never creates it. QZ_LOG ends here.
void WriteThroughLogInstance(int level, const char* file, int line, const char* format,
                            va_list args);

// Set from any thread to have the file handler write out its buffer with
// the next record it takes; the handler clears it when it obeys.
extern std::atomic<bool> LogForceFlush;

#endif  // LOGGING_LOGINSTANCE_H
