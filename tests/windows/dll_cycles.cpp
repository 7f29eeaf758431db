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
// Exit code 0 on success, 1 on a fault.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// This process's handles as the system's handle table lists them (Wine
// answers GetProcessHandleCount with 0; this works there and on Windows).
struct HandleEntry {
  void* object;
  ULONG_PTR processId;
  ULONG_PTR handle;
  ULONG access;
  USHORT creatorBackTrace;
  USHORT objectType;
  ULONG attributes;
  ULONG reserved;
};
struct HandleTable {
  ULONG_PTR count;
  ULONG_PTR reserved;
  HandleEntry entries[1];
};
typedef LONG(NTAPI* QuerySystemInformation)(ULONG, void*, ULONG, ULONG*);
constexpr ULONG kSystemExtendedHandleInformation = 64;
constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004L);

long HandleCount() {
  static const auto query = reinterpret_cast<QuerySystemInformation>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
  if (query == nullptr) return -1;
  std::vector<char> buffer(1 << 20);
  ULONG length = 0;
  LONG status;
  while ((status = query(kSystemExtendedHandleInformation, buffer.data(),
                         static_cast<ULONG>(buffer.size()), &length)) == kInfoLengthMismatch) {
    buffer.resize(buffer.size() * 2);
  }
  if (status < 0) return -1;
  const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
  const ULONG_PTR self = GetCurrentProcessId();
  long count = 0;
  for (ULONG_PTR i = 0; i < table->count; ++i) count += table->entries[i].processId == self ? 1 : 0;
  return count;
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
  if (HandleCount() < 0) {
    std::printf("FAIL: the handle table cannot be read\n");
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
  return growth <= allowed ? 0 : 1;
}
