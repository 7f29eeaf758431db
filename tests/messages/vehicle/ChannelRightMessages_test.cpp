// Channel rights, the status batch and the e-map address.
#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"
#include "messages/vehicle/ChannelRightMessages.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(ChannelRightMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("rights request, encoded twice", 2008, true,
             [](KGMMessage& m) {
               auto& r = As<KGMGetChnRightRequest>(m);
               r.type = 1;
               r.unitId = 12;
               r.channelno = 3;
               std::strcpy(r.id, "CAM01");
               r.userId = 7;
               r.Encode();
             },
             "POST http://:0/getChnRight HTTP/1.1", kOctet, "getChnRight",
             "type=1&unitId=12&channelno=3&id=CAM01&userId=7"),
      Golden("rights answer with a 20-digit statusRight", 2008, false,
             [](KGMMessage& m) {
               auto& r = As<KGMGetChnRightResponse>(m);
               r.statusRight = UINT64_MAX;
               r.time = 9;
               r.level = 2;
             },
             "HTTP/1.1 200 OK", "text/xml", "getChnRight",
             XmlBody({{"time", "9"},
                      {"level", "2"},
                      {"statusRight", "18446744073709551615"},
                      {"useless", ""}})),
      Golden("batch request sends the sender's body under code 5", 2009, true,
             [](KGMMessage& m) { std::strcpy(m.Http().body, "<q>1</q>"); },
             "POST http://:0/batchGetStatus HTTP/1.1", kOctet, "batchGetStatus", "<q>1</q>"),
      Golden("e-map request", 355, true, nullptr, "POST http://:0/getEmapInfo HTTP/1.1", kOctet,
             "getEmapInfo", ""),
      Golden("e-map answer", 355, false,
             [](KGMMessage& m) {
               auto& r = As<KGMCUGetEmapInfoResponse>(m);
               std::strcpy(r.ip, "10.1.1.1");
               r.port = 8000;
             },
             "HTTP/1.1 200 OK", "text/xml", "getEmapInfo",
             XmlBody({{"ip", "10.1.1.1"}, {"port", "8000"}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(ChannelRightMessages, Decodes) {
  const DecodeCase cases[] = {
      {"rights request: blanks trimmed, a 70-character id cut, case matters", 2008, true,
       RequestText("getChnRight",
                   "type= 3\t&Channelno=9&id=" + std::string(70, 'i') + "&userId=4"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMGetChnRightRequest>(m);
         EXPECT_EQ(3u, r.type);
         EXPECT_EQ(0u, r.channelno);
         EXPECT_EQ(std::string(63, 'i'), r.id);
         EXPECT_EQ(4u, r.userId);
       }},
      {"rights answer: 64 bits back, time and level optional", 2008, false,
       ResponseText("getChnRight", XmlBody({{"statusRight", "18446744073709551615"}})), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMGetChnRightResponse>(m);
         EXPECT_EQ(UINT64_MAX, r.statusRight);
         EXPECT_EQ(5u, r.time);
       },
       [](KGMMessage& m) { As<KGMGetChnRightResponse>(m).time = 5; }},
      {"rights answer without statusRight", 2008, false,
       ResponseText("getChnRight", XmlBody({{"time", "1"}})), -1, nullptr},
      {"e-map answer without port keeps the ip read", 355, false,
       ResponseText("getEmapInfo", XmlBody({{"ip", "10.1.1.1"}})), -1,
       [](KGMMessage& m) { EXPECT_STREQ("10.1.1.1", As<KGMCUGetEmapInfoResponse>(m).ip); }},
      {"e-map request short of its Content-Length", 355, true,
       RequestText("getEmapInfo", "", 10), -1, nullptr},
      {"batch answer still arriving", 2009, false, ResponseText("batchGetStatus", "ab", 10), -2,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
