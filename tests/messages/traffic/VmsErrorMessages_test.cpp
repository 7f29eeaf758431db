// VMS error reports.
#include "messages/traffic/VmsErrorMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(VmsErrorMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "error report: keys in alphabetical order", 2203, true,
          [](KGMMessage& m) {
            auto& r = As<KGMVMSReportErrorRequest>(m);
            r.deviceId = "dev9";
            r.tvWallId = 1;
            r.screenId = 2;
            r.windowId = 3;
            r.errorCode = -5;
          },
          "POST http://:0/vmsReportError HTTP/1.1", kOctet, "vmsReportError",
          "data=&deviceId=dev9&errorCode=-5&operatorType=0&screenId=2&tvWallId=1&windowId=3"),
      Golden("a data text past the body bound: the first 8191 bytes, the numbers lost", 2203,
             true, [](KGMMessage& m) { As<KGMVMSReportErrorRequest>(m).data.assign(9000, 'x'); },
             "POST http://:0/vmsReportError HTTP/1.1", kOctet, "vmsReportError",
             "data=" + std::string(8186, 'x')),
      Golden("answer", 2203, false, nullptr, "HTTP/1.1 200 OK", kOctet, "vmsReportError", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(VmsErrorMessages, Decodes) {
  const std::string data(6000, 'x');
  const DecodeCase cases[] = {
      {"a data text of any length kept whole", 2203, true,
       RequestText("vmsReportError", "data=" + data + "&windowId=4&operatorType=2"), kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMVMSReportErrorRequest>(m);
         EXPECT_EQ(data, r.data);
         EXPECT_EQ(4, r.windowId);
         EXPECT_EQ(2, r.operatorType);
         EXPECT_EQ("", r.deviceId);
       }},
      {"short", 2203, true, RequestText("vmsReportError", "data=", 9), -1, nullptr},
      {"answer short", 2203, false, ResponseText("vmsReportError", "", 3), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
