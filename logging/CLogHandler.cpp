// Line layout shared by the log handlers.
#include "logging/CLogHandler.h"

#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_Text.h"

const char* const LogLevelNames[9] = {"ALL    ", "FINEST ", "FINER  ", "FINE   ", "CONFIG ",
                                      "INFO   ", "WARNING", "SEVERE ", "OFF    "};

void CLogHandler::FormatRecord(const LogRecord& record, std::string* out, bool detailed) {
  if (out == nullptr) return;
  if (detailed) {
    int level = record.level;
    if (level < 0) level = 0;
    if (level > 8) level = 8;
    qz::LocalTime t;
    qz::ToLocalTime(record.seconds, record.milliseconds, &t);
    char head[96];
    SafeSnprintf(head, sizeof(head), "%s    %02d/%02d/%d %02d:%02d:%02d.%03u    ",
                 LogLevelNames[level], t.day, t.month, t.year, t.hour, t.minute, t.second,
                 record.milliseconds % 1000u);
    out->append(head);
    out->append(record.file != nullptr ? record.file : "");
    char tail[24];
    SafeSnprintf(tail, sizeof(tail), ":%u    ", record.line);
    out->append(tail);
  }
  out->append(record.text != nullptr ? record.text : "");
  out->append("\n");
}
