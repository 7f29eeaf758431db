// What every end-to-end scenario shares: a recorder for the three host
// callbacks (counted, libuv style), the stand-in peers, a fixture that
// starts the library with short reconnect intervals and stops it again, and
// a working directory of its own for scenarios that keep a file log.
#ifndef TESTS_E2E_E2EHARNESS_H
#define TESTS_E2E_E2EHARNESS_H

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "EAS_SDK.h"
#include "QZ_API/QZ_OSNet.h"
#include "examples/peers/StandInPeers.h"

#ifdef EAS_E2E_CHECK_LIVE_MESSAGES
#include "messaging/KGMMessage.h"
#endif

struct ServiceEvent {
  uint32_t server;
  uint32_t kind;
  uint32_t state;
  uint64_t ms;  // peers::NowMs() at the call
};

struct UpdateEvent {
  uint32_t kind;
  EAS_PtsServerRecord record;
  uint32_t count;
};

struct PictureEvent {
  uint32_t handle;
  uint32_t size;
  EAS_PictureRecord record;
};

class Recorder {
 public:
  static int OnService(uint32_t server, uint32_t kind, uint32_t state, void* user) {
    auto* r = static_cast<Recorder*>(user);
    std::lock_guard<std::mutex> guard(r->mutex_);
    r->arrivals_.push_back({Arrival::kService, r->service_.size()});
    r->service_.push_back({server, kind, state, peers::NowMs()});
    return 0;
  }
  static int OnUpdate(uint32_t kind, EAS_PtsServerRecord* record, uint32_t count, void* user) {
    auto* r = static_cast<Recorder*>(user);
    std::lock_guard<std::mutex> guard(r->mutex_);
    r->arrivals_.push_back({Arrival::kUpdate, r->updates_.size()});
    r->updates_.push_back({kind, *record, count});
    return 0;
  }
  static int OnPicture(uint32_t handle, EAS_PictureRecord* record, uint32_t size, void* user) {
    auto* r = static_cast<Recorder*>(user);
    std::lock_guard<std::mutex> guard(r->mutex_);
    PictureEvent e;
    e.handle = handle;
    e.size = size;
    std::memcpy(&e.record, record, sizeof e.record);
    r->arrivals_.push_back({Arrival::kPicture, r->pictures_.size()});
    r->pictures_.push_back(e);
    return 0;
  }

  // The order of all callbacks: which list and the index in it. Taken
  // before the lists, every index it holds is in them.
  struct Arrival {
    enum Callback { kService, kUpdate, kPicture } callback;
    size_t index;
  };
  std::vector<Arrival> Arrivals() {
    std::lock_guard<std::mutex> guard(mutex_);
    return arrivals_;
  }
  std::vector<ServiceEvent> Service() {
    std::lock_guard<std::mutex> guard(mutex_);
    return service_;
  }
  std::vector<UpdateEvent> Updates() {
    std::lock_guard<std::mutex> guard(mutex_);
    return updates_;
  }
  std::vector<PictureEvent> Pictures() {
    std::lock_guard<std::mutex> guard(mutex_);
    return pictures_;
  }
  int CountService(uint32_t kind, uint32_t state) {
    int n = 0;
    for (const auto& e : Service()) n += (e.kind == kind && e.state == state) ? 1 : 0;
    return n;
  }

 private:
  std::mutex mutex_;
  std::vector<ServiceEvent> service_;
  std::vector<UpdateEvent> updates_;
  std::vector<PictureEvent> pictures_;
  std::vector<Arrival> arrivals_;
};

inline EAS_PtsServerRecord PtsRecord(uint32_t serverId, int port, const char* ip = "127.0.0.1",
                                     const char* ipy = "") {
  EAS_PtsServerRecord r;
  std::memset(&r, 0, sizeof r);
  std::strncpy(r.ip, ip, sizeof r.ip - 1);
  std::strncpy(r.ipy, ipy, sizeof r.ipy - 1);
  r.serverId = serverId;
  r.port = static_cast<uint32_t>(port);
  return r;
}

// A loopback port that nothing listens on, for as long as the object
// lives: a socket is bound to it and never listens, so connecting there is
// refused, and no other program's listener can be given the port meanwhile
// (a port merely seen free could be, and would then take the connections
// meant to fail).
class ReservedLoopbackPort {
 public:
  ReservedLoopbackPort() {
    qz::NetStart();
    qz::SockAddr addr;
    int addrLen = 0;
    if (qz::AddrLookup("127.0.0.1", &addr, &addrLen) != 0) return;
    qz::AddrSetPort(&addr, 0);
    socket_ = qz::SocketCreateTcp(qz::AddrFamily(&addr));
    if (socket_ != qz::kInvalidSocket && qz::SocketBind(socket_, &addr, addrLen) == 0) {
      port_ = qz::SocketLocalPort(socket_);
    }
  }
  ~ReservedLoopbackPort() {
    if (socket_ != qz::kInvalidSocket) qz::SocketClose(socket_);
    qz::NetStop();
  }
  ReservedLoopbackPort(const ReservedLoopbackPort&) = delete;
  ReservedLoopbackPort& operator=(const ReservedLoopbackPort&) = delete;

  int Port() const { return port_; }

 private:
  qz::Socket socket_ = qz::kInvalidSocket;
  int port_ = 0;
};

// A stand-in PTS that holds the login answer back, so that a test can send
// other answers under the login's sequence number first.
class HeldLoginPts : public peers::StandInPts {
 public:
  ~HeldLoginPts() override { Stop(); }
  std::atomic<uint32_t> loginSequence{0};

 protected:
  void OnMessage(const peers::WireMessage& m) override {
    if (!m.isResponse && m.operation == "funLoginPts") {
      loginSequence = m.sequence;
      return;
    }
    StandInPts::OnMessage(m);
  }
};

// Starts the library with reconnect intervals of 0 s (a new attempt
// whenever the second changes) and stops it after each test.
class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pcs.Start());
    ASSERT_TRUE(pts.Start());
#ifdef EAS_E2E_CHECK_LIVE_MESSAGES
    baseline_ = LiveMessageCount();
#endif
    EAS_SetMsgServiceCallBack(&Recorder::OnService, &recorder);
    EAS_SetMsgPTSUpdateCallBack(&Recorder::OnUpdate, &recorder);
    EAS_SetPictureCallBack(&Recorder::OnPicture, &recorder);
    StartLibrary();
  }
  void TearDown() override {
    EXPECT_EQ(0, EAS_Clean());
    EAS_SetMsgServiceCallBack(nullptr, nullptr);
    EAS_SetMsgPTSUpdateCallBack(nullptr, nullptr);
    EAS_SetPictureCallBack(nullptr, nullptr);
#ifdef EAS_E2E_CHECK_LIVE_MESSAGES
    EXPECT_EQ(baseline_, LiveMessageCount()) << "protocol messages outlived EAS_Clean";
#endif
    pcs.Stop();
    pts.Stop();
  }
  void StartLibrary(const char* level = "9", uint32_t ptsInterval = 0) {
    EAS_InitRecord init;
    std::memset(&init, 0, sizeof init);
    init.pcsReconnectInterval = 0;
    init.ptsReconnectInterval = ptsInterval;
    std::strncpy(init.logLevel, level, sizeof init.logLevel - 1);
    ASSERT_EQ(0, EAS_Init(&init));
  }
  void RegisterAndWaitOnline() {
    ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
    ASSERT_TRUE(peers::WaitFor([this] { return recorder.CountService(EAS_SERVER_PCS, 1) > 0; }));
  }
  int32_t AddPtsAndWaitOnline(uint32_t serverId) {
    EAS_PtsServerRecord record = PtsRecord(serverId, pts.Port());
    int32_t handle = EAS_AddPTS(&record);
    EXPECT_GT(handle, 0);
    EXPECT_TRUE(peers::WaitFor([this] { return recorder.CountService(EAS_SERVER_PTS, 1) > 0; }));
    return handle;
  }

  peers::StandInPcs pcs;
  peers::StandInPts pts;
  Recorder recorder;

 private:
#ifdef EAS_E2E_CHECK_LIVE_MESSAGES
  int32_t baseline_ = 0;
#endif
};

// A fresh directory under the system's temporary one, the working directory
// while the object lives (the library writes its log below it); removed
// at the end.
class WorkDirectory {
 public:
  explicit WorkDirectory(const std::string& name) : old_(std::filesystem::current_path()) {
    path_ = std::filesystem::temp_directory_path() /
            (name + "_" + std::to_string(peers::NowMs()) + "_" +
             std::to_string(reinterpret_cast<uintptr_t>(this) & 0xFFFF));
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~WorkDirectory() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  WorkDirectory(const WorkDirectory&) = delete;
  WorkDirectory& operator=(const WorkDirectory&) = delete;

  // The texts of all regular files below it, one after the other; their
  // number in *files.
  std::string AllFileText(int* files) const {
    std::string everything;
    *files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
      if (!entry.is_regular_file()) continue;
      ++*files;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      everything += text.str();
    }
    return everything;
  }

 private:
  std::filesystem::path old_;
  std::filesystem::path path_;
};

#endif  // TESTS_E2E_E2EHARNESS_H
