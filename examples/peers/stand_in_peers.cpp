// Stand-in PCS and PTS servers as a program of their own, for host
// programs built outside this tree (the installed-SDK checks):
//
//   stand_in_peers <port file> [seconds]
//
// Writes "<pcs port> <pts port>" to the port file once both listen, then
// pushes a picture every 100 ms to a PTS connection that logged in. Exits
// 0 once a picture was pushed and the library closed the connection again,
// 1 when that did not happen within `seconds` (default 60).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "examples/peers/StandInPeers.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <port file> [seconds]\n", argv[0]);
    return 2;
  }
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 60;
  peers::StandInPcs pcs;
  peers::StandInPts pts;
  if (!pcs.Start() || !pts.Start()) {
    std::fprintf(stderr, "cannot listen on loopback\n");
    return 2;
  }
  // Written to a temporary name and renamed, so a reader never sees half.
  std::string tmp = std::string(argv[1]) + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "w");
  if (f == nullptr) return 2;
  std::fprintf(f, "%d %d\n", pcs.Port(), pts.Port());
  std::fclose(f);
  std::remove(argv[1]);
  if (std::rename(tmp.c_str(), argv[1]) != 0) return 2;

  const uint64_t deadline = peers::NowMs() + static_cast<uint64_t>(seconds) * 1000;
  int pushed = 0;
  bool done = false;
  while (!done && peers::NowMs() < deadline) {
    if (pts.Count("funLoginPts") > 0 && pts.OpenConnections() > 0 &&
        pts.PushPicture({{"devid", "cam-01"}, {"carNum", "ZL-1234"}})) {
      ++pushed;
    }
    done = pushed > 0 && pts.ClosedByLibrary() > 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::printf("stand-in peers: %d pictures pushed, %s\n", pushed,
              done ? "connection closed by the library" : "timed out");
  pcs.Stop();
  pts.Stop();
  return done ? 0 : 1;
}
