// The flow state and channel alarm-type rows, built from shared bodies.
#include "messages/management/ChannelFlowMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

TEST(ChannelFlowMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "flow state: the sender's XML behind the URL", 2117, true,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "<flow/>"); },
          "POST http://:0/FlowState HTTP/1.1", "text/xml", "FlowState", "<flow/>"),
      Golden("flow state answer: frame only", 2117, false, nullptr, "HTTP/1.1 200 OK", "",
             "FlowState", ""),
      Golden("alarm types: useless= alone", 2149, true, nullptr,
             "POST http://:0/CU_ChnAlarmTypeQuery HTTP/1.1", "application/octet-stream",
             "CU_ChnAlarmTypeQuery", "useless="),
      Golden("alarm types answer: frame only", 2149, false, nullptr, "HTTP/1.1 200 OK", "",
             "CU_ChnAlarmTypeQuery", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(ChannelFlowMessages, Decodes) {
  const DecodeCase cases[] = {
      {"flow state still arriving", 2117, true, RequestText("FlowState", "<f", 30), -2, nullptr},
      {"flow state whole", 2117, true, RequestText("FlowState", "<f/>"), kWhole, nullptr},
      {"alarm types short, whatever its size", 2149, true,
       RequestText("CU_ChnAlarmTypeQuery", "useless=", 20), -1, nullptr},
      {"alarm types answer still arriving", 2149, false,
       ResponseText("CU_ChnAlarmTypeQuery", "<a", 30), -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
