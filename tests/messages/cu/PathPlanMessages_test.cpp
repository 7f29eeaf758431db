// Path plans and device-area changes: the 53 pairs of a plan, the signed
// 8-bit values, and the point cursors of the decode.
#include "messages/cu/PathPlanMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

std::string Points(const std::string& prefix, bool last) {
  std::string s;
  for (int i = 0; i < 5; ++i) {
    s += prefix + "Logi=0&" + prefix + "Lati=0&" + prefix + "Longitude=0.000000&" + prefix +
         "Latitude=0.000000";
    if (!(last && i == 4)) s += "&";
  }
  return s;
}

const std::string kNewPlan =
    "id=&phoneNum=&msgTime=0&msgType=&smsContext=&stLogi=0&stLati=0&stLongitude=0.000000&"
    "stLatitude=0.000000&flag=0&navigationType=&address=&navigationMode=&" +
    Points("pass", false) + Points("nopass", true);

TEST(PathPlanMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("new plan: 53 pairs, the last without &", 1007, true, nullptr,
             "POST http://:0/cuModifyPathPlan HTTP/1.1", kOctet, "cuModifyPathPlan", kNewPlan),
      Golden("plan: stLogi -1 as 4294967295, 69 as 69", 1007, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUModifyPathPlanRequest>(m);
               r.stLogi = -1;
               r.stLati = 69;
               r.stLongitude = 120.5;
             },
             "POST http://:0/cuModifyPathPlan HTTP/1.1", kOctet, "cuModifyPathPlan",
             "id=&phoneNum=&msgTime=0&msgType=&smsContext=&stLogi=4294967295&stLati=69&"
             "stLongitude=120.500000&stLatitude=0.000000&flag=0&navigationType=&address=&"
             "navigationMode=&" +
                 Points("pass", false) + Points("nopass", true)),
      Golden("new device-area change: empty URL and body", 1015, true, nullptr, "POST  HTTP/1.1", "",
             "cuModifyDevAreaInfos", ""),
      Golden("plan answer", 1007, false, nullptr, "HTTP/1.1 200 OK", "text/xml", "cuModifyPathPlan",
             XmlBody({{"useless", ""}})),
      Golden("device-area answer", 1015, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "cuModifyDevAreaInfos", XmlBody({{"useless", ""}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(PathPlanMessages, Decodes) {
  const DecodeCase cases[] = {
      {"stLogi 4294967295 reads back as -1; long texts are cut", 1007, true,
       RequestText("cuModifyPathPlan", "stLogi=4294967295&stLatitude=31.25&smsContext=" +
                                           std::string(300, 's') + "&phoneNum=" +
                                           std::string(20, '1')),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUModifyPathPlanRequest>(m);
         EXPECT_EQ(-1, r.stLogi);
         EXPECT_DOUBLE_EQ(31.25, r.stLatitude);
         EXPECT_EQ(std::string(255, 's'), r.smsContext);
         EXPECT_EQ(std::string(15, '1'), r.phoneNum);
       }},
      {"a latitude first fills pass[0] and moves on", 1007, true,
       RequestText("cuModifyPathPlan", "passLatitude=1.5&passLogi=7"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUModifyPathPlanRequest>(m);
         EXPECT_DOUBLE_EQ(1.5, r.pass[0].latitude);
         EXPECT_EQ(0, r.pass[0].logi);
         EXPECT_EQ(7, r.pass[1].logi);
       }},
      {"without a latitude the cursor stays: a second logi overwrites", 1007, true,
       RequestText("cuModifyPathPlan",
                   "passLogi=1&passLati=2&passLongitude=3.5&passLogi=4&nopassLati=-2"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUModifyPathPlanRequest>(m);
         EXPECT_EQ(4, r.pass[0].logi);
         EXPECT_EQ(2, r.pass[0].lati);
         EXPECT_DOUBLE_EQ(3.5, r.pass[0].longitude);
         EXPECT_EQ(0, r.pass[1].logi);
         EXPECT_EQ(-2, r.nopass[0].lati);
       }},
      {"device-area change still arriving below 8192", 1015, true,
       RequestText("cuModifyDevAreaInfos", "x", 100), -2, nullptr},
      {"plan answer without useless", 1007, false, ResponseText("cuModifyPathPlan", XmlBody({})), -1,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The plan's own text reads back into the same five points of each kind.
TEST(PathPlanMessages, PointsRoundTrip) {
  Owned<KGMCUModifyPathPlanRequest> out(NewRequestOf<KGMCUModifyPathPlanRequest>(1007));
  for (int i = 0; i < 5; ++i) {
    out->pass[i] = PathPlanPoint{static_cast<int8_t>(i + 1), static_cast<int8_t>(-i), 100.0 + i, 30.0 + i};
    out->nopass[i] = PathPlanPoint{static_cast<int8_t>(-i - 1), static_cast<int8_t>(i), 50.0 + i, 10.0 + i};
  }
  Encoded e = EncodeAndSplit(*out);
  ASSERT_EQ(0, e.result);
  Owned<KGMCUModifyPathPlanRequest> in(NewRequestOf<KGMCUModifyPathPlanRequest>(1007));
  ASSERT_GT(DecodeText(*in, RequestText("cuModifyPathPlan", e.body)), 0);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(i + 1, in->pass[i].logi);
    EXPECT_EQ(-i, in->pass[i].lati);
    EXPECT_DOUBLE_EQ(100.0 + i, in->pass[i].longitude);
    EXPECT_DOUBLE_EQ(30.0 + i, in->pass[i].latitude);
    EXPECT_EQ(-i - 1, in->nopass[i].logi);
    EXPECT_DOUBLE_EQ(10.0 + i, in->nopass[i].latitude);
  }
  EXPECT_EQ(e.body, EncodeAndSplit(*in).body);
}

// Keys of a sixth point are dropped: nothing is written past the five
// points of a kind, and the fields behind the arrays stay as they were.
TEST(PathPlanMessages, PointsBeyondTheFifthAreIgnored) {
  std::string body;
  for (int i = 0; i < 7; ++i) {
    body += "passLogi=" + std::to_string(i + 1) + "&passLatitude=" + std::to_string(i + 1) + "&";
  }
  for (int i = 0; i < 6; ++i) body += "nopassLatitude=9&";
  body += "nopassLogi=5&flag=3";
  Owned<KGMCUModifyPathPlanRequest> in(NewRequestOf<KGMCUModifyPathPlanRequest>(1007));
  ASSERT_EQ(static_cast<int>(RequestText("cuModifyPathPlan", body).size()),
            DecodeText(*in, RequestText("cuModifyPathPlan", body)));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(i + 1, in->pass[i].logi);
    EXPECT_DOUBLE_EQ(i + 1, in->pass[i].latitude);
    EXPECT_DOUBLE_EQ(9.0, in->nopass[i].latitude);
    EXPECT_EQ(0, in->nopass[i].logi);
  }
  EXPECT_EQ(3u, in->flag);
}

TEST(PathPlanMessages, DeviceAreaBlockIsReleasedWithTheMessage) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMCUModifyDevAreaRelationRequest> m(NewRequestOf<KGMCUModifyDevAreaRelationRequest>(1015));
    ASSERT_TRUE(m->data.SetBody("abcd", 4));
    ASSERT_TRUE(m->data.SetText("ef", 2));
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
