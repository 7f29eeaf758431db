// The test hosts of QZ_OSTestHosts.h: a table of names with their answers,
// consulted through the lookup hook of the socket half. A lookup copies its
// entry under the table's lock and waits its delay without it.
#include "QZ_API/QZ_OSTestHosts.h"

#include <map>

#include "QZ_API/QZ_Mutex.h"
#include "QZ_API/QZ_NeverDestroyed.h"
#include "QZ_API/QZ_OS.h"

namespace qz {

namespace {

struct TestHost {
  AddrList answer;
  int delayMs;
  int started;
  int ended;
};

// Never destroyed: a lookup may still run on a library thread while the
// program exits.
QZ_Mutex& TableLock() {
  static QZ_NeverDestroyed<QZ_Mutex> lock;
  return *lock;
}

std::map<std::string, TestHost>& Table() {
  static QZ_NeverDestroyed<std::map<std::string, TestHost>> table;
  return *table;
}

bool LookupTestHost(const char* host, AddrList* list, int* result) {
  TestHost entry;
  {
    QZ_Guard<QZ_Mutex> guard(TableLock());
    auto it = Table().find(host);
    if (it == Table().end()) return false;
    ++it->second.started;
    entry = it->second;
  }
  if (entry.delayMs > 0) SleepMs(static_cast<uint32_t>(entry.delayMs));
  {
    QZ_Guard<QZ_Mutex> guard(TableLock());
    auto it = Table().find(host);
    if (it != Table().end()) ++it->second.ended;
  }
  *list = entry.answer;
  if (list->count == 0) {
    // What a resolver says when its name server never answered.
    SetLastSocketError(kErrTryAgain);
    *result = -1;
  } else {
    SetLastSocketError(kErrNone);
    *result = 0;
  }
  return true;
}

}  // namespace

void SetTestHost(const std::string& name, const std::vector<std::string>& numericAddrs,
                 int delayMs) {
  TestHost entry;
  entry.answer.count = 0;
  for (const std::string& text : numericAddrs) {
    AddrList one;
    if (AddrLookupNative(text.c_str(), true, &one) == 0) {
      AddrListAppend(&entry.answer, one.addrs[0], one.lens[0]);
    }
  }
  entry.delayMs = delayMs > 0 ? delayMs : 0;
  entry.started = 0;
  entry.ended = 0;
  {
    QZ_Guard<QZ_Mutex> guard(TableLock());
    Table()[name] = entry;
  }
  SetAddrLookupHook(&LookupTestHost);
}

void ClearTestHosts() {
  QZ_Guard<QZ_Mutex> guard(TableLock());
  Table().clear();
}

int TestHostLookupsStarted(const std::string& name) {
  QZ_Guard<QZ_Mutex> guard(TableLock());
  auto it = Table().find(name);
  return it == Table().end() ? 0 : it->second.started;
}

int TestHostLookupsEnded(const std::string& name) {
  QZ_Guard<QZ_Mutex> guard(TableLock());
  auto it = Table().find(name);
  return it == Table().end() ? 0 : it->second.ended;
}

}  // namespace qz
