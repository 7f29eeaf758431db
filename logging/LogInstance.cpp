// The process-wide logger and its lock.
#include "logging/LogInstance.h"

#include <cstdarg>

#include "QZ_API/QZ_Mutex.h"
#include "QZ_API/QZ_NeverDestroyed.h"
#include "logging/LogPrint.h"  // LOG_OFF

std::atomic<bool> LogForceFlush(false);

namespace {

std::atomic<LogInstance*> g_instance(nullptr);

// Never destroyed, so logging stays safe during static destruction.
QZ_Mutex& InstanceLock() {
  static QZ_NeverDestroyed<QZ_Mutex> lock;
  return *lock;
}

}  // namespace

LogInstance::LogInstance()
    : core_(new LogCore("QEVLog")),
      fileHandler_(nullptr),
      fileSlot_(-1),
      consoleHandler_(nullptr),
      consoleSlot_(-1) {}

LogInstance::~LogInstance() {
  Remove(&fileHandler_, &fileSlot_);
  Remove(&consoleHandler_, &consoleSlot_);
  delete core_;
  core_ = nullptr;
}

void LogInstance::Remove(CFileLogHandler** handler, int* slot) {
  if (*handler == nullptr) return;
  core_->ClearSlot(*slot);  // under the core's lock: no record reaches it after this
  *slot = -1;
  delete *handler;
  *handler = nullptr;
}

void LogInstance::Install(CFileLogHandler* handler, CFileLogHandler** into, int* slot) {
  *into = handler;
  *slot = core_->AddHandler(handler);
}

int LogInstance::SetConsoleHandler(int level) {
  Remove(&consoleHandler_, &consoleSlot_);
  if (level >= LOG_OFF) return 0;
  Install(new CFileLogHandler(level), &consoleHandler_, &consoleSlot_);
  return 0;
}

int LogInstance::SetFileHandler(int level, const char* pathPrefix) {
  Remove(&fileHandler_, &fileSlot_);
  if (level >= LOG_OFF) return 0;
  Install(new CFileLogHandler(level, pathPrefix != nullptr ? pathPrefix : ""), &fileHandler_,
          &fileSlot_);
  return 0;
}

LogInstance* GetLogInstance() {
  LogInstance* instance = g_instance.load();
  if (instance != nullptr) return instance;
  QZ_Guard<QZ_Mutex> guard(InstanceLock());
  instance = g_instance.load();
  if (instance == nullptr) {
    instance = new LogInstance();
    g_instance.store(instance);
  }
  return instance;
}

void DeleteLogInstance() {
  QZ_Guard<QZ_Mutex> guard(InstanceLock());
  LogInstance* instance = g_instance.exchange(nullptr);
  delete instance;
}

void WriteThroughLogInstance(int level, const char* file, int line, const char* format,
                            va_list args) {
  QZ_Guard<QZ_Mutex> guard(InstanceLock());
  LogInstance* instance = g_instance.load();
  if (instance != nullptr) instance->Core()->Publish(level, file, line, format, args);
}
