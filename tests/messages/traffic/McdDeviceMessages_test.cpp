// MCD device reports and control commands.
#include "messages/traffic/McdDeviceMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(McdDeviceMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("control request, all zero", 2201, true, nullptr,
             "POST http://:0/mcdDevControl HTTP/1.1", kOctet, "mcdDevControl",
             "id=&_ctrID=&label=0&op=0&param="),
      Golden(
          "control request in declaration order", 2201, true,
          [](KGMMessage& m) {
            auto& r = As<KGMMCDDevControlRequest>(m);
            std::strcpy(r.id, "dev1");
            std::strcpy(r._ctrID, "c2");
            r.label = 3;
            r.op = -4;
            std::strcpy(r.param, "on");
          },
          "POST http://:0/mcdDevControl HTTP/1.1", kOctet, "mcdDevControl",
          "id=dev1&_ctrID=c2&label=3&op=-4&param=on"),
      Golden("control answer", 2201, false,
             [](KGMMessage& m) { std::strcpy(As<KGMMCDDevControlResponse>(m).desc, "ok"); },
             "HTTP/1.1 200 OK", kOctet, "mcdDevControl", "desc=ok&res=0"),
      Golden("control answer with a negative result", 2201, false,
             [](KGMMessage& m) { As<KGMMCDDevControlResponse>(m).res = -3; }, "HTTP/1.1 200 OK",
             kOctet, "mcdDevControl", "desc=&res=-3"),
      Golden(
          "device list: the XML placed, as text/xml", 2197, true,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "<body><dev/></body>"); },
          "POST http://:0/mcdReportDevList HTTP/1.1", "text/xml", "mcdReportDevList",
          "<body><dev/></body>"),
      Golden("empty device list: headers only", 2197, true, nullptr,
             "POST http://:0/mcdReportDevList HTTP/1.1", "text/xml", "mcdReportDevList", ""),
      Golden(
          "device data: the body placed, as octet stream", 2200, true,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "raw"); },
          "POST http://:0/mcdReportDevData HTTP/1.1", kOctet, "mcdReportDevData", "raw"),
      Golden("list answer", 2197, false, nullptr, "HTTP/1.1 200 OK", kOctet, "mcdReportDevList",
             ""),
      Golden("data answer", 2200, false, nullptr, "HTTP/1.1 200 OK", kOctet, "mcdReportDevData",
             ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(McdDeviceMessages, Decodes) {
  const std::string param200(200, 'p');
  const std::string desc300(300, 'd');
  const DecodeCase cases[] = {
      {"control request: texts cut to their widths", 2201, true,
       RequestText("mcdDevControl", "id=7&label=2&op=1&param=" + param200), kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMMCDDevControlRequest>(m);
         EXPECT_STREQ("7", r.id);
         EXPECT_EQ(2, r.label);
         EXPECT_EQ(1, r.op);
         EXPECT_EQ(param200.substr(0, 127), r.param);
         EXPECT_STREQ("", r._ctrID);
       }},
      {"control answer: description cut to 255", 2201, false,
       ResponseText("mcdDevControl", "res=-3&desc=" + desc300), kWhole,
       [&](KGMMessage& m) {
         EXPECT_EQ(-3, As<KGMMCDDevControlResponse>(m).res);
         EXPECT_EQ(desc300.substr(0, 255), As<KGMMCDDevControlResponse>(m).desc);
       }},
      {"control request short", 2201, true, RequestText("mcdDevControl", "op=1", 10), -1, nullptr},
      {"device list short", 2197, true, RequestText("mcdReportDevList", "<a/>", 10), -1, nullptr},
      {"device data whole", 2200, true, RequestText("mcdReportDevData", "abc"), kWhole, nullptr},
      {"data answer short", 2200, false, ResponseText("mcdReportDevData", "a", 2), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
