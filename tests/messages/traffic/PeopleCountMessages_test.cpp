// People count reports and queries.
#include "messages/traffic/PeopleCountMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(PeopleCountMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "report: texts and counts in wire order", 2206, true,
          [](KGMMessage& m) {
            As<KGMCUReportPeopleCountRequest>(m)._count_in_ship = 12;
            As<KGMCUReportPeopleCountRequest>(m)._count_out_ship = 9;
          },
          "POST http://:0/cuReportPeopleCount HTTP/1.1", kOctet, "cuReportPeopleCount",
          "_begin_time=&_count_in_ship=12&_count_out_ship=9&_end_time=&_memo=&_department_code="),
      Golden(
          "report: a text with a blank travels as it stands", 2206, true,
          [](KGMMessage& m) {
            auto& r = As<KGMCUReportPeopleCountRequest>(m);
            r._begin_time = "2026-01-01 08:00";
            r._memo = "gate 3";
            r._department_code = "D9";
          },
          "POST http://:0/cuReportPeopleCount HTTP/1.1", kOctet, "cuReportPeopleCount",
          "_begin_time=2026-01-01 08:00&_count_in_ship=0&_count_out_ship=0&_end_time=&"
          "_memo=gate 3&_department_code=D9"),
      Golden("get request", 2205, true, nullptr, "POST http://:0/cuGetPeopleCount HTTP/1.1",
             kOctet, "cuGetPeopleCount", "_begin_time=&_end_time="),
      Golden(
          "get answer: the XML placed", 2205, false,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "<body/>"); }, "HTTP/1.1 200 OK",
          "text/xml", "cuGetPeopleCount", "<body/>"),
      Golden("report answer", 2206, false, nullptr, "HTTP/1.1 200 OK", kOctet,
             "cuReportPeopleCount", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(PeopleCountMessages, Decodes) {
  const std::string memo(3000, 'm');
  const DecodeCase cases[] = {
      {"report: texts of any length kept whole", 2206, true,
       RequestText("cuReportPeopleCount",
                   "_count_in_ship=5&_count_out_ship=-1&_memo=" + memo + "&_end_time=t2"),
       kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMCUReportPeopleCountRequest>(m);
         EXPECT_EQ(5, r._count_in_ship);
         EXPECT_EQ(-1, r._count_out_ship);
         EXPECT_EQ(memo, r._memo);
         EXPECT_EQ("t2", r._end_time);
         EXPECT_EQ("", r._begin_time);
       }},
      {"get request", 2205, true, RequestText("cuGetPeopleCount", "_begin_time=a&_end_time=b"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ("a", As<KGMCUGetPeopleCountRequest>(m)._begin_time);
         EXPECT_EQ("b", As<KGMCUGetPeopleCountRequest>(m)._end_time);
       }},
      {"report short", 2206, true, RequestText("cuReportPeopleCount", "_memo=x", 30), -1, nullptr},
      {"get answer short", 2205, false, ResponseText("cuGetPeopleCount", "<b/>", 30), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
