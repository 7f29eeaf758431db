// LogRecord: one call of the log as handed to every log handler.
#ifndef LOGGING_LOGRECORD_H
#define LOGGING_LOGRECORD_H

#include <cstdint>

struct LogRecord {
  int level;               // 0..8, see LogLevel
  const char* loggerName;  // the core's name
  const char* text;        // the formatted message, terminated
  const char* file;        // the source file as the caller passed it
  int64_t seconds;         // wall-clock time, seconds since 1970
  uint32_t milliseconds;   // 0..999
  uint32_t line;
};

// The 7-character names of levels 0..8 ("ALL    " ... "OFF    ").
extern const char* const LogLevelNames[9];

#endif  // LOGGING_LOGRECORD_H
