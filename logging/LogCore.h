// LogCore: a named list of up to 128 log handlers under one lock. Every
// record is formatted and handed to the handlers under that lock, so
// records from all threads are written one at a time.
#ifndef LOGGING_LOGCORE_H
#define LOGGING_LOGCORE_H

#include <cstdarg>
#include <string>

#include "QZ_API/QZ_Mutex.h"

class CLogHandler;

class LogCore {
 public:
  static constexpr int kMaxHandlers = 128;
  // Longest message kept; longer ones are cut.
  static constexpr int kMaxMessage = 1023;

  explicit LogCore(const char* name = "QEVLog");
  ~LogCore();
  LogCore(const LogCore&) = delete;
  LogCore& operator=(const LogCore&) = delete;

  // Enters the handler (not owned): the slot that already holds it, else
  // the first empty one. Returns the slot, or -1 when all are taken.
  int AddHandler(CLogHandler* handler);
  // Empties the slot when it lies in 0..127.
  void ClearSlot(int slot);
  CLogHandler* HandlerAt(int slot);

  // Formats the message and hands the record to every handler, slot 0
  // first. Levels outside 0..8 are dropped.
  void Publish(int level, const char* file, int line, const char* format, va_list args);

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  CLogHandler* handlers_[kMaxHandlers];  // guarded by lock_
  QZ_Mutex lock_;
};

#endif  // LOGGING_LOGCORE_H
