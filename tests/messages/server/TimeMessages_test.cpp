// Time synchronisation and DVR timing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/server/TimeMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

const char kForm[] = "application/octet-stream";
const char kXml[] = "text/xml";

TEST(TimeMessages, GoldenTexts) {
  const GoldenRow rows[] = {
      {28, true, "timeSync", nullptr,
       "year=0&month=0&day=0&hour=0&minute=0&second=0&ntsserver=&useless=", kForm},
      {28, true, "timeSync",
       As<KGMTimeSyncRequest>([](KGMTimeSyncRequest& r) {
         r.year = 2026;
         r.month = 12;
         r.day = 27;
         r.hour = 16;
         r.minute = 5;
         r.second = 9;
         std::strcpy(r.ntsserver, "ntp.local");
       }),
       "year=2026&month=12&day=27&hour=16&minute=5&second=9&ntsserver=ntp.local&useless=", kForm},
      {137, true, "syncTime",
       As<KGMSyncTimeRequest>([](KGMSyncTimeRequest& r) {
         std::strcpy(r.ip, "10.0.0.1");
         r.level = 1;
         r.step = 2;
         r.time = 3;
         std::strcpy(r._devId, "dv");
       }),
       "ip=10.0.0.1&level=1&step=2&time=3&_devId=dv", kForm},
      // Only the low 32 bits of the time travel.
      {163, true, "timingDvr",
       As<KGMTimingDvrRequest>([](KGMTimingDvrRequest& r) {
         std::strcpy(r.id, "dvr");
         r.time = 4294967296ull + 5;
       }),
       "id=dvr&time=5&useless=", kForm},
      {28, false, "timeSync", nullptr, XmlLines("  <useless></useless>\n"), kXml},
      {137, false, "syncTime",
       As<KGMSyncTimeResponse>([](KGMSyncTimeResponse& r) {
         r.step = 4;
         std::strcpy(r._devId, "dv");
       }),
       XmlLines("  <step>4</step>\n  <_devId>dv</_devId>\n"), kXml},
      {163, false, "timingDvr", As<KGMTimingDvrResponse>([](KGMTimingDvrResponse& r) { r.session = 11; }),
       XmlLines("  <session>11</session>\n"), kXml},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

TEST(TimeMessages, DecodeTable) {
  const DecodeRow rows[] = {
      {28, true, "timeSync", "year=99999999999&ntsserver=" + std::string(200, 'n') + "&useless=abcd", 0,
       As<KGMTimeSyncRequest>([](KGMTimeSyncRequest& r) {
         EXPECT_EQ(4294967295u, r.year);
         EXPECT_EQ(127u, std::strlen(r.ntsserver));
         EXPECT_STREQ("abc", r.useless);
       })},
      {137, true, "syncTime", "ip=1.2.3.4&step=x7&time=12abc&_devId=d", 0,
       As<KGMSyncTimeRequest>([](KGMSyncTimeRequest& r) {
         EXPECT_STREQ("1.2.3.4", r.ip);
         EXPECT_EQ(0u, r.step);
         EXPECT_EQ(12u, r.time);
         EXPECT_STREQ("d", r._devId);
       })},
      // A time above 32 bits reads as the 32-bit maximum, widened.
      {163, true, "timingDvr", "id=d&time=4294967296&useless=ok", 0,
       As<KGMTimingDvrRequest>([](KGMTimingDvrRequest& r) {
         EXPECT_EQ(4294967295ull, r.time);
         EXPECT_STREQ("ok", r.useless);
       })},
      {28, false, "timeSync", "<body/>", 0, nullptr},
      {28, false, "timeSync", "<nobody/>", -1, nullptr},
      {137, false, "syncTime", "<body><step>3</step></body>", 0,
       As<KGMSyncTimeResponse>([](KGMSyncTimeResponse& r) {
         EXPECT_EQ(3u, r.step);
         EXPECT_STREQ("", r._devId);
       })},
      {137, false, "syncTime", "<body><_devId>d</_devId></body>", -1, nullptr},
      {163, false, "timingDvr", "<body><session>8</session></body>", 0,
       As<KGMTimingDvrResponse>([](KGMTimingDvrResponse& r) { EXPECT_EQ(8u, r.session); })},
      {163, false, "timingDvr", "<body/>", -1, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

// Encoding the same request twice gives the same text both times.
TEST(TimeMessages, SecondEncodeGivesTheSameText) {
  for (uint32_t operation : {28u, 137u, 163u}) {
    Owned<KGMMessage> m(NewFromRow(operation, true));
    std::string first = EncodeToText(*m);
    EXPECT_EQ(first, EncodeToText(*m)) << operation;
  }
}

}  // namespace
