// The device traffic-flow document: lanes as attributes, tab indent, and
// the eight records that bound both directions.
#include <cstring>
#include <string>

#include "messages/traffic/DevTrafficFlowMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

const char* const kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

std::string Document(const std::string& inner) {
  return std::string(kDecl) + "<DevTrafficFlow>\n" + inner + "</DevTrafficFlow>\n";
}

std::string Lane(const char* dateTime, const char* volume, const char* averageSpeed) {
  return std::string("\t<flowState DateTime=\"") + dateTime +
         "\" DetectorID=\"0\" Volume=\"" + volume + "\" FlowRate=\"0\" AverageSpeed=\"" +
         averageSpeed +
         "\" TimeOccupancy=\"0\" TimeHeadway=\"0\" Length=\"0\" BackOfQueue=\"0\" "
         "TravelTime=\"0\" Delay=\"0\" MotoVehicles=\"0\" SmallVehicles=\"0\" "
         "MediumVehicles=\"0\" LargeVehicles=\"0\" LongVehicles=\"0\" State=\"0\" Flow=\"0\" "
         "Period=\"0\" DrivingDir=\"0\" Direction=\"0\" PeriodBySeconds=\"0\" "
         "SpaceOccupyRatio=\"0\" SpaceHeadway=\"0\" />\n";
}

std::string Received(const std::string& lanes, const char* count = "2") {
  return std::string("<DevTrafficFlow><channelId>c</channelId><direct>N</direct>"
                     "<trafficLaneNum>") +
         count + "</trafficLaneNum>" + lanes + "</DevTrafficFlow>";
}

TEST(DevTrafficFlowMessages, Goldens) {
  const Golden rows[] = {
      {"no lanes", 2153, true,
       [](KGMMessage* m) {
         std::strcpy(As<KGMDevTrafficFlowRequest>(m).channelId, "c1");
         std::strcpy(As<KGMDevTrafficFlowRequest>(m).direct, "E");
       },
       "", kXml,
       Document("\t<channelId>c1</channelId>\n\t<direct>E</direct>\n"
                "\t<trafficLaneNum>0</trafficLaneNum>\n")},
      {"a lane of 2.5, -3 and a wide time", 2153, true,
       [](KGMMessage* m) {
         auto& r = As<KGMDevTrafficFlowRequest>(m);
         r.trafficLaneNum = 1;
         r.flowState[0].AverageSpeed = 2.5f;
         r.flowState[0].Volume = -3;
         r.flowState[0].DateTime = 5000000000;
         r.flowState[1].Volume = 99;  // past the count: not written
       },
       "", kXml,
       Document("\t<channelId></channelId>\n\t<direct></direct>\n"
                "\t<trafficLaneNum>1</trafficLaneNum>\n" +
                Lane("5000000000", "-3", "2.5"))},
      {"answer", 2153, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(DevTrafficFlowMessages, Decodes) {
  const Decoded rows[] = {
      {"two lanes under a count of 5; missing Volume kept, empty Volume 0", 2153, true,
       Received("<flowState FlowRate=\"4\" AverageSpeed=\"2.5\"/>"
                "<flowState Volume=\"\" DateTime=\"-5000000000\"/>",
                "5"),
       kWhole,
       [](KGMMessage* m) {
         auto& r = As<KGMDevTrafficFlowRequest>(m);
         EXPECT_EQ(5, r.trafficLaneNum);
         EXPECT_EQ(7, r.flowState[0].Volume);
         EXPECT_EQ(4, r.flowState[0].FlowRate);
         EXPECT_FLOAT_EQ(2.5f, r.flowState[0].AverageSpeed);
         EXPECT_EQ(0, r.flowState[1].Volume);
         EXPECT_EQ(-5000000000, r.flowState[1].DateTime);
         EXPECT_STREQ("c", r.channelId);
         EXPECT_STREQ("N", r.direct);
       },
       -1,
       [](KGMMessage* m) {
         As<KGMDevTrafficFlowRequest>(m).flowState[0].Volume = 7;
         As<KGMDevTrafficFlowRequest>(m).flowState[1].Volume = 7;
       }},
      {"texts cut to their widths", 2153, true,
       "<DevTrafficFlow><channelId>" + std::string(70, 'c') +
           "</channelId><direct>NORTH</direct><trafficLaneNum/></DevTrafficFlow>",
       kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(std::string(63, 'c'), As<KGMDevTrafficFlowRequest>(m).channelId);
         EXPECT_STREQ("NOR", As<KGMDevTrafficFlowRequest>(m).direct);
         EXPECT_EQ(0, As<KGMDevTrafficFlowRequest>(m).trafficLaneNum);
       }},
      {"empty channelId", 2153, true,
       "<?xml version=\"1.0\"?><DevTrafficFlow><channelId/><direct/><trafficLaneNum>1"
       "</trafficLaneNum></DevTrafficFlow>",
       kWhole,
       [](KGMMessage* m) { EXPECT_STREQ("", As<KGMDevTrafficFlowRequest>(m).channelId); }, -1,
       [](KGMMessage* m) { std::strcpy(As<KGMDevTrafficFlowRequest>(m).channelId, "old"); }},
      {"root body", 2153, true,
       "<body><channelId/><direct/><trafficLaneNum/></body>", -1, nullptr},
      {"no direct", 2153, true,
       "<DevTrafficFlow><channelId/><trafficLaneNum/></DevTrafficFlow>", -1, nullptr},
      {"not XML", 2153, true, "<DevTrafficFlow><channelId>", -1, nullptr},
      {"short body", 2153, true, "<DevTrafficFlow/>", -1, nullptr, 100},
      {"answer: short body", 2153, false, "x", -1, nullptr, 10},
  };
  RunDecodes(rows, std::size(rows));
}

// A count above the eight records must not read past them.
TEST(DevTrafficFlowMessages, EncodeWritesAtMostEightLanes) {
  Owned<KGMDevTrafficFlowRequest> m(2153, true);
  m->trafficLaneNum = 12;
  for (int i = 0; i < kLaneFlowStateCount; ++i) m->flowState[i].DetectorID = i + 1;
  ASSERT_EQ(0, m->Encode());
  std::string body = m->body;
  size_t lanes = 0;
  for (size_t at = body.find("<flowState"); at != std::string::npos;
       at = body.find("<flowState", at + 1)) {
    ++lanes;
  }
  EXPECT_EQ(8u, lanes);
  EXPECT_NE(std::string::npos, body.find("<trafficLaneNum>12</trafficLaneNum>"));
  EXPECT_NE(std::string::npos, body.find("DetectorID=\"8\""));
}

// A ninth and later "flowState" must not be written past the records.
TEST(DevTrafficFlowMessages, DecodeFillsAtMostEightLanes) {
  std::string lanes;
  for (int i = 1; i <= 10; ++i) {
    lanes += "<flowState DetectorID=\"" + std::to_string(i) + "\"/>";
  }
  struct Guarded {
    KGMDevTrafficFlowRequest request;
    int32_t after = 12345;  // would be overwritten by a ninth record
  };
  Guarded g;
  std::string text = msgtest::whole_text::Received(2153, true, Received(lanes, "10"));
  ASSERT_EQ(static_cast<int>(text.size()),
            g.request.Decode(text.c_str(), static_cast<uint32_t>(text.size())));
  EXPECT_EQ(10, g.request.trafficLaneNum);
  EXPECT_EQ(1, g.request.flowState[0].DetectorID);
  EXPECT_EQ(8, g.request.flowState[7].DetectorID);
  EXPECT_EQ(12345, g.after);
}

}  // namespace
