// Patrol tasks: the body the sender places.
#include "messages/traffic/PatrolTaskMessages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(PatrolTaskMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "task: the body placed", 2204, true,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "task=1"); },
          "POST http://:0/CU_PATROLTASK HTTP/1.1", kOctet, "CU_PATROLTASK", "task=1"),
      Golden("empty task: headers only", 2204, true, nullptr,
             "POST http://:0/CU_PATROLTASK HTTP/1.1", kOctet, "CU_PATROLTASK", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(PatrolTaskMessages, Decodes) {
  const DecodeCase cases[] = {
      {"task short below 8192: wait for more", 2204, true,
       RequestText("CU_PATROLTASK", "abc", 10), -2, nullptr},
      {"task whole", 2204, true, RequestText("CU_PATROLTASK", "abc"), kWhole, nullptr},
      {"answer short", 2204, false, ResponseText("CU_PATROLTASK", "a", 4), -1, nullptr},
      {"answer whole", 2204, false, ResponseText("CU_PATROLTASK", ""), kWhole, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

TEST(PatrolTaskMessages, BuffersAreReleasedWithTheRequest) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMCUPatrolTaskRequest> never(NewRequestOf<KGMCUPatrolTaskRequest>(2204));
    Owned<KGMCUPatrolTaskRequest> both(NewRequestOf<KGMCUPatrolTaskRequest>(2204));
    ASSERT_TRUE(never && both);
    const char bytes[] = "0123456789";
    ASSERT_TRUE(both->ownedBuffers.SetBody(bytes, 10));
    ASSERT_TRUE(both->ownedBuffers.SetText(bytes, 4));
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
