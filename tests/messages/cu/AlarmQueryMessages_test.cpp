// Alarm record queries and alarm counts: bodies byte for byte, the 64-bit
// handle date, and the count document in both directions.
#include "messages/cu/AlarmQueryMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";
const char kQueryPairs[] =
    "userId=0&devid=&channelno=4294967295&startTime=0&endtime=4294967295&alarmLevel=0&source=0&"
    "devtype=4294967295&type=0&channelAlarmType=0&planname=&firstNo=0&count=0&handle=4294967295";

std::string CountDocument(const std::string& inner) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n" + inner + "\n";
}

TEST(AlarmQueryMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("new record query: the no-value fields all bits set, ends with handle", 109, true,
             nullptr, "POST http://:0/cuQueryAlarm HTTP/1.1", kOctet, "cuQueryAlarm", kQueryPairs),
      Golden("new extended query", 2192, true, nullptr, "POST http://:0/cuQueryAlarmEx HTTP/1.1",
             kOctet, "cuQueryAlarmEx",
             std::string(kQueryPairs) + "&handle_user=&handle_date=0&handle_message="),
      Golden("extended query with a 64-bit handle date", 2192, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUQueryAlarmExRequest>(m);
               r.firstNo = 20;
               r.count = 10;
               std::strcpy(r.handle_user, "ann");
               r.handle_date = 18446744073709551615ull;
               std::strcpy(r.handle_message, "done");
             },
             "POST http://:0/cuQueryAlarmEx HTTP/1.1", kOctet, "cuQueryAlarmEx",
             "userId=0&devid=&channelno=4294967295&startTime=0&endtime=4294967295&alarmLevel=0&"
             "source=0&devtype=4294967295&type=0&channelAlarmType=0&planname=&firstNo=20&count=10&"
             "handle=4294967295&handle_user=ann&handle_date=18446744073709551615&handle_message=done"),
      Golden("new count query: every number 0, ends with planname=&", 171, true, nullptr,
             "POST http://:0/cuQueryAlarmCount HTTP/1.1", kOctet, "cuQueryAlarmCount",
             "userId=0&devid=&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=0&"
             "alarmtype=0&type=0&planname=&"),
      Golden("new count answer: -1 and no plan", 171, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "cuQueryAlarmCount", CountDocument("<result count=\"-1\" />")),
      Golden("count answer with two plans", 171, false,
             [](KGMMessage& m) {
               As<KGMCUQueryAlarmCountResponse>(m).count = 2;
               As<KGMCUQueryAlarmCountResponse>(m).plans = {"A", "B&C"};
             },
             "HTTP/1.1 200 OK", "text/xml", "cuQueryAlarmCount",
             CountDocument("<result count=\"2\">\n  <plan name=\"A\" />\n  <plan name=\"B&amp;C\" />\n"
                           "</result>")),
      Golden("record answer: the bare text", 109, false, nullptr, "HTTP/1.1 200 OK", "",
             "cuQueryAlarm", ""),
      Golden("extended record answer: the bare text", 2192, false, nullptr, "HTTP/1.1 200 OK", "",
             "cuQueryAlarmEx", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(AlarmQueryMessages, Decodes) {
  const DecodeCase cases[] = {
      {"record query", 109, true, RequestText("cuQueryAlarm", "handle=1&planname=p&count=5&firstNo=2"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUQueryAlarmRequest>(m);
         EXPECT_EQ(1u, r.handle);
         EXPECT_STREQ("p", r.planname);
         EXPECT_EQ(5u, r.count);
         EXPECT_EQ(2u, r.firstNo);
         EXPECT_EQ(0xFFFFFFFFu, r.channelno);  // absent: as constructed
       }},
      {"extended query: handle_date 2^64-1, handle_user of 60 keeps 49", 2192, true,
       RequestText("cuQueryAlarmEx", "handle_date=18446744073709551615&handle_user=" +
                                         std::string(60, 'u') + "&handle_message=m"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUQueryAlarmExRequest>(m);
         EXPECT_EQ(18446744073709551615ull, r.handle_date);
         EXPECT_EQ(std::string(49, 'u'), r.handle_user);
         EXPECT_STREQ("m", r.handle_message);
       }},
      {"count query", 171, true, RequestText("cuQueryAlarmCount", "alarmtype=3&planname=x&"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(3u, As<KGMCUQueryAlarmCountRequest>(m).alarmtype);
         EXPECT_STREQ("x", As<KGMCUQueryAlarmCountRequest>(m).planname);
       }},
      {"count answer with three plans in document order", 171, false,
       ResponseText("cuQueryAlarmCount",
                    "<result count=\"7\"><plan name=\"a\"/><plan name=\"b\"/><plan name=\"c\"/></result>"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(7, As<KGMCUQueryAlarmCountResponse>(m).count);
         EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), As<KGMCUQueryAlarmCountResponse>(m).plans);
       }},
      {"count answer without plans", 171, false,
       ResponseText("cuQueryAlarmCount", "<result count=\"-4\" />"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(-4, As<KGMCUQueryAlarmCountResponse>(m).count);
         EXPECT_TRUE(As<KGMCUQueryAlarmCountResponse>(m).plans.empty());
       }},
      {"count answer with a count beyond 32 bits is clamped", 171, false,
       ResponseText("cuQueryAlarmCount", "<result count=\"99999999999\" />"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(2147483647, As<KGMCUQueryAlarmCountResponse>(m).count); }},
      {"count answer whose count is no number reads 0", 171, false,
       ResponseText("cuQueryAlarmCount", "<result count=\"many\" />"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0, As<KGMCUQueryAlarmCountResponse>(m).count); }},
      {"count answer with another root", 171, false,
       ResponseText("cuQueryAlarmCount", "<body count=\"1\" />"), -1, nullptr},
      {"count answer without count", 171, false, ResponseText("cuQueryAlarmCount", "<result />"), -1,
       nullptr},
      {"count answer with a nameless plan", 171, false,
       ResponseText("cuQueryAlarmCount", "<result count=\"1\"><plan /></result>"), -1, nullptr},
      {"count answer that is not XML", 171, false, ResponseText("cuQueryAlarmCount", "<<<"), -1,
       nullptr},
      {"count answer with an empty body", 171, false, ResponseText("cuQueryAlarmCount", ""), -1,
       nullptr},
      {"count answer still arriving", 171, false,
       ResponseText("cuQueryAlarmCount", "<result count=\"1\" />", 100), -1, nullptr},
      {"record answer still arriving below 8192", 109, false, ResponseText("cuQueryAlarm", "x", 100),
       -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A count document that does not fit the body whole is not sent: a cut
// one would not parse on the other side.
TEST(AlarmQueryMessages, OversizedCountDocumentIsRefused) {
  Owned<KGMCUQueryAlarmCountResponse> m(NewResponseOf<KGMCUQueryAlarmCountResponse>(171));
  m->count = 1;
  m->plans.assign(1, std::string(8000, 'p'));
  ASSERT_EQ(0, m->Encode());
  const int32_t fits = m->contentLength;
  EXPECT_LT(fits, 8192);

  m->plans.assign(1, std::string(8200, 'p'));
  EXPECT_EQ(-1, m->Encode());

  // Whatever fits travels whole and reads back.
  m->plans.assign(1, std::string(8000, 'p'));
  ASSERT_EQ(0, m->Encode());
  std::string text(m->head, static_cast<size_t>(m->encodedLength));
  Owned<KGMCUQueryAlarmCountResponse> in(NewResponseOf<KGMCUQueryAlarmCountResponse>(171));
  EXPECT_EQ(static_cast<int>(text.size()), DecodeText(*in, text));
  ASSERT_EQ(1u, in->plans.size());
  EXPECT_EQ(8000u, in->plans[0].size());
}

}  // namespace
