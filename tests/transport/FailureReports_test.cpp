// The transports report every failure through a result code and the
// thread's last socket error, never through the log: the layers above
// write the one line a failure deserves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TransportTestPeers.h"
#include "tests/logging/LogCapture.h"
#include "transport/DataRow.h"
#include "transport/TPTCPClient.h"
#include "transport/TPTCPServer.h"

using tpt::RawListener;
using tpt::RecordingListener;

namespace {

struct Outcome {
  int result;
  int error;  // the thread's last socket error right after the call
};

Outcome Got(int result) { return Outcome{result, qz::LastSocketError()}; }

// Marks a case whose last socket error is not checked, and one whose error
// only has to be set (a lookup's own code varies with the resolver).
const int kAnyError = -1;
const int kSomeError = -2;

}  // namespace

TEST(TransportFailures, AreResultCodesAndNeverLogLines) {
  RawListener taken;  // a port in use on 127.0.0.1
  tpt::FullBacklogListener hole;
  ASSERT_TRUE(hole.full) << "the listen queue could not be filled";
  RecordingListener l;
  auto client = [&l](int waitMs) {
    std::unique_ptr<TPTCPClient> c(new TPTCPClient(&l, new CThreadMutex));
    c->SetWaitTime(waitMs / 1000, (waitMs % 1000) * 1000);
    return c;
  };
  struct Case {
    const char* what;
    std::function<Outcome()> run;
    int result;
    int error;
  } cases[] = {
      {"connect: the host does not resolve",
       [&] { return Got(client(1000)->Connect("no-such-host.invalid", 1)); }, -1, kSomeError},
      {"connect: refused",
       [&] { return Got(client(1000)->Connect("127.0.0.1", tpt::DeadPort())); }, -1,
       qz::kErrConnRefused},
      {"connect: timed out",
       [&] { return Got(client(50)->Connect("127.0.0.1", hole.port())); }, -1,
       qz::kErrTimedOut},
      {"connect: another connect is under way",
       [&] {
         auto c = client(5000);
         c->StartConnect("127.0.0.1", hole.port());
         return Got(c->StartConnect("127.0.0.1", hole.port()));
       },
       -1, qz::kErrAlready},
      {"connect from: the local host does not resolve",
       [&] {
         return Got(client(1000)->ConnectFrom("no-such-host.invalid", 1, "127.0.0.1", taken.port));
       },
       -10, kSomeError},
      {"connect from: the local port is taken",
       [&] { return Got(client(1000)->ConnectFrom("127.0.0.1", taken.port, "127.0.0.1", taken.port)); },
       -10, qz::kErrAddrInUse},
      {"client send: a bad row", [&] { return Got(client(0)->Send(0, nullptr, 5)); }, -1,
       qz::kErrFault},
      {"listen: the host does not resolve",
       [&] { return Got(TPTCPServer(&l, new CThreadMutex).Listen("no-such-host.invalid", 0)); },
       -1, kSomeError},
      {"listen: the port is taken",
       [&] { return Got(TPTCPServer(&l, new CThreadMutex).Listen("127.0.0.1", taken.port)); },
       -1, qz::kErrAddrInUse},
      {"server send: a bad row",
       [&] { return Got(TPTCPServer(&l, new CThreadMutex).Send(1, nullptr, 5)); }, -1,
       qz::kErrFault},
      {"send row released once more while free",
       [] {
         DataRowPool pool;
         DataRow* row = pool.Get();
         row->AddRef();
         row->Release();
         return Outcome{static_cast<int>(row->Release()), kAnyError};
       },
       0, kAnyError},
  };
  LogCapture log;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const size_t before = log.lines.size();
    Outcome got = k.run();
    EXPECT_EQ(k.result, got.result);
    if (k.error == kSomeError) {
      EXPECT_NE(0, got.error);
    } else if (k.error != kAnyError) {
      EXPECT_EQ(k.error, got.error);
    }
    EXPECT_EQ(before, log.lines.size()) << "logged: " << log.lines.back();
  }
}
