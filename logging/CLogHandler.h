// CLogHandler: where the log core sends each record.
#ifndef LOGGING_CLOGHANDLER_H
#define LOGGING_CLOGHANDLER_H

#include <string>

#include "logging/LogRecord.h"

class CLogHandler {
 public:
  virtual ~CLogHandler() = default;
  // Writes (or buffers) one record; false when a write failed.
  virtual bool Write(const LogRecord& record) = 0;

  // Appends the record's line to `out`. Detailed lines read: level name,
  // 4 blanks, local "dd/mm/yyyy HH:MM:SS.mmm", 4 blanks, file:line,
  // 4 blanks, message; plain lines hold the message alone. Both end in
  // "\n".
  static void FormatRecord(const LogRecord& record, std::string* out, bool detailed);
};

#endif  // LOGGING_CLOGHANDLER_H
