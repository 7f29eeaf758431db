// A host that loads and frees the DLL again and again in one process:
// each cycle is LoadLibrary, EAS_Init, PCS and PTS online against stand-in
// peers, a picture, EAS_Clean, FreeLibrary. After each cycle the module
// must be gone, and nothing the library made in the cycle may stay behind.
//
// The C++ runtime linked into the DLL does leave handles at each load: its
// threads library makes them for the loading thread when the DLL starts
// (four: an event, a duplicate of the thread's handle, two semaphores) and
// nothing frees them at FreeLibrary. So the program first measures what a
// bare LoadLibrary/FreeLibrary leaves, which may be no more than those
// four, and then allows the cycles that much each on top of the bound.
// Usage: eas_dll_cycles <path of eas_sdk.dll> <cycles> <allowed growth>
// Exit code 0 on success, with a last line "[  PASSED  ] ..."; 1 on a fault.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "EAS_SDK.h"
#include "tests/EasExports.h"
#include "examples/peers/StandInPeers.h"

namespace {

// The runtime's handles per load, and the bare pairs that measure them.
constexpr long kRuntimeShare = 4;
constexpr int kBarePairs = 5;

std::atomic<int> g_pcsOnline{0};
std::atomic<int> g_ptsOnline{0};
std::atomic<int> g_pictures{0};

int OnService(uint32_t, uint32_t kind, uint32_t state, void*) {
  if (state == EAS_STATE_ONLINE) (kind == EAS_SERVER_PCS ? g_pcsOnline : g_ptsOnline).fetch_add(1);
  return 0;
}
int OnPicture(uint32_t, EAS_PictureRecord*, uint32_t, void*) {
  g_pictures.fetch_add(1);
  return 0;
}

// This process's open handles, found by asking for each handle value in
// turn. Wine answers GetProcessHandleCount with 0, and a query of the whole
// system's handle table makes Wine's server walk every process's table,
// which has crashed it under a busy suite. Handle values are multiples of 4
// handed out from the lowest free one, so a long run of free values ends
// the table.
long HandleCount() {
  constexpr uintptr_t kStep = 4;
  constexpr int kFreeRunAtEnd = 4096;
  long count = 0;
  int freeRun = 0;
  for (uintptr_t value = kStep; freeRun < kFreeRunAtEnd; value += kStep) {
    DWORD flags = 0;
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
      ++count;
      freeRun = 0;
    } else {
      ++freeRun;
    }
  }
  return count;
}

// The count sees a handle come and go; without that, no bound means much.
bool CountSeesAHandle() {
  const long before = HandleCount();
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (event == nullptr) return false;
  const long during = HandleCount();
  CloseHandle(event);
  return during == before + 1 && HandleCount() == before;
}

// One cycle; false (with the reason printed) on a fault.
bool Cycle(const char* path) {
  peers::StandInPcs pcs;
  peers::StandInPts pts;
  if (!pcs.Start() || !pts.Start()) {
    std::printf("FAIL: the stand-in peers do not listen\n");
    return false;
  }
  HMODULE dll = LoadLibraryA(path);
  if (dll == nullptr) {
    std::printf("FAIL: LoadLibrary(%s): error %lu\n", path,
                static_cast<unsigned long>(GetLastError()));
    return false;
  }
  EasExports eas;
  bool ok = eas.Resolve(
      [dll](const char* name) { return reinterpret_cast<void*>(GetProcAddress(dll, name)); });
  if (ok) {
    g_pcsOnline = 0;
    g_ptsOnline = 0;
    g_pictures = 0;
    eas.setService(&OnService, nullptr);
    eas.setPicture(&OnPicture, nullptr);
    EAS_InitRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.pcsReconnectInterval = 1;
    rec.ptsReconnectInterval = 1;
    std::strcpy(rec.logLevel, "9");  // no console output, no log file
    EAS_PtsServerRecord server;
    std::memset(&server, 0, sizeof server);
    std::strcpy(server.ip, "127.0.0.1");
    server.serverId = 501;
    server.port = static_cast<uint32_t>(pts.Port());
    ok = eas.init(&rec) == 0 &&
         eas.registerPcs("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7) == 0 &&
         eas.addPts(&server) == 1;
    if (!ok) std::printf("FAIL: EAS_Init, EAS_RegisterPCS or EAS_AddPTS\n");
    if (ok && !peers::WaitFor([] { return g_pcsOnline > 0 && g_ptsOnline > 0; }, 30000)) {
      std::printf("FAIL: PCS and PTS not online\n");
      ok = false;
    }
    if (ok) {
      pts.PushPicture({{"devid", "cam-01"}, {"carNum", "ZL-1234"}});
      if (!peers::WaitFor([] { return g_pictures > 0; }, 30000)) {
        std::printf("FAIL: no picture\n");
        ok = false;
      }
    }
    if (eas.clean() != 0) {
      std::printf("FAIL: EAS_Clean\n");
      ok = false;
    }
  }
  if (!FreeLibrary(dll)) {
    std::printf("FAIL: FreeLibrary\n");
    return false;
  }
  HMODULE still = nullptr;
  if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, path, &still)) {
    std::printf("FAIL: the DLL is still loaded after FreeLibrary\n");
    return false;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <eas_sdk.dll> <cycles> <allowed growth>\n", argv[0]);
    return 1;
  }
  const char* path = argv[1];
  const int cycles = std::atoi(argv[2]);
  const long allowed = std::atol(argv[3]);
  if (!CountSeesAHandle()) {
    std::printf("FAIL: the handle count does not see an event made and closed\n");
    return 1;
  }

  // The runtime's share: what a load and free alone leave behind.
  long first = 0;
  for (int i = 0; i <= kBarePairs; ++i) {
    HMODULE dll = LoadLibraryA(path);
    if (dll == nullptr || !FreeLibrary(dll)) {
      std::printf("FAIL: LoadLibrary/FreeLibrary(%s)\n", path);
      return 1;
    }
    if (i == 0) first = HandleCount();
  }
  const long share = (HandleCount() - first) / kBarePairs;
  std::printf("a bare LoadLibrary/FreeLibrary leaves %ld handles (at most %ld allowed)\n", share,
              kRuntimeShare);
  if (share > kRuntimeShare) return 1;

  long last = 0;
  for (int i = 1; i <= cycles; ++i) {
    if (!Cycle(path)) {
      std::printf("FAIL in cycle %d\n", i);
      return 1;
    }
    last = HandleCount();
    if (i == 1) first = last;
    std::printf("after cycle %d: %ld handles\n", i, last);
  }
  const long growth = last - first - (cycles - 1) * share;
  std::printf("%d cycles: %ld handles more than after the first, beyond the runtime's share "
              "(allowed %ld)\n",
              cycles, growth, allowed);
  if (growth > allowed) return 1;
  // The last line is the pass: a program cut short under Wine can still
  // exit with 0.
  std::printf("[  PASSED  ] %d load-and-free cycles\n", cycles);
  return 0;
}
