// Meter status sessions, thresholds and reading reports.
#include "messages/traffic/MeterMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(MeterMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("start request, all zero", 2211, true, nullptr,
             "POST http://:0/cuStartGetMeterStatus HTTP/1.1", kOctet, "cuStartGetMeterStatus",
             "_beginDate=0&_channelSeq=0&_devCode=&_endDate=0&_param=0&_unitSeq=0"),
      Golden(
          "start request, keys in alphabetical order",
          2211, true,
          [](KGMMessage& m) {
            auto& r = As<KGMCUStartGetMeterStatusRequest>(m);
            std::strcpy(r.host, "10.0.0.2");
            r.port = 7000;
            std::strcpy(r._devCode, "M1");
            r._unitSeq = 2;
            r._channelSeq = -3;
            r._beginDate = 5000000000LL;
            r._endDate = -1;
            r._param = 9;
          },
          "POST http://10.0.0.2:7000/cuStartGetMeterStatus HTTP/1.1", kOctet,
          "cuStartGetMeterStatus",
          "_beginDate=5000000000&_channelSeq=-3&_devCode=M1&_endDate=-1&_param=9&_unitSeq=2"),
      Golden("start answer: no URL", 2211, false,
             [](KGMMessage& m) { As<KGMCUStartGetMeterStatusResponse>(m)._querySession = -1; },
             "HTTP/1.1 200 OK", kOctet, "cuStartGetMeterStatus", "_count=0&_querySession=-1"),
      Golden(
          "get request", 2208, true,
          [](KGMMessage& m) {
            auto& r = As<KGMCUGetMeterStatusRequest>(m);
            r._querySession = 7;
            r._startIndex = 20;
            r._count = 10;
          },
          "POST http://:0/cuGetMeterStatus HTTP/1.1", kOctet, "cuGetMeterStatus",
          "_count=10&_querySession=7&_startIndex=20"),
      Golden(
          "get answer sends the XML body placed", 2208, false,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "<body/>"); }, "HTTP/1.1 200 OK",
          "text/xml", "cuGetMeterStatus", "<body/>"),
      Golden("stop request", 2212, true,
             [](KGMMessage& m) { As<KGMCUStopGetMeterStatusRequest>(m)._querySession = 7; },
             "POST http://:0/cuStopGetMeterStatus HTTP/1.1", kOctet, "cuStopGetMeterStatus",
             "_querySession=7"),
      Golden("stop answer: octet stream, empty body", 2212, false, nullptr, "HTTP/1.1 200 OK",
             kOctet, "cuStopGetMeterStatus", ""),
      Golden("threshold, all zero", 2189, true, nullptr,
             "POST http://:0/funUpdateThreshold HTTP/1.1", kOctet, "funUpdateThreshold",
             "_channelSeq=0&_devCode=&_flowUpperLimit=0.000000&_gasUpperLimit=0.000000&"
             "_pressureLowerLimit=0.000000&_pressureUpperLimit=0.000000&"
             "_tempreatureLowerLimit=0.000000&_tempreatureUpperLimit=0.000000&_unitSeq=0"),
      Golden(
          "report: readings first, then the date and the statuses", 2190, true,
          [](KGMMessage& m) {
            auto& r = As<KGMReportMeterStatusRequest>(m);
            std::strcpy(r._devCode, "D");
            r._gas = 1.5f;
            r._flow = 0.1f;
            r._gasStat = 2;
            r._tempreatureStat = -1;
            r._date = -1;
          },
          "POST http://:0/dmsReportMeterStatus HTTP/1.1", kOctet, "dmsReportMeterStatus",
          "_channelSeq=0&_dailyValue=0.000000&_devCode=D&_flow=0.100000&_gas=1.500000&"
          "_pressure=0.000000&_tempreature=0.000000&_unitSeq=0&_date=-1&_dailyValueStat=0&"
          "_flowStat=0&_gasStat=2&_pressureStat=0&_tempreatureStat=-1"),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(MeterMessages, Decodes) {
  const std::string devCode70(70, 'd');
  const DecodeCase cases[] = {
      {"start request: 64-bit dates whole, device code cut to 63", 2211, true,
       RequestText("cuStartGetMeterStatus",
                   "_beginDate=5000000000&_devCode=" + devCode70 + "&_unitSeq=-4"),
       kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMCUStartGetMeterStatusRequest>(m);
         EXPECT_EQ(5000000000LL, r._beginDate);
         EXPECT_EQ(devCode70.substr(0, 63), r._devCode);
         EXPECT_EQ(-4, r._unitSeq);
         EXPECT_EQ(0, r._endDate);
       }},
      {"_count=12abc reads 12", 2208, true,
       RequestText("cuGetMeterStatus", "_count=12abc&_startIndex=abc"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(12, As<KGMCUGetMeterStatusRequest>(m)._count);
         EXPECT_EQ(0, As<KGMCUGetMeterStatusRequest>(m)._startIndex);
       }},
      {"keys are case-sensitive", 2212, true,
       RequestText("cuStopGetMeterStatus", "_QuerySession=5"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0, As<KGMCUStopGetMeterStatusRequest>(m)._querySession); }},
      {"start answer", 2211, false, ResponseText("cuStartGetMeterStatus", "_querySession=3&_count=8"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(3, As<KGMCUStartGetMeterStatusResponse>(m)._querySession);
         EXPECT_EQ(8, As<KGMCUStartGetMeterStatusResponse>(m)._count);
       }},
      {"session request short below 8192", 2208, true,
       RequestText("cuGetMeterStatus", "_count=1", 20), -1, nullptr},
      {"session request of 9000 bytes is read from what was kept", 2208, true,
       RequestText("cuGetMeterStatus", "_count=1", 9000), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(1, As<KGMCUGetMeterStatusRequest>(m)._count); }},
      {"get answer short", 2208, false, ResponseText("cuGetMeterStatus", "<body/>", 30), -1,
       nullptr},
      {"stop answer", 2212, false, ResponseText("cuStopGetMeterStatus", "x"), kWhole, nullptr},
      {"_gas=1e3, _flow=2.75, _pressure=x; _temperature is not _tempreature", 2190, true,
       RequestText("dmsReportMeterStatus",
                   "_gas=1e3&_flow=2.75&_pressure=x&_temperature=4&_date=5000000000"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMReportMeterStatusRequest>(m);
         EXPECT_FLOAT_EQ(1000.0f, r._gas);
         EXPECT_FLOAT_EQ(2.75f, r._flow);
         EXPECT_FLOAT_EQ(0.0f, r._pressure);
         EXPECT_FLOAT_EQ(0.0f, r._tempreature);
         EXPECT_EQ(5000000000LL, r._date);
       }},
      {"threshold limits", 2189, true,
       RequestText("funUpdateThreshold", "_tempreatureUpperLimit=80.5&_gasUpperLimit=-2"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMFunUpdateThresholdRequest>(m);
         EXPECT_FLOAT_EQ(80.5f, r._tempreatureUpperLimit);
         EXPECT_FLOAT_EQ(-2.0f, r._gasUpperLimit);
       }},
      {"threshold short of Content-Length", 2189, true,
       RequestText("funUpdateThreshold", "_unitSeq=1", 11), -1, nullptr},
      {"report short even beyond 8192", 2190, true,
       RequestText("dmsReportMeterStatus", "_unitSeq=1", 9000), -1, nullptr},
      {"threshold answer short", 2189, false, ResponseText("funUpdateThreshold", "", 5), -1,
       nullptr},
      {"report answer whole", 2190, false, ResponseText("dmsReportMeterStatus", "ok"), kWhole,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
