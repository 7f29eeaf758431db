// PTS notices, relay and configuration: "funPtsWorkNotify",
// "funRegDevComplete", "funSaveDomainFile", "funPtsRtpToPts",
// "funConfigWay" and "NotifyPoliceSurvery".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/PtsNoticeMessages.h"
#include "tests/messages/vehicle/VehicleTestSupport.h"

namespace {

using namespace vehicle_test;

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

TEST(PtsNoticeMessages, Decode) {
  const std::string longText(70, 'c');
  const std::string way(4095, 'w');
  Owned<CPtsRtpToPtsReq> relay(NewRequestOf<CPtsRtpToPtsReq>(211));
  EXPECT_GT(DecodeText(*relay, RequestText("funPtsRtpToPts", "cameraid=" + longText + "&ip=1.2.3.4&port=9000&alias=a")), 0);
  EXPECT_EQ(std::string(63, 'c'), relay->cameraid);
  EXPECT_STREQ("1.2.3.4", relay->ip);
  EXPECT_EQ(9000u, relay->port);
  EXPECT_STREQ("a", relay->alias);

  Owned<KGM_FUN_WayRequest> wayRequest(NewRequestOf<KGM_FUN_WayRequest>(213));
  EXPECT_GT(DecodeText(*wayRequest, RequestText("funConfigWay", "id=" + longText + "&channelno=4&way=" + way)), 0);
  EXPECT_EQ(std::string(63, 'c'), wayRequest->id);
  EXPECT_EQ(4u, wayRequest->channelno);
  EXPECT_EQ(way, wayRequest->way);

  Owned<KGMFUNPtsWorkNotifyRequest> work(NewRequestOf<KGMFUNPtsWorkNotifyRequest>(206));
  EXPECT_GT(DecodeText(*work, RequestText("funPtsWorkNotify", "workNotify=3&")), 0);
  EXPECT_EQ(3u, work->workNotify);
  EXPECT_EQ(-1, DecodeText(*work, RequestText("funPtsWorkNotify", "workNotify=4", 40)));
  EXPECT_EQ(3u, work->workNotify);

  Owned<KGM_NotifyPoliceSurveryRequest> police(NewRequestOf<KGM_NotifyPoliceSurveryRequest>(2122));
  EXPECT_EQ(-2, DecodeText(*police, RequestText("NotifyPoliceSurvery", "x", 10)));
  EXPECT_GT(DecodeText(*police, RequestText("NotifyPoliceSurvery", "")), 0);

  struct Case {
    const char* name;
    std::string xml;
    int result;  // 0: the byte count
    uint32_t value;
    const char* cameraid;
  };
  const Case cases[] = {
      {"both", XmlBody({{"result", "3"}, {"cameraid", "7"}}), 0, 3, "7"},
      {"empty result keeps the field", "<body><result/><cameraid>8</cameraid></body>", 0, 9, "8"},
      {"no cameraid fails with result read", "<body><result>4</result></body>", -1, 4, "old"},
      {"no body", "<root><result>4</result><cameraid>7</cameraid></root>", -1, 9, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Owned<CPtsRtpToPtsRes> m(NewResponseOf<CPtsRtpToPtsRes>(211));
    m->result = 9;
    std::strcpy(m->cameraid, "old");
    int r = DecodeText(*m, ResponseText("funPtsRtpToPts", c.xml));
    if (c.result == 0) {
      EXPECT_GT(r, 0);
    } else {
      EXPECT_EQ(c.result, r);
    }
    EXPECT_EQ(c.value, m->result);
    EXPECT_STREQ(c.cameraid, m->cameraid);
  }
}

}  // namespace
