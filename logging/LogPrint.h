// The system's log call.
//
// Every subsystem logs through QZ_LOG(level, format, ...). It writes
// through the process-wide logger when one exists (created by EAS_Init)
// and does nothing otherwise, so code and tests may log at any time.
#ifndef LOGGING_LOGPRINT_H
#define LOGGING_LOGPRINT_H

#include "QZ_API/QZ_OS.h"

enum LogLevel {
  LOG_ALL = 0,
  LOG_FINEST = 1,
  LOG_FINER = 2,
  LOG_FINE = 3,
  LOG_CONFIG = 4,
  LOG_INFO = 5,
  LOG_WARNING = 6,
  LOG_SEVERE = 7,
  LOG_OFF = 8,
};

class LogCore;

// Formats (at most 1023 characters, longer messages are cut) and hands the
// record to every handler of `core`, under the core's lock. Levels outside
// 0..8 and a null core write nothing. Always returns true.
bool LogPrint(LogCore* core, int level, const char* file, int line, const char* format, ...)
    QZ_PRINTF_LIKE(5, 6);

// LogPrint through the process-wide logger, if it exists; never creates it.
// Safe from any thread, also while the logger is being created or deleted
// (it takes the logger's instance lock).
void LogWrite(int level, const char* file, int line, const char* format, ...)
    QZ_PRINTF_LIKE(4, 5);

#define QZ_LOG(level, ...) LogWrite((level), __FILE__, __LINE__, __VA_ARGS__)

#endif  // LOGGING_LOGPRINT_H
