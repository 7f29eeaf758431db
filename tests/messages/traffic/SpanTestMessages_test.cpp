// Span test reports.
#include "messages/traffic/SpanTestMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";
const char kDefaults[] =
    "areaId=&areaName=&areaRange=0&carAvgSpeed=0&carColor=0&carLogo=0&carNum=&carNumColor=0&"
    "carNumType=0&carPlatePicURL=&carType=0&endCapTime=0&endCarSpeed=0&endChnId=&endChnNum=0&"
    "endDevChnName=&endDevId=&endDevName=&endPosId=&endPosName=&isIllegalSpeed=0&maxSpeed=0&"
    "minSpeed=0&picNum=0&picURL0=&picURL1=&picURL2=&picURL3=&picURL4=&picURL5=&rtPlate0=0&"
    "rtPlate1=0&rtPlate2=0&rtPlate3=0&startCapTime=0&startCarSpeed=0&startChnId=&"
    "startChnNum=0&startDevChnName=&startDevId=&startDevName=&startPosId=&startPosName=";

TEST(SpanTestMessages, Goldens) {
  ASSERT_EQ(505u, sizeof(kDefaults) - 1);
  const GoldenCase cases[] = {
      Golden("report, all defaults (505 bytes, keys in byte order)", 2213, true, nullptr,
             "POST http://:0/reportSpanTestInfo HTTP/1.1", kOctet, "reportSpanTestInfo",
             kDefaults),
      Golden("answer", 2213, false, nullptr, "HTTP/1.1 200 OK", kOctet, "reportSpanTestInfo", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(SpanTestMessages, Decodes) {
  const std::string area60(60, 'a');
  const std::string plate40(40, 'p');
  const DecodeCase cases[] = {
      {"texts cut to their widths; u64 whole; u32 saturated", 2213, true,
       RequestText("reportSpanTestInfo",
                   "areaId=" + area60 + "&carNum=" + plate40 +
                       "&startCapTime=18446744073709551615&startCarSpeed=4294967296&"
                       "picURL5=http://p/5&isIllegalSpeed=1"),
       kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMReportSpanTestInfoRequest>(m);
         EXPECT_EQ(area60.substr(0, 49), r.areaId);
         EXPECT_EQ(plate40.substr(0, 31), r.carNum);
         EXPECT_EQ(18446744073709551615ull, r.startCapTime);
         EXPECT_EQ(4294967295u, r.startCarSpeed);
         EXPECT_STREQ("http://p/5", r.picURL5);
         EXPECT_EQ(1u, r.isIllegalSpeed);
         EXPECT_STREQ("", r.endPosName);
       }},
      {"100 announced, 99 arrived", 2213, true,
       RequestText("reportSpanTestInfo", std::string(99, 'x'), 100), -1, nullptr},
      {"answer short", 2213, false, ResponseText("reportSpanTestInfo", "", 2), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
