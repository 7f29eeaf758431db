// Related-channel and channel-state queries.
#include "messages/traffic/ChannelQueryMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(ChannelQueryMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("state request with its start values (24 bytes)", 2202, true, nullptr,
             "POST http://:0/cuGetSCSChnStatus HTTP/1.1", kOctet, "cuGetSCSChnStatus",
             "deviceId=&chnId=&label=1"),
      Golden("state answer with its start values (41 bytes), no URL", 2202, false, nullptr,
             "HTTP/1.1 200 OK", kOctet, "cuGetSCSChnStatus",
             "res=-1&chnId=&devType=0&time=&var=-1&des="),
      Golden("related channels", 2214, true,
             [](KGMMessage& m) { As<KGMCUGetDynRelChnRequest>(m)._cameraId = "12"; },
             "POST http://:0/cuGetDynRelChn HTTP/1.1", kOctet, "cuGetDynRelChn", "_cameraId=12"),
      Golden(
          "related-channel answer: the XML placed", 2214, false,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "<body/>"); }, "HTTP/1.1 200 OK",
          "text/xml", "cuGetDynRelChn", "<body/>"),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(ChannelQueryMessages, Decodes) {
  const std::string chn200(200, 'c');
  const DecodeCase cases[] = {
      {"state request without label reads 0, not 1", 2202, true,
       RequestText("cuGetSCSChnStatus", "deviceId=d1&chnId=" + chn200), kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMCUGetSCSChnStateRequest>(m);
         EXPECT_EQ(0, r.label);
         EXPECT_STREQ("d1", r.deviceId);
         EXPECT_EQ(chn200.substr(0, 127), r.chnId);
       }},
      {"state answer without res and var reads 0", 2202, false,
       ResponseText("cuGetSCSChnStatus", "devType=3&time=now&des=fine"), kWhole,
       [](KGMMessage& m) {
         auto& a = As<KGMCUGetSCSChnStateResponse>(m);
         EXPECT_EQ(0, a.res);
         EXPECT_EQ(0, a.var);
         EXPECT_EQ(3, a.devType);
         EXPECT_STREQ("now", a.time);
         EXPECT_STREQ("fine", a.des);
       }},
      {"state request of Content-Length 9000: never whole, -1", 2202, true,
       RequestText("cuGetSCSChnStatus", "label=2", 9000), -1, nullptr},
      {"state answer of Content-Length 9000: -1", 2202, false,
       ResponseText("cuGetSCSChnStatus", "res=0", 9000), -1, nullptr},
      {"related channels: a missing key leaves the camera empty", 2214, true,
       RequestText("cuGetDynRelChn", "camera=1"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ("", As<KGMCUGetDynRelChnRequest>(m)._cameraId); }},
      {"related channels short below 8192", 2214, true,
       RequestText("cuGetDynRelChn", "_cameraId=1", 20), -1, nullptr},
      {"related channels of 9000: read from what was kept", 2214, true,
       RequestText("cuGetDynRelChn", "_cameraId=1", 9000), kWhole,
       [](KGMMessage& m) { EXPECT_EQ("1", As<KGMCUGetDynRelChnRequest>(m)._cameraId); }},
      {"related-channel answer short", 2214, false, ResponseText("cuGetDynRelChn", "<a/>", 9), -1,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
