// Area deletion and the device-to-area relation: bodies byte for byte and
// what the decoders take back.
#include "messages/cu/AreaMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(AreaMessages, Goldens) {
  const std::string id1023(1023, 'a');
  const GoldenCase cases[] = {
      Golden("delete: an id of 1023 travels whole", 1012, true,
             [id1023](KGMMessage& m) { std::strcpy(As<KGMCUDeleteAreaInfoRequest>(m).id, id1023.c_str()); },
             "POST http://:0/cuDeleteAreaInfo HTTP/1.1", kOctet, "cuDeleteAreaInfo", "id=" + id1023),
      Golden("relation query: the single useless pair", 1013, true,
             [](KGMMessage& m) { std::strcpy(m.useless, "ab"); },
             "POST http://:0/cuGetDeviceAreaRelation HTTP/1.1", kOctet, "cuGetDeviceAreaRelation",
             "useless=ab"),
      Golden("delete answer echoes the id", 1012, false,
             [](KGMMessage& m) { std::strcpy(As<KGMCUDeleteAreaInfoResponse>(m).id, "a1,a2"); },
             "HTTP/1.1 200 OK", "text/xml", "cuDeleteAreaInfo",
             XmlBody({{"useless", ""}, {"id", "a1,a2"}})),
      Golden("relation answer: the bare text", 1013, false, nullptr, "HTTP/1.1 200 OK", "",
             "cuGetDeviceAreaRelation", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(AreaMessages, Decodes) {
  const DecodeCase cases[] = {
      {"delete: an id of 1100 keeps 1023", 1012, true,
       RequestText("cuDeleteAreaInfo", "id=" + std::string(1100, 'b')), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(std::string(1023, 'b'), As<KGMCUDeleteAreaInfoRequest>(m).id); }},
      {"delete answer: an id of 1100 keeps 1023", 1012, false,
       ResponseText("cuDeleteAreaInfo",
                    XmlBody({{"useless", "okay"}, {"id", std::string(1100, 'c')}})),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(1023, 'c'), As<KGMCUDeleteAreaInfoResponse>(m).id);
         EXPECT_STREQ("oka", m.useless);
       }},
      {"delete answer with neither child", 1012, false, ResponseText("cuDeleteAreaInfo", XmlBody({})),
       kWhole, [](KGMMessage& m) { EXPECT_STREQ("", As<KGMCUDeleteAreaInfoResponse>(m).id); }},
      {"delete answer without body", 1012, false, ResponseText("cuDeleteAreaInfo", "<other/>"), -1,
       nullptr},
      {"relation query", 1013, true, RequestText("cuGetDeviceAreaRelation", "useless=1"), kWhole,
       [](KGMMessage& m) { EXPECT_STREQ("1", m.useless); }},
      {"relation answer still arriving", 1013, false,
       ResponseText("cuGetDeviceAreaRelation", "x", 100), -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The caller's arrays die with the message.
TEST(AreaMessages, RelationBlockIsReleasedWithTheMessage) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMCUGetDeviceAreaResponse> m(NewResponseOf<KGMCUGetDeviceAreaResponse>(1013));
    ASSERT_TRUE(m->data.SetBody("abc", 3));
    ASSERT_TRUE(m->data.SetText("de", 2));
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
