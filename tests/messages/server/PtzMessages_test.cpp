// Camera moves and preset points between server units.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/server/PtzMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

const char kForm[] = "application/octet-stream";

TEST(PtzMessages, GoldenTexts) {
  const GoldenRow rows[] = {
      // The camera comes last although it is declared first.
      {70, true, "internalPtz",
       As<KGMPtzRequest>([](KGMPtzRequest& r) {
         std::strcpy(r.id, "C7");
         r.direct = 2;
         r.step = 5;
       }),
       "direct=2&step=5&id=C7", kForm},
      // Numbers first ("type" second although declared after "filename").
      {79, true, "prePoint",
       As<KGMPointRequest>([](KGMPointRequest& r) {
         std::strcpy(r.devid, "dv");
         r.channelno = 1;
         r.clientid = 2;
         r.point = 3;
         std::strcpy(r.filename, "f");
         r.type = 4;
         std::strcpy(r.begintime, "2026-01-01 00:00:00");
         std::strcpy(r.endtime, "2026-01-02 00:00:00");
       }),
       "channelno=1&type=4&point=3&clientid=2&devid=dv&filename=f&begintime=2026-01-01 00:00:00&"
       "endtime=2026-01-02 00:00:00",
       kForm},
      {70, false, "internalPtz", nullptr, XmlLines("  <useless></useless>\n"), "text/xml"},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

TEST(PtzMessages, DecodeTable) {
  const DecodeRow rows[] = {
      {70, true, "internalPtz", "direct=300&step=255&id=cam", 0,
       As<KGMPtzRequest>([](KGMPtzRequest& r) {
         EXPECT_EQ(44, r.direct);
         EXPECT_EQ(255, r.step);
         EXPECT_STREQ("cam", r.id);
       })},
      {79, true, "prePoint", "point=256&type=513&begintime=" + std::string(40, 'b') + "&clientid=9", 0,
       As<KGMPointRequest>([](KGMPointRequest& r) {
         EXPECT_EQ(0, r.point);
         EXPECT_EQ(1, r.type);
         EXPECT_EQ(std::string(31, 'b'), r.begintime);
         EXPECT_EQ(9u, r.clientid);
       })},
      {79, true, "prePoint", "point=1", -1, nullptr, 50},
      {70, false, "internalPtz", "<body><useless>ok</useless></body>", 0,
       As<KGMPtzResponse>([](KGMPtzResponse& r) { EXPECT_STREQ("ok", r.useless); })},
      {70, false, "internalPtz", "<body/>", -1, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

}  // namespace
