// Function messages, operation logs and OSD alarms: bodies byte for byte,
// the signed 16-bit code, and the answer's optional texts.
#include "messages/cu/FunctionMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

// Content type expected of the three requests. Their answers have "text/xml".
const char kOctet[] = "application/octet-stream";

TEST(FunctionMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("new function message: msg2 before msg1, msg1 last and empty", 47, true, nullptr,
             "POST http://:0/cuFunMessage HTTP/1.1", kOctet, "cuFunMessage",
             "code=0&fromtype=0&totype=0&param1=0&param2=0&msg2=&msg1="),
      Golden("function message: code -1 as 4294967295, 64-bit parameters", 47, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUMessageRequest>(m);
               // The code is a signed 16-bit number but is sent as an unsigned 32-bit one: -1 is
               // widened with its sign to 32 set bits and appears as 4294967295. Printing it as
               // signed would change the text.
               r.code = -1;
               r.fromtype = 1;
               r.totype = 2;
               // The highest unsigned 64-bit value. Any step through 32 bits would leave
               // 4294967295 in the text.
               r.param1 = 18446744073709551615ull;
               r.param2 = 5;
               // msg1 is set first but sent last, behind msg2. The answer below has the two the
               // other way round, msg1 before msg2, so the orders must not be aligned.
               std::strcpy(r.msg1, "one");
               std::strcpy(r.msg2, "two");
             },
             "POST http://:0/cuFunMessage HTTP/1.1", kOctet, "cuFunMessage",
             "code=4294967295&fromtype=1&totype=2&param1=18446744073709551615&param2=5&msg2=two&"
             "msg1=one"),
      Golden("operation log clears the sender's body text", 333, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUOperateLogRequest>(m);
               // The sender's text must not show up in the result: encoding starts the body anew
               // from the fields. The door programme is the opposite case, where the body placed
               // by the sender is what gets sent.
               std::strcpy(r.body, "left=1");
               r.userId = 1;
               r.type = 2;
               r.channelno = 3;
               std::strcpy(r.cameraid, "c");
               std::strcpy(r.message, "moved");
             },
             "POST http://:0/cuOperateLog HTTP/1.1", kOctet, "cuOperateLog",
             "userId=1&type=2&channelno=3&cameraid=c&message=moved"),
      Golden("OSD alarm", 1005, true,
             [](KGMMessage& m) {
               // channelno goes ahead of the two texts, and message is the last pair.
               auto& r = As<KGMCUOSDAlarmRequest>(m);
               r.channelno = 2;
               std::strcpy(r.id, "d");
               std::strcpy(r.message, "smoke");
             },
             "POST http://:0/cuOsdAlarm HTTP/1.1", kOctet, "cuOsdAlarm",
             "channelno=2&id=d&message=smoke"),
      Golden("function answer: code -1, texts in order", 47, false,
             [](KGMMessage& m) {
               // The answer writes code in the same widened form as the request. msg2 is left
               // unset and still gets its empty element.
               As<KGMCUMessageResponse>(m).code = -1;
               std::strcpy(As<KGMCUMessageResponse>(m).msg1, "a");
             },
             "HTTP/1.1 200 OK", "text/xml", "cuFunMessage",
             XmlBody({{"code", "4294967295"}, {"msg1", "a"}, {"msg2", ""}})),
      Golden("operation log answer", 333, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "cuOperateLog", XmlBody({{"useless", ""}})),
      Golden("OSD answer", 1005, false, nullptr, "HTTP/1.1 200 OK", "text/xml", "cuOsdAlarm",
             XmlBody({{"useless", ""}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(FunctionMessages, Decodes) {
  // 1023 characters is a length that the operation log has to return whole, so the row checks that
  // nothing is cut there.
  const std::string log1023(1023, 'l');
  const DecodeCase cases[] = {
      {"function message: 4294967295 reads -1, 70000 would be 4464, fromtype 257 keeps 1", 47, true,
       RequestText("cuFunMessage", "code=4294967295&fromtype=257&param1=18446744073709551615&msg1=x"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUMessageRequest>(m);
         // The low 16 bits of 4294967295 are 65535, which reads as -1 in a signed 16-bit field.
         // This undoes the widening done when sending. By the same rule 70000 becomes 70000 -
         // 65536 = 4464 without a failure.
         EXPECT_EQ(-1, r.code);
         // fromtype keeps eight bits: 257 - 256 = 1. A number too wide for its field is reduced
         // and not refused.
         EXPECT_EQ(1u, r.fromtype);
         // Compared at full width, as the parameters keep all 64 bits in both directions.
         EXPECT_EQ(18446744073709551615ull, r.param1);
         EXPECT_STREQ("x", r.msg1);
       }},
      {"function message: code 70000 keeps 4464", 47, true, RequestText("cuFunMessage", "code=70000"),
       kWhole, [](KGMMessage& m) { EXPECT_EQ(4464, As<KGMCUMessageRequest>(m).code); }},
      {"operation log of 1023 characters whole", 333, true,
       RequestText("cuOperateLog", "message=" + log1023), kWhole,
       [log1023](KGMMessage& m) { EXPECT_EQ(log1023, As<KGMCUOperateLogRequest>(m).message); }},
      {"OSD message of 5000 keeps 4095", 1005, true,
       RequestText("cuOsdAlarm", "channelno=258&message=" + std::string(5000, 'o')), kWhole,
       [](KGMMessage& m) {
         // The OSD message has more room than the operation log but is limited too: 905 of the
         // 5000 letters are dropped and the result still says whole.
         EXPECT_EQ(std::string(4095, 'o'), As<KGMCUOSDAlarmRequest>(m).message);
         // channelno keeps eight bits here, 258 - 256 = 2, so two numbers 256 apart cannot be told
         // apart after decoding.
         EXPECT_EQ(2u, As<KGMCUOSDAlarmRequest>(m).channelno);
       }},
      {"function answer with msg2 only", 47, false,
       ResponseText("cuFunMessage", XmlBody({{"msg2", "second"}})), kWhole,
       [](KGMMessage& m) {
         // The missing code and msg1 leave their fields at 0 and empty. A code of 0 therefore does
         // not prove that the answer held one.
         EXPECT_EQ(0, As<KGMCUMessageResponse>(m).code);
         EXPECT_STREQ("", As<KGMCUMessageResponse>(m).msg1);
         EXPECT_STREQ("second", As<KGMCUMessageResponse>(m).msg2);
       }},
      {"function answer: code 4294967295 reads -1", 47, false,
       ResponseText("cuFunMessage", XmlBody({{"code", "4294967295"}})), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(-1, As<KGMCUMessageResponse>(m).code); }},
      {"function answer without body", 47, false, ResponseText("cuFunMessage", "<x />"), -1, nullptr},
      {"OSD answer without useless", 1005, false, ResponseText("cuOsdAlarm", XmlBody({})), -1,
       nullptr},
  };
  // The elements of the function answer are optional but its body is not: "<x />" gives -1. The
  // OSD answer is stricter, since a body without useless fails as well.
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
