// Unregistration.
#include <gtest/gtest.h>

#include <string>

#include "messages/server/UnregistrationMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

TEST(UnregistrationMessages, GoldenTexts) {
  const GoldenRow rows[] = {
      // No body: Content-Length 0.
      {39, true, "unregister", nullptr, "", "application/octet-stream"},
      {39, false, "unregister",
       As<KGMUnregisterFromBlsResponse>([](KGMUnregisterFromBlsResponse& r) { r.time = 4294967295u; }),
       XmlLines("  <time>4294967295</time>\n"), "text/xml"},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

TEST(UnregistrationMessages, DecodeTable) {
  const DecodeRow rows[] = {
      {39, true, "unregister", "", 0, nullptr},
      {39, true, "unregister", "abc", -1, nullptr, 10},
      {39, false, "unregister", "<body><time>17</time></body>", 0,
       As<KGMUnregisterFromBlsResponse>([](KGMUnregisterFromBlsResponse& r) { EXPECT_EQ(17u, r.time); })},
      {39, false, "unregister", "<body/>", -1, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

}  // namespace
