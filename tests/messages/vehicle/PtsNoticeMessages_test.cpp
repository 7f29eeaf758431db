// PTS notices, relay and configuration: "funPtsWorkNotify",
// "funRegDevComplete", "funSaveDomainFile", "funPtsRtpToPts",
// "funConfigWay" and "NotifyPoliceSurvery".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/PtsNoticeMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;

TEST(PtsNoticeMessages, Golden) {
  const std::string way(4095, 'w');
  const GoldenCase cases[] = {
      {"work notice", 206, true,
       [](KGMMessage& m) { static_cast<KGMFUNPtsWorkNotifyRequest&>(m).workNotify = 3; },
       "POST http://:0/funPtsWorkNotify HTTP/1.1",
       Headers(13, "application/octet-stream", "funPtsWorkNotify"), "workNotify=3&"},
      {"registration complete", 216, true,
       [](KGMMessage& m) { static_cast<KGMFUNRegDevCompleteRequest&>(m).complete = 1; },
       "POST http://:0/funRegDevComplete HTTP/1.1",
       Headers(11, "application/octet-stream", "funRegDevComplete"), "complete=1&"},
      {"relay", 211, true,
       [](KGMMessage& m) {
         auto& r = static_cast<CPtsRtpToPtsReq&>(m);
         std::strcpy(r.host, "pts2");
         r.KGMMessageRequest::port = 6000;
         std::strcpy(r.cameraid, "7");
         r.port = 9000;
       },
       "POST http://pts2:6000/funPtsRtpToPts HTTP/1.1",
       Headers(31, "application/octet-stream", "funPtsRtpToPts"), "cameraid=7&ip=&port=9000&alias="},
      {"way of 4095", 213, true,
       [&](KGMMessage& m) {
         auto& r = static_cast<KGM_FUN_WayRequest&>(m);
         std::strcpy(r.id, "W1");
         r.channelno = 2;
         std::strcpy(r.way, way.c_str());
       },
       "POST http://:0/funConfigWay HTTP/1.1",
       Headers(22 + 4095, "application/octet-stream", "funConfigWay"),
       "id=W1&channelno=2&way=" + way},
      {"domain file: the sender's body", 217, true,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMMessageRequest&>(m).body, "<d/>"); },
       "POST http://:0/funSaveDomainFile HTTP/1.1",
       Headers(4, "application/octet-stream", "funSaveDomainFile"), "<d/>"},
      {"police survey: always empty", 2122, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGM_NotifyPoliceSurveryRequest&>(m);
         r.numberA = 5;
         std::strcpy(r.body, "left=1");
       },
       "POST http://:0/NotifyPoliceSurvery HTTP/1.1",
       Headers(0, "application/octet-stream", "NotifyPoliceSurvery"), ""},
      {"relay answer", 211, false,
       [](KGMMessage& m) {
         auto& r = static_cast<CPtsRtpToPtsRes&>(m);
         r.result = 1;
         std::strcpy(r.cameraid, "7");
       },
       "HTTP/1.1 200 OK", Headers(101, "text/xml", "funPtsRtpToPts"),
       XmlBody({{"result", "1"}, {"cameraid", "7"}})},
      {"way answer", 213, false, nullptr, "HTTP/1.1 200 OK", Headers(77, "text/xml", "funConfigWay"),
       XmlBody({{"useless", ""}})},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

std::function<void(KGMMessage&)> Relay(uint32_t result, const char* cameraid) {
  return [=](KGMMessage& m) {
    EXPECT_EQ(result, static_cast<CPtsRtpToPtsRes&>(m).result);
    EXPECT_STREQ(cameraid, static_cast<CPtsRtpToPtsRes&>(m).cameraid);
  };
}

void OldRelay(KGMMessage& m) {
  static_cast<CPtsRtpToPtsRes&>(m).result = 9;
  std::strcpy(static_cast<CPtsRtpToPtsRes&>(m).cameraid, "old");
}

TEST(PtsNoticeMessages, Decode) {
  const std::string longText(70, 'c');
  const std::string way(4095, 'w');
  const DecodeCase cases[] = {
      {"relay", 211, true,
       RequestText("funPtsRtpToPts", "cameraid=" + longText + "&ip=1.2.3.4&port=9000&alias=a"), kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<CPtsRtpToPtsReq&>(m);
         EXPECT_EQ(std::string(63, 'c'), r.cameraid);
         EXPECT_STREQ("1.2.3.4", r.ip);
         EXPECT_EQ(9000u, r.port);
         EXPECT_STREQ("a", r.alias);
       }},
      {"way of 4095, id cut to 63", 213, true,
       RequestText("funConfigWay", "id=" + longText + "&channelno=4&way=" + way), kDecoded,
       [&](KGMMessage& m) {
         auto& r = static_cast<KGM_FUN_WayRequest&>(m);
         EXPECT_EQ(std::string(63, 'c'), r.id);
         EXPECT_EQ(4u, r.channelno);
         EXPECT_EQ(way, r.way);
       }},
      {"work notice", 206, true, RequestText("funPtsWorkNotify", "workNotify=3&"), kDecoded,
       [](KGMMessage& m) { EXPECT_EQ(3u, static_cast<KGMFUNPtsWorkNotifyRequest&>(m).workNotify); }},
      {"work notice: short body", 206, true, RequestText("funPtsWorkNotify", "workNotify=4", 40), -1,
       [](KGMMessage& m) { EXPECT_EQ(0u, static_cast<KGMFUNPtsWorkNotifyRequest&>(m).workNotify); }},
      {"registration complete", 216, true, RequestText("funRegDevComplete", "complete=1&"), kDecoded,
       [](KGMMessage& m) { EXPECT_EQ(1u, static_cast<KGMFUNRegDevCompleteRequest&>(m).complete); }},
      {"police survey: incomplete", 2122, true, RequestText("NotifyPoliceSurvery", "x", 10), -2, nullptr},
      {"police survey", 2122, true, RequestText("NotifyPoliceSurvery", ""), kDecoded, nullptr},
      {"domain file: incomplete", 217, true, RequestText("funSaveDomainFile", "x", 10), -2, nullptr},
      {"relay answer", 211, false, ResponseText("funPtsRtpToPts", XmlBody({{"result", "3"}, {"cameraid", "7"}})),
       kDecoded, Relay(3, "7"), OldRelay},
      {"relay answer: empty result keeps the field", 211, false,
       ResponseText("funPtsRtpToPts", "<body><result/><cameraid>8</cameraid></body>"), kDecoded, Relay(9, "8"),
       OldRelay},
      {"relay answer: no cameraid fails with result read", 211, false,
       ResponseText("funPtsRtpToPts", "<body><result>4</result></body>"), -1, Relay(4, "old"), OldRelay},
      {"relay answer: no body", 211, false,
       ResponseText("funPtsRtpToPts", "<root><result>4</result><cameraid>7</cameraid></root>"), -1,
       Relay(9, "old"), OldRelay},
      {"way answer needs useless", 213, false, ResponseText("funConfigWay", "<body/>"), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecodeAnyCount(c);
}

}  // namespace
