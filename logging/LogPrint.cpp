// The log calls: straight to a core, or through the process-wide logger.
#include "logging/LogPrint.h"

#include <cstdarg>

#include "logging/LogCore.h"
#include "logging/LogInstance.h"

bool LogPrint(LogCore* core, int level, const char* file, int line, const char* format, ...) {
  if (core == nullptr) return true;
  va_list ap;
  va_start(ap, format);
  core->Publish(level, file, line, format, ap);
  va_end(ap);
  return true;
}

void LogWrite(int level, const char* file, int line, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  WriteThroughLogInstance(level, file, line, format, ap);
  va_end(ap);
}
