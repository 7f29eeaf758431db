#include "PTSHandler/CPTSHandle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

EAS_PtsServerRecord Record(uint32_t serverId) {
  EAS_PtsServerRecord r;
  std::memset(&r, 0, sizeof r);
  std::strcpy(r.ip, "127.0.0.1");
  r.serverId = serverId;
  r.port = 1;
  return r;
}

TEST(CPTSHandle, ConcurrentAddsOfOneServerIdLeaveOneConnection) {
  CPTSHandle registry;
  const EAS_PtsServerRecord record = Record(42);
  auto adder = [&registry, &record] {
    for (int i = 0; i < 1000; ++i) EXPECT_GT(registry.AddServer(record), 0);
  };
  std::thread a(adder);
  std::thread b(adder);
  a.join();
  b.join();
  EXPECT_EQ(1u, registry.ServerCount());
  registry.DeletePTS(42);
  EXPECT_EQ(0u, registry.ServerCount());
}

}  // namespace
