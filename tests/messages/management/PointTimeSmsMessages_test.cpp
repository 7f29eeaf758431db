// Point-time queries with binary records, and SMS records.
#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"
#include "messages/management/PointTimeSmsMessages.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

std::string Records(int count) {
  std::string bytes;
  for (int i = 0; i < count * 100; ++i) bytes += static_cast<char>(i % 7 == 0 ? 0 : 'a' + i % 26);
  return bytes;
}

TEST(PointTimeSmsMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("point-time query", 2155, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUQueryPointTimeRequest>(m);
               r.clientid = 1;
               r.channelno = 2;
               std::strcpy(r.cameraid, "c");
               std::strcpy(r.devid, "d");
             },
             "POST http://:0/queryPointTime HTTP/1.1", kOctet, "queryPointTime",
             "clientid=1&channelno=2&cameraid=c&devid=d"),
      Golden("three records: 300 bytes, zero bytes kept", 2155, false,
             [](KGMMessage& m) {
               auto& r = As<KGMCUQueryPointTimeResponse>(m);
               r.recordCount = 3;
               std::memcpy(r.records, Records(3).data(), 300);
             },
             "HTTP/1.1 200 OK", kOctet, "queryPointTime", Records(3)),
      Golden("SMS save with empty texts", 2191, true,
             [](KGMMessage& m) {
               As<KGMCUSaveSMSRequest>(m).id = 4;
               As<KGMCUSaveSMSRequest>(m).time = 0x1000000005ull;
             },
             "POST http://:0/CU_SaveSMS HTTP/1.1", kOctet, "CU_SaveSMS",
             "id=4&userId=0&msgtype=0&content=&deviceCode=&devName=&phone=&time=5&IsSucceed=0&"
             "IsDelivery=0"),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(PointTimeSmsMessages, Decodes) {
  const std::string records = Records(3);
  const DecodeCase cases[] = {
      {"Content-Length 250: 250 bytes, 2 records", 2155, false,
       ResponseText("queryPointTime", records.substr(0, 250)), kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMCUQueryPointTimeResponse>(m);
         EXPECT_EQ(2, r.recordCount);
         EXPECT_EQ(0, std::memcmp(r.records, records.data(), 250));
       }},
      {"Content-Length 0: no records", 2155, false, ResponseText("queryPointTime", ""), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0, As<KGMCUQueryPointTimeResponse>(m).recordCount); },
       [](KGMMessage& m) { As<KGMCUQueryPointTimeResponse>(m).recordCount = 9; }},
      {"a short answer waits", 2155, false, ResponseText("queryPointTime", "ab", 300), -2,
       nullptr},
      {"a large answer takes no records from the inline body", 2155, false,
       ResponseText("queryPointTime", std::string(8192, 'x'), 12800), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(7, As<KGMCUQueryPointTimeResponse>(m).recordCount); },
       [](KGMMessage& m) { As<KGMCUQueryPointTimeResponse>(m).recordCount = 7; }},
      {"time over 2^32 saturates; texts whole", 2191, true,
       RequestText("CU_SaveSMS", "time=99999999999&content=a=b&phone=123"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(4294967295u, As<KGMCUSaveSMSRequest>(m).time);
         EXPECT_EQ("a=b", As<KGMCUSaveSMSRequest>(m).content);
         EXPECT_EQ("123", As<KGMCUSaveSMSRequest>(m).phone);
       }},
      {"time 4294967295 survives", 2191, true, RequestText("CU_SaveSMS", "time=4294967295"),
       kWhole,
       [](KGMMessage& m) { EXPECT_EQ(4294967295u, As<KGMCUSaveSMSRequest>(m).time); }},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// More records than the body holds are refused, never read past the array.
TEST(PointTimeSmsMessages, PointTimeAnswerRefusesMoreThanFits) {
  Owned<KGMCUQueryPointTimeResponse> m(NewFromRow(2155, false));
  m->recordCount = 81;
  EXPECT_EQ(0, m->Encode());
  EXPECT_EQ(8100, m->Http().contentLength);
  m->recordCount = 82;
  EXPECT_EQ(-1, m->Encode());
  m->recordCount = 255;
  EXPECT_EQ(-1, m->Encode());
}

TEST(PointTimeSmsMessages, SmsContentWithAmpersandIsRefused) {
  Owned<KGMCUSaveSMSRequest> m(NewFromRow(2191, true));
  m->content = "call me & you";
  EXPECT_EQ(-1, m->Encode());
}

}  // namespace
