// A host that stops the library during its own exit, the way plug-in hosts
// and language bindings do: it starts the library against a stand-in PCS
// and PTS, waits until both are online and a picture came, then returns
// from main and calls EAS_Clean from one of its exit paths:
//   global        the destructor of a global built before the library was
//                 loaded
//   atexit-before an atexit handler registered before the library was
//                 loaded
//   atexit-after  an atexit handler registered after EAS_Init
//   local-static  the destructor of a function-local static built after
//                 EAS_Init
// Built twice: loading the library with dlopen (the path is the first
// argument) and, with EAS_EXIT_HOST_LINKED, linked with it.
// Usage: exit_host <library> <mode>   (the library is ignored when linked)
// Exit code 0 when every step held; a failed step ends the process with 1.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef EAS_EXIT_HOST_LINKED
#include <dlfcn.h>
#endif

#include "EAS_SDK.h"
#include "examples/peers/StandInPeers.h"
#include "tests/EasExports.h"

namespace {

enum class Mode { kNone, kGlobal, kAtexitBefore, kAtexitAfter, kLocalStatic };

Mode g_mode = Mode::kNone;
EasExports g_eas;
peers::StandInPcs* g_pcs = nullptr;  // made in main, deleted after EAS_Clean
peers::StandInPts* g_pts = nullptr;
std::atomic<int> g_pcsOnline{0};
std::atomic<int> g_ptsOnline{0};
std::atomic<int> g_pictures{0};

void Require(bool ok, const char* what) {
  if (ok) return;
  std::printf("FAIL: %s\n", what);
  std::fflush(stdout);
  std::_Exit(1);
}

int OnService(uint32_t, uint32_t kind, uint32_t state, void*) {
  if (state == EAS_STATE_ONLINE) (kind == EAS_SERVER_PCS ? g_pcsOnline : g_ptsOnline).fetch_add(1);
  return 0;
}
int OnPtsUpdate(uint32_t, EAS_PtsServerRecord*, uint32_t, void*) { return 0; }
int OnPicture(uint32_t, EAS_PictureRecord*, uint32_t, void*) {
  g_pictures.fetch_add(1);
  return 0;
}

EAS_InitRecord InitRecord() {
  EAS_InitRecord init;
  std::memset(&init, 0, sizeof init);
  init.pcsReconnectInterval = 1;
  init.ptsReconnectInterval = 1;
  std::strcpy(init.logLevel, "5");  // a file log, written up to the end
  return init;
}

EAS_PtsServerRecord PtsRecord(int port) {
  EAS_PtsServerRecord record;
  std::memset(&record, 0, sizeof record);
  std::strcpy(record.ip, "127.0.0.1");
  record.serverId = 501;
  record.port = static_cast<uint32_t>(port);
  return record;
}

// EAS_Clean with the library still running, then every export once more,
// then a second start and stop: all of it during the host's exit.
void CleanUp(const char* where) {
  std::printf("EAS_Clean from %s\n", where);
  Require(g_eas.clean() == 0, "EAS_Clean returns 0");
  const EAS_PtsServerRecord record = PtsRecord(g_pts->Port());
  Require(g_eas.addPts(&record) == -1, "EAS_AddPTS after EAS_Clean returns -1");
  Require(g_eas.deletePts(501) == -1, "EAS_DeletePTS after EAS_Clean returns -1");
  Require(g_eas.registerPcs("127.0.0.1", 1, 7) == -1, "EAS_RegisterPCS after EAS_Clean returns -1");
  EAS_AlarmRecord alarm;
  std::memset(&alarm, 0, sizeof alarm);
  Require(g_eas.sendAlarm(&alarm) == -1, "EAS_SendAlarm2PCS after EAS_Clean returns -1");
  Require(g_eas.setPicture(&OnPicture, nullptr) == 0, "EAS_SetPictureCallBack returns 0");
  Require(g_eas.setService(&OnService, nullptr) == 0, "EAS_SetMsgServiceCallBack returns 0");
  Require(g_eas.setPtsUpdate(&OnPtsUpdate, nullptr) == 0, "EAS_SetMsgPTSUpdateCallBack returns 0");
  Require(g_eas.forceFlush() == 0, "EAS_ForceFlush returns 0");
  Require(g_eas.clean() == 0, "a second EAS_Clean returns 0");
  const EAS_InitRecord init = InitRecord();
  Require(g_eas.init(&init) == 0, "EAS_Init during exit returns 0");
  Require(g_eas.addPts(&record) == 1, "EAS_AddPTS during exit returns handle 1");
  Require(g_eas.clean() == 0, "EAS_Clean after it returns 0");
  delete g_pts;
  delete g_pcs;
  g_pts = nullptr;
  g_pcs = nullptr;
  std::printf("cleaned up from %s\n", where);
  std::fflush(stdout);
}

struct CleanAtDestruction {
  Mode mode;
  const char* where;
  ~CleanAtDestruction() {
    if (g_mode == mode) CleanUp(where);
  }
};

// Built before main, so before the library is loaded.
CleanAtDestruction g_cleanAtGlobalDestruction{Mode::kGlobal, "a global's destructor"};

void CleanFromAtexitBefore() {
  if (g_mode == Mode::kAtexitBefore) CleanUp("an atexit handler registered before the load");
}
void CleanFromAtexitAfter() {
  if (g_mode == Mode::kAtexitAfter) CleanUp("an atexit handler registered after EAS_Init");
}
void BuildLocalStatic() {
  static CleanAtDestruction local{Mode::kLocalStatic,
                                  "a function-local static built after EAS_Init"};
  (void)local;
}

Mode ParseMode(const std::string& text) {
  if (text == "global") return Mode::kGlobal;
  if (text == "atexit-before") return Mode::kAtexitBefore;
  if (text == "atexit-after") return Mode::kAtexitAfter;
  if (text == "local-static") return Mode::kLocalStatic;
  return Mode::kNone;
}

#ifdef EAS_EXIT_HOST_LINKED
void LoadLibrary(const char*) {
  g_eas.init = &EAS_Init;
  g_eas.clean = &EAS_Clean;
  g_eas.registerPcs = &EAS_RegisterPCS;
  g_eas.addPts = &EAS_AddPTS;
  g_eas.deletePts = &EAS_DeletePTS;
  g_eas.sendAlarm = &EAS_SendAlarm2PCS;
  g_eas.setPicture = &EAS_SetPictureCallBack;
  g_eas.setService = &EAS_SetMsgServiceCallBack;
  g_eas.setPtsUpdate = &EAS_SetMsgPTSUpdateCallBack;
  g_eas.forceFlush = &EAS_ForceFlush;
}
#else
// Never closed: the host exits with the library loaded.
void LoadLibrary(const char* path) {
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) std::printf("dlopen: %s\n", dlerror());
  Require(library != nullptr, "dlopen loads the library");
  Require(g_eas.Resolve([library](const char* name) { return dlsym(library, name); }),
          "every export resolves");
}
#endif

}  // namespace

int main(int argc, char** argv) {
  g_mode = argc == 3 ? ParseMode(argv[2]) : Mode::kNone;
  if (g_mode == Mode::kNone) {
    std::fprintf(stderr, "usage: %s <library> global|atexit-before|atexit-after|local-static\n",
                 argv[0]);
    return 2;
  }
  Require(std::atexit(&CleanFromAtexitBefore) == 0, "atexit");
  LoadLibrary(argv[1]);

  g_pcs = new peers::StandInPcs;
  g_pts = new peers::StandInPts;
  Require(g_pcs->Start() && g_pts->Start(), "the stand-in peers listen on loopback");
  g_eas.setService(&OnService, nullptr);
  g_eas.setPtsUpdate(&OnPtsUpdate, nullptr);
  g_eas.setPicture(&OnPicture, nullptr);
  const EAS_InitRecord init = InitRecord();
  Require(g_eas.init(&init) == 0, "EAS_Init returns 0");
  Require(std::atexit(&CleanFromAtexitAfter) == 0, "atexit");
  BuildLocalStatic();

  Require(g_eas.registerPcs("127.0.0.1", static_cast<uint32_t>(g_pcs->Port()), 7) == 0,
          "EAS_RegisterPCS returns 0");
  const EAS_PtsServerRecord record = PtsRecord(g_pts->Port());
  Require(g_eas.addPts(&record) == 1, "EAS_AddPTS returns handle 1");
  Require(peers::WaitFor([] { return g_pcsOnline > 0 && g_ptsOnline > 0; }, 30000),
          "PCS and PTS online");
  g_pts->PushPicture({{"devid", "cam-01"}, {"carNum", "ZL-1234"}});
  Require(peers::WaitFor([] { return g_pictures > 0; }, 30000), "a picture arrived");
  std::printf("started; returning from main with the library running\n");
  std::fflush(stdout);
  return 0;
}
