// Log core: fan-out of records to the handlers.
#include "logging/LogCore.h"

#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_Text.h"
#include "logging/CLogHandler.h"
#include "logging/LogRecord.h"

LogCore::LogCore(const char* name) : name_(name != nullptr ? name : "") {
  for (CLogHandler*& h : handlers_) h = nullptr;
}

LogCore::~LogCore() { lock_.Destroy(); }

int LogCore::AddHandler(CLogHandler* handler) {
  if (handler == nullptr) return -1;
  QZ_Guard<QZ_Mutex> guard(lock_);
  for (int i = 0; i < kMaxHandlers; ++i) {
    if (handlers_[i] == handler) return i;
  }
  for (int i = 0; i < kMaxHandlers; ++i) {
    if (handlers_[i] == nullptr) {
      handlers_[i] = handler;
      return i;
    }
  }
  return -1;
}

void LogCore::ClearSlot(int slot) {
  if (slot < 0 || slot >= kMaxHandlers) return;
  QZ_Guard<QZ_Mutex> guard(lock_);
  handlers_[slot] = nullptr;
}

CLogHandler* LogCore::HandlerAt(int slot) {
  if (slot < 0 || slot >= kMaxHandlers) return nullptr;
  QZ_Guard<QZ_Mutex> guard(lock_);
  return handlers_[slot];
}

void LogCore::Publish(int level, const char* file, int line, const char* format,
                      va_list args) {
  if (level < 0 || level > 8 || format == nullptr) return;
  QZ_Guard<QZ_Mutex> guard(lock_);
  char text[kMaxMessage + 1];
  SafeVsnprintf(text, sizeof(text), format, args);
  LogRecord record;
  record.level = level;
  record.loggerName = name_.c_str();
  record.text = text;
  record.file = file;
  qz::WallClockNow(&record.seconds, &record.milliseconds);
  record.line = static_cast<uint32_t>(line);
  for (CLogHandler* handler : handlers_) {
    if (handler != nullptr) handler->Write(record);
  }
}
