// PTZ configuration get and set.
#include "messages/traffic/PtzConfigMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(PtzConfigMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "get request", 2198, true,
          [](KGMMessage& m) {
            As<KGMCUGetPtzCfgRequset>(m).devCode = "D01";
            As<KGMCUGetPtzCfgRequset>(m).channelNo = 3;
          },
          "POST http://:0/cuGetPtzCfg HTTP/1.1", kOctet, "cuGetPtzCfg", "devCode=D01&channelNo=3"),
      Golden("get request, empty", 2198, true, nullptr, "POST http://:0/cuGetPtzCfg HTTP/1.1",
             kOctet, "cuGetPtzCfg", "devCode=&channelNo=0"),
      Golden(
          "set request: the XML placed", 2199, true,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "<ptz/>"); },
          "POST http://:0/cuSetPtzCfg HTTP/1.1", "text/xml", "cuSetPtzCfg", "<ptz/>"),
      Golden(
          "get answer: the body placed, as octet stream", 2198, false,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "cfg"); }, "HTTP/1.1 200 OK", kOctet,
          "cuGetPtzCfg", "cfg"),
      Golden("set answer", 2199, false, nullptr, "HTTP/1.1 200 OK", kOctet, "cuSetPtzCfg", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(PtzConfigMessages, Decodes) {
  const std::string longCode(5000, 'c');
  const DecodeCase cases[] = {
      {"get request: a device code of any length kept whole", 2198, true,
       RequestText("cuGetPtzCfg", "devCode=" + longCode + "&channelNo=12"), kWhole,
       [&](KGMMessage& m) {
         EXPECT_EQ(longCode, As<KGMCUGetPtzCfgRequset>(m).devCode);
         EXPECT_EQ(12, As<KGMCUGetPtzCfgRequset>(m).channelNo);
       }},
      {"get request: missing keys", 2198, true, RequestText("cuGetPtzCfg", "DevCode=x"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ("", As<KGMCUGetPtzCfgRequset>(m).devCode);
         EXPECT_EQ(0, As<KGMCUGetPtzCfgRequset>(m).channelNo);
       }},
      {"get request short", 2198, true, RequestText("cuGetPtzCfg", "devCode=1", 12), -1, nullptr},
      {"set request short", 2199, true, RequestText("cuSetPtzCfg", "<a/>", 12), -1, nullptr},
      {"set answer whole", 2199, false, ResponseText("cuSetPtzCfg", "ok"), kWhole, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
