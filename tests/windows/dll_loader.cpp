// A minimal host: loads the DLL at run time (LoadLibrary/GetProcAddress),
// as the real hosts do, and drives the exports through one start and stop.
// Usage: eas_dll_loader <path of eas_sdk.dll>
// Exit code 0 on success (with a last line "[  PASSED  ] ..."), 1 on a
// fault, 77 when the DLL does not export the functions yet (reported as
// skipped).
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "EAS_SDK.h"
#include "tests/EasExports.h"

namespace {

int failures = 0;

void Expect(bool ok, const char* what) {
  std::printf("%s: %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++failures;
}

int OnPicture(uint32_t, EAS_PictureRecord*, uint32_t, void*) { return 0; }
int OnService(uint32_t, uint32_t, uint32_t, void*) { return 0; }
int OnPtsUpdate(uint32_t, EAS_PtsServerRecord*, uint32_t, void*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <eas_sdk.dll>\n", argv[0]);
    return 1;
  }
  HMODULE dll = LoadLibraryA(argv[1]);
  if (dll == nullptr) {
    std::printf("FAIL: LoadLibrary(%s): error %lu\n", argv[1],
                static_cast<unsigned long>(GetLastError()));
    return 1;
  }

  if (GetProcAddress(dll, "EAS_Init") == nullptr) {
    std::printf("SKIP: %s does not export EAS_Init yet\n", argv[1]);
    FreeLibrary(dll);
    return 77;
  }
  EasExports eas;
  const bool all = eas.Resolve(
      [dll](const char* name) { return reinterpret_cast<void*>(GetProcAddress(dll, name)); });
  if (!all) {
    std::printf("FAIL: not every export resolves\n");
    FreeLibrary(dll);
    return 1;
  }

  EAS_PtsServerRecord pts;
  std::memset(&pts, 0, sizeof pts);
  std::strcpy(pts.ip, "127.0.0.1");
  pts.serverId = 7;
  pts.port = 1;  // nothing listens there: the connection is only attempted

  // Not started: the calls that need the service refuse.
  Expect(eas.addPts(&pts) == -1, "EAS_AddPTS before EAS_Init returns -1");
  Expect(eas.deletePts(7) == -1, "EAS_DeletePTS before EAS_Init returns -1");
  Expect(eas.registerPcs("127.0.0.1", 1, 1) == -1, "EAS_RegisterPCS before EAS_Init returns -1");

  // The setters and the flush work in any state.
  Expect(eas.setPicture(OnPicture, nullptr) == 0, "EAS_SetPictureCallBack returns 0");
  Expect(eas.setService(OnService, nullptr) == 0, "EAS_SetMsgServiceCallBack returns 0");
  Expect(eas.setPtsUpdate(OnPtsUpdate, nullptr) == 0, "EAS_SetMsgPTSUpdateCallBack returns 0");
  Expect(eas.forceFlush() == 0, "EAS_ForceFlush returns 0");

  EAS_InitRecord rec;
  std::memset(&rec, 0, sizeof rec);
  rec.pcsReconnectInterval = 1;
  rec.ptsReconnectInterval = 1;
  std::strcpy(rec.logLevel, "9");  // no console output, no log file
  Expect(eas.init(&rec) == 0, "EAS_Init returns 0");

  Expect(eas.registerPcs("127.0.0.1", 1, 1) == 0, "EAS_RegisterPCS after EAS_Init returns 0");
  const int32_t handle = eas.addPts(&pts);
  Expect(handle >= 1, "EAS_AddPTS after EAS_Init returns a handle");
  // Without a record nothing is sent; it must simply come back.
  std::printf("EAS_SendAlarm2PCS(NULL) returned %d\n", static_cast<int>(eas.sendAlarm(nullptr)));
  Expect(eas.deletePts(7) == 0, "EAS_DeletePTS after EAS_Init returns 0");
  Expect(eas.forceFlush() == 0, "EAS_ForceFlush while started returns 0");
  Sleep(200);  // let the workers run a few passes
  Expect(eas.clean() == 0, "EAS_Clean returns 0");
  Expect(eas.addPts(&pts) == -1, "EAS_AddPTS after EAS_Clean returns -1");

  // A second start and stop in the same process.
  Expect(eas.init(&rec) == 0, "EAS_Init again returns 0");
  Expect(eas.clean() == 0, "EAS_Clean again returns 0");

  Expect(FreeLibrary(dll) != 0, "FreeLibrary");
  std::printf("%d failure(s)\n", failures);
  if (failures != 0) return 1;
  // The last line is the pass: a program cut short under Wine can still
  // exit with 0.
  std::printf("[  PASSED  ] every export through LoadLibrary and GetProcAddress\n");
  return 0;
}
