// Traffic flow requests (form body, "time" before "type") and flow
// subscriptions (UrlHelper body, result answer).
#include <cstring>
#include <string>

#include "messages/traffic/TrafficFlowMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

TEST(TrafficFlowMessages, Goldens) {
  const Golden rows[] = {
      {"new flow request", 2136, true, nullptr, "", kForm,
       "channelid=&direct=&interval=0&time=0&type=0"},
      {"flow request", 2136, true,
       [](KGMMessage* m) {
         auto& r = As<KGMTrafficFlowRequest>(m);
         std::strcpy(r.channelid, "c1");
         std::strcpy(r.direct, "E");
         r.interval = 300;
         r.type = 1;
       },
       "", kForm, "channelid=c1&direct=E&interval=300&time=0&type=1"},
      {"flow answer", 2136, false, nullptr, kOkLine, kXml, XmlBody({{"useless", ""}})},
      {"new subscription", 2137, true, nullptr, "", kForm, "flag1=0&type=0"},
      {"subscription flag1 -1", 2137, true,
       [](KGMMessage* m) { As<KGMSubscribeTrafficFlowRequest>(m).flag1 = -1; }, "", kForm,
       "flag1=-1&type=0"},
      {"subscription answer 4294967295", 2137, false,
       [](KGMMessage* m) { As<KGMSubscribeTrafficFlowResponse>(m).result = 4294967295u; },
       kOkLine, kXml, XmlBody({{"result", "4294967295"}})},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(TrafficFlowMessages, Decodes) {
  const Decoded rows[] = {
      {"16-bit fields keep the value modulo 65536; direct cut to 3", 2136, true,
       "interval=70000&type=-1&direct=EAST&time=-5&channelid=c", kWhole,
       [](KGMMessage* m) {
         auto& r = As<KGMTrafficFlowRequest>(m);
         EXPECT_EQ(4464, r.interval);
         EXPECT_EQ(65535, r.type);
         EXPECT_STREQ("EAS", r.direct);
         EXPECT_EQ(-5, r.time);
         EXPECT_STREQ("c", r.channelid);
       }},
      {"empty time is 0", 2136, true, "time=", kWhole,
       [](KGMMessage* m) { EXPECT_EQ(0, As<KGMTrafficFlowRequest>(m).time); }, -1,
       [](KGMMessage* m) { As<KGMTrafficFlowRequest>(m).time = 9; }},
      {"flow request: short body", 2136, true, "time=1", -1, nullptr, 30},
      {"subscription: an absent key is 0", 2137, true, "type=3", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(0, As<KGMSubscribeTrafficFlowRequest>(m).flag1);
         EXPECT_EQ(3, As<KGMSubscribeTrafficFlowRequest>(m).type);
       },
       -1, [](KGMMessage* m) { As<KGMSubscribeTrafficFlowRequest>(m).flag1 = 5; }},
      {"subscription: signed values", 2137, true, "flag1=-1&type=-7", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(-1, As<KGMSubscribeTrafficFlowRequest>(m).flag1);
         EXPECT_EQ(-7, As<KGMSubscribeTrafficFlowRequest>(m).type);
       }},
      {"subscription: short body", 2137, true, "flag1=1", -1, nullptr, 30},
      {"subscription answer 4294967295", 2137, false, "<body><result>4294967295</result></body>",
       kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(4294967295u, As<KGMSubscribeTrafficFlowResponse>(m).result);
       }},
      {"subscription answer without result", 2137, false, "<body/>", -1, nullptr},
      {"flow answer without useless", 2136, false, "<body/>", -1, nullptr},
  };
  RunDecodes(rows, std::size(rows));
}

}  // namespace
