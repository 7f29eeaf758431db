// The client-unit traffic message: 16-bit code sign-widened on the wire,
// 8-bit kinds, and the answer created under operation 47.
#include <cstring>
#include <string>

#include "messages/traffic/TrafficMessageMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

TEST(TrafficMessageMessages, Goldens) {
  const Golden rows[] = {
      {"code -2 goes out as 4294967294; msg2 before msg1", 2193, true,
       [](KGMMessage* m) { As<KGMCUTrafficMessageRequest>(m).code = -2; }, "", kForm,
       "code=4294967294&fromtype=0&totype=0&param1=0&param2=0&param3=0&msg2=&msg1="},
      {"all fields", 2193, true,
       [](KGMMessage* m) {
         auto& r = As<KGMCUTrafficMessageRequest>(m);
         r.code = 12;
         r.fromtype = 255;
         r.totype = 7;
         r.param1 = 18446744073709551615ull;
         r.param2 = 20000000000ull;
         r.param3 = 3;
         std::strcpy(r.msg1, "one");
         std::strcpy(r.msg2, "two");
       },
       "", kForm,
       "code=12&fromtype=255&totype=7&param1=18446744073709551615&param2=20000000000&param3=3&"
       "msg2=two&msg1=one"},
      {"answer code -1", 2193, false,
       [](KGMMessage* m) { As<KGMCUTrafficMessageResponse>(m).code = -1; }, kOkLine, kXml,
       XmlBody({{"code", "4294967295"}})},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(TrafficMessageMessages, Decodes) {
  const Decoded rows[] = {
      {"4294967294 reads back as -2", 2193, true, "code=4294967294&msg1=a", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(-2, As<KGMCUTrafficMessageRequest>(m).code);
         EXPECT_STREQ("a", As<KGMCUTrafficMessageRequest>(m).msg1);
       }},
      {"low bits of wide values; msg1 first", 2193, true,
       "msg1=first&code=70000&fromtype=300&totype=256&param2=18446744073709551615&msg2=second",
       kWhole,
       [](KGMMessage* m) {
         auto& r = As<KGMCUTrafficMessageRequest>(m);
         EXPECT_EQ(4464, r.code);
         EXPECT_EQ(44, r.fromtype);
         EXPECT_EQ(0, r.totype);
         EXPECT_EQ(18446744073709551615ull, r.param2);
         EXPECT_STREQ("first", r.msg1);
         EXPECT_STREQ("second", r.msg2);
       }},
      {"request: short body", 2193, true, "code=1", -1, nullptr, 50},
      {"answer: 65534 reads as -2", 2193, false, "<body><code>65534</code></body>", kWhole,
       [](KGMMessage* m) { EXPECT_EQ(-2, As<KGMCUTrafficMessageResponse>(m).code); }},
      {"answer: empty body element keeps the code", 2193, false, "<body/>", kWhole,
       [](KGMMessage* m) { EXPECT_EQ(9, As<KGMCUTrafficMessageResponse>(m).code); }, -1,
       [](KGMMessage* m) { As<KGMCUTrafficMessageResponse>(m).code = 9; }},
      {"answer: another root", 2193, false, "<root><code>1</code></root>", -1, nullptr},
  };
  RunDecodes(rows, std::size(rows));
}

TEST(TrafficMessageMessages, TwoFullTextsFitTheBody) {
  Owned<KGMCUTrafficMessageRequest> m(2193, true);
  std::memset(m->msg1, 'a', 3071);
  std::memset(m->msg2, 'b', 3071);
  ASSERT_EQ(0, m->Encode());
  std::string text = EncodedText(*m.p);
  Owned<KGMCUTrafficMessageRequest> back(2193, true);
  ASSERT_EQ(static_cast<int>(text.size()), back->Decode(text.c_str(), uint32_t(text.size())));
  EXPECT_EQ(std::string(3071, 'a'), back->msg1);
  EXPECT_EQ(std::string(3071, 'b'), back->msg2);
}

}  // namespace
