// Area, picture and record-status queries: texts byte for byte and what
// the decoders make of received texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/cu/AreaPictureQueryMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;
using namespace msgtest::whole_is_one;

TEST(AreaPictureQueryMessages, GoldenCase) {
  const std::string day = std::string(kXmlDecl) + "<body>\n  <day>0110</day>\n</body>\n";
  const GoldenCase rows[] = {
      FormGolden("record-status request: texts and numbers interleaved", 157,
                 [](KGMMessage& m) {
                   auto& r = static_cast<KGMCUGetRecordStatusRequest&>(m);
                   r.type = 1;
                   std::strcpy(r.id, "cam-1");
                   r.channelno = 2;
                   std::strcpy(r.data, "20140301");
                 },
                 "cuGetRecordStatus", "id=cam-1&channelno=2&type=1&data=20140301"),
      XmlGolden("record-status answer", 157,
                [](KGMMessage& m) {
                  std::strcpy(static_cast<KGMCUGetRecordStatusResponse&>(m).day, "0110");
                },
                "cuGetRecordStatus", day),
      FormGolden("area request", 1010,
                 [](KGMMessage& m) {
                   auto& r = static_cast<KGMCUGetAreaInfoRequest&>(m);
                   r.type = 3;
                   r.AreaReqType = 1;
                 },
                 "cuLoadAreaInfo", "AreaReqType=1&type=3"),
      FormGolden("area-points request", 1016,
                 [](KGMMessage& m) { std::strcpy(static_cast<KGMCUGetAreaPointsRequest&>(m).id, "a-7"); },
                 "cuGetAreaPoints", "id=a-7"),
      FormGolden("new picture request: every channel", 1022,
                 [](KGMMessage& m) { std::strcpy(static_cast<KGMCUGetPicInfoRequest&>(m).id, "P1"); },
                 "cuGetPicInfo", "id=P1&channelno=4294967295&begintime=0&endtime=0"),
      BareGolden("area answer", 1010, false, "cuLoadAreaInfo"),
      BareGolden("area-points answer", 1016, false, "cuGetAreaPoints"),
      BareGolden("picture answer", 1022, false, "cuGetPicInfo"),
  };
  for (const GoldenCase& g : rows) RunGolden(g);
}

KGMCUGetRecordStatusResponse& Day(KGMMessage& m) { return static_cast<KGMCUGetRecordStatusResponse&>(m); }

TEST(AreaPictureQueryMessages, Decode) {
  const DecodeRow rows[] = {
      {"record-status request: data of 12 keeps 9", 157, true,
       RequestText("cuGetRecordStatus", "data=201403011234&type=4&channelno=6&id=c"), 1,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetRecordStatusRequest&>(m);
         EXPECT_STREQ("201403011", r.data);
         EXPECT_EQ(4u, r.type);
         EXPECT_EQ(6u, r.channelno);
         EXPECT_STREQ("c", r.id);
       }},
      {"record-status request: digits read as far as they go", 157, true,
       RequestText("cuGetRecordStatus", "channelno=12ab"), 1,
       [](KGMMessage& m) { EXPECT_EQ(12u, static_cast<KGMCUGetRecordStatusRequest&>(m).channelno); }},
      {"record-status answer", 157, false,
       ResponseText("cuGetRecordStatus", "<body><day>" + std::string(200, 'd') + "</day></body>"), 1,
       [](KGMMessage& m) { EXPECT_EQ(std::string(127, 'd'), Day(m).day); }},
      {"record-status answer without day keeps it", 157, false,
       ResponseText("cuGetRecordStatus", "<body/>"), 1,
       [](KGMMessage& m) { EXPECT_STREQ("", Day(m).day); }},
      {"record-status answer without body", 157, false,
       ResponseText("cuGetRecordStatus", "<day>1</day>"), -1, nullptr},
      {"area request", 1010, true, RequestText("cuLoadAreaInfo", "type=3&AreaReqType=1"), 1,
       [](KGMMessage& m) {
         EXPECT_EQ(3u, static_cast<KGMCUGetAreaInfoRequest&>(m).type);
         EXPECT_EQ(1u, static_cast<KGMCUGetAreaInfoRequest&>(m).AreaReqType);
       }},
      {"area-points request", 1016, true, RequestText("cuGetAreaPoints", "id=" + std::string(90, 'p')), 1,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(63, 'p'), static_cast<KGMCUGetAreaPointsRequest&>(m).id);
       }},
      {"picture request: id of 40 keeps 31; absent keys keep the defaults", 1022, true,
       RequestText("cuGetPicInfo", "id=" + std::string(40, 'q') + "&begintime=9"), 1,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetPicInfoRequest&>(m);
         EXPECT_EQ(std::string(31, 'q'), r.id);
         EXPECT_EQ(9u, r.begintime);
         EXPECT_EQ(4294967295u, r.channelno);
       }},
      {"picture answer with a short body", 1022, false, ResponseText("cuGetPicInfo", "x", 10), -2, nullptr},
      {"area answer, body complete", 1010, false, ResponseText("cuLoadAreaInfo", "x"), 1, nullptr},
      {"area-points answer without a whole head", 1016, false, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n", -1, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

}  // namespace
