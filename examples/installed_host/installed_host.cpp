// A host program built against the installed SDK alone (its header and its
// library): it starts the library, registers with the PCS server, adds one
// PTS server and waits for the first vehicle picture.
//
//   installed_host <pcs port> <pts port> [seconds]
//
// Exit code 0 once a picture arrived, 1 when none came in time, 2 on bad
// arguments or a refused call.
#include <EAS_SDK.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

std::atomic<int> g_pictures{0};

// Runs on the library's receiver thread; the record is valid only during
// the call, so anything kept must be copied.
int OnPicture(uint32_t ptsHandle, EAS_PictureRecord* record, uint32_t size, void*) {
  std::printf("picture from PTS %u (%u bytes): plate \"%s\", device \"%s\"\n", ptsHandle, size,
              record->carNum, record->devid);
  g_pictures.fetch_add(1);
  return 0;
}

int OnService(uint32_t server, uint32_t kind, uint32_t state, void*) {
  std::printf("%s %u is %s\n", kind == EAS_SERVER_PCS ? "PCS" : "PTS", server,
              state == EAS_STATE_ONLINE ? "online" : "offline");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <pcs port> <pts port> [seconds]\n", argv[0]);
    return 2;
  }
  const uint32_t pcsPort = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  const uint32_t ptsPort = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
  const int seconds = argc > 3 ? std::atoi(argv[3]) : 30;

  EAS_SetPictureCallBack(&OnPicture, nullptr);
  EAS_SetMsgServiceCallBack(&OnService, nullptr);

  EAS_InitRecord init;
  std::memset(&init, 0, sizeof init);
  init.pcsReconnectInterval = 1;
  init.ptsReconnectInterval = 1;
  std::strcpy(init.logLevel, "7");  // severe records only
  if (EAS_Init(&init) != 0 || EAS_RegisterPCS("127.0.0.1", pcsPort, 7) != 0) {
    std::fprintf(stderr, "the library refused to start\n");
    return 2;
  }

  EAS_PtsServerRecord pts;
  std::memset(&pts, 0, sizeof pts);
  std::strcpy(pts.ip, "127.0.0.1");
  pts.serverId = 501;
  pts.port = ptsPort;
  if (EAS_AddPTS(&pts) <= 0) {
    std::fprintf(stderr, "EAS_AddPTS refused the server\n");
    EAS_Clean();
    return 2;
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (g_pictures.load() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EAS_Clean();
  if (g_pictures.load() == 0) {
    std::fprintf(stderr, "no picture within %d s\n", seconds);
    return 1;
  }
  std::printf("installed host: picture received\n");
  return 0;
}
