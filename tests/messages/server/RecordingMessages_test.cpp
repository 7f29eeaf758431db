// Recording and snapshot tasks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/server/RecordingMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

const char kForm[] = "application/octet-stream";
const char kXml[] = "text/xml";
const std::string kUselessBody = XmlLines("  <useless></useless>\n");

TEST(RecordingMessages, GoldenTexts) {
  const GoldenRow rows[] = {
      // "id" first and "protocol" before "type", unlike the declaration.
      {14, true, "startRecord", nullptr,
       "id=0&token=0&policy=0&policyValue=0&rectype=0&recmode=0&audioenable=0&protocol=0&type=0&"
       "cameraid=&model=&provider=&alarmTime=0&preRecTime=0&AlarmID=&streamid=0&"
       "_repairBeginTime=0&_repairEndTime=0&url=",
       kForm},
      {14, true, "startRecord",
       As<KGMStartRecordRequest>([](KGMStartRecordRequest& r) {
         std::strcpy(r.cameraid, "c");
         r.policy = 1;
         r.policyValue = 2;
         r.rectype = 3;
         r.recmode = 4;
         r.audioenable = 1;
         r.type = 6;
         r.protocol = 7;
         std::strcpy(r.url, "rtsp://u");
         r.token = 8;
         r.id = 1099511627776ull;
         std::strcpy(r.provider, "pv");
         std::strcpy(r.model, "m1");
         r.alarmTime = 9;
         r.preRecTime = 10;
         std::strcpy(r.AlarmID, "AL");
         r.streamid = 11;
         r._repairBeginTime = 12;
         r._repairEndTime = 13;
       }),
       "id=1099511627776&token=8&policy=1&policyValue=2&rectype=3&recmode=4&audioenable=1&"
       "protocol=7&type=6&cameraid=c&model=m1&provider=pv&alarmTime=9&preRecTime=10&AlarmID=AL&"
       "streamid=11&_repairBeginTime=12&_repairEndTime=13&url=rtsp://u",
       kForm},
      {17, true, "stopRecord",
       As<KGMStopRecordRequest>([](KGMStopRecordRequest& r) {
         r.id = 18446744073709551615ull;
         r.type = 1;
         std::strcpy(r.cameraid, "c");
         r.alarmTime = 2;
         r._isRepair = 1;
         r._endTime = 3;
       }),
       "id=18446744073709551615&type=1&cameraid=c&alarmTime=2&_isRepair=1&_endTime=3", kForm},
      {103, true, "TaskStartSnap",
       As<KGMStartSnapTaskRequest>([](KGMStartSnapTaskRequest& r) {
         r.reserved = 1;
         r.snapPixel = 2;
         std::strcpy(r.cameraid, "c");
         std::strcpy(r.snapStorePath, "/snap");
         r.begintime = 3;
         r.endtime = 4;
         r.interval = 5;
       }),
       "cameraid=c&snapStorePath=/snap&reserved=1&begintime=3&endtime=4&interval=5&snapPixel=2",
       kForm},
      // The only pair keeps its "&".
      {117, true, "recordPlanStop", As<KGMStopRecordPlanRequest>([](KGMStopRecordPlanRequest& r) { r.id = 9; }),
       "id=9&", kForm},
      {14, false, "startRecord",
       As<KGMStartRecordResponse>([](KGMStartRecordResponse& r) {
         r.id = 4294967296ull;
         r.type = 2;
         std::strcpy(r.cameraid, "c");
         r.alarmTime = 3;
       }),
       XmlLines("  <id>4294967296</id>\n  <type>2</type>\n  <cameraid>c</cameraid>\n  <alarmTime>3</alarmTime>\n"),
       kXml},
      {17, false, "stopRecord", nullptr, kUselessBody, kXml},
      {103, false, "TaskStartSnap", nullptr, kUselessBody, kXml},
      {117, false, "recordPlanStop", nullptr, kUselessBody, kXml},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

TEST(RecordingMessages, DecodeTable) {
  const DecodeRow rows[] = {
      {14, true, "startRecord",
       "id=1099511627776&model=" + std::string(30, 'm') + "&provider=providerX&url=" + std::string(1500, 'u'), 0,
       As<KGMStartRecordRequest>([](KGMStartRecordRequest& r) {
         EXPECT_EQ(1099511627776ull, r.id);
         EXPECT_EQ(15u, std::strlen(r.model));
         EXPECT_STREQ("provide", r.provider);
         EXPECT_EQ(1023u, std::strlen(r.url));
       })},
      {17, true, "stopRecord", "id=18446744073709551615&_isRepair=257&_endTime=5", 0,
       As<KGMStopRecordRequest>([](KGMStopRecordRequest& r) {
         EXPECT_EQ(18446744073709551615ull, r.id);
         EXPECT_EQ(1, r._isRepair);
         EXPECT_EQ(5u, r._endTime);
       })},
      {103, true, "TaskStartSnap", "snapStorePath=" + std::string(300, 'p') + "&interval=6", 0,
       As<KGMStartSnapTaskRequest>([](KGMStartSnapTaskRequest& r) {
         EXPECT_EQ(255u, std::strlen(r.snapStorePath));
         EXPECT_EQ(6u, r.interval);
       })},
      {117, true, "recordPlanStop", "id=4294967297&", 0,
       As<KGMStopRecordPlanRequest>([](KGMStopRecordPlanRequest& r) { EXPECT_EQ(4294967297ull, r.id); })},
      {14, false, "startRecord", "<body><id>4294967297</id><type>1</type><cameraid>c</cameraid></body>", 0,
       As<KGMStartRecordResponse>([](KGMStartRecordResponse& r) {
         EXPECT_EQ(4294967297ull, r.id);
         EXPECT_EQ(0u, r.alarmTime);  // optional
       })},
      {14, false, "startRecord", "<body><id>8</id><cameraid>c</cameraid></body>", -1,
       As<KGMStartRecordResponse>([](KGMStartRecordResponse& r) {
         EXPECT_EQ(8u, r.id);
         EXPECT_STREQ("", r.cameraid);
       })},
      // "stopRecord" accepts a body without "useless"; the others do not.
      {17, false, "stopRecord", "<body/>", 0,
       As<KGMStopRecordResponse>([](KGMStopRecordResponse& r) { EXPECT_STREQ("", r.useless); })},
      {103, false, "TaskStartSnap", "<body/>", -1, nullptr},
      {117, false, "recordPlanStop", "<body/>", -1, nullptr},
      {117, false, "recordPlanStop", "<body><useless>ok</useless></body>", 0, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

// A storage path longer than the pair buffer holds loses its end but not
// its "&": "reserved" still arrives.
TEST(RecordingMessages, LongSnapshotPathDoesNotSwallowTheNextKey) {
  Owned<KGMStartSnapTaskRequest> m(NewFromRow(103, true));
  std::memset(m->snapStorePath, 's', 250);
  m->reserved = 42;
  Owned<KGMStartSnapTaskRequest> back(ParseText(EncodeToText(*m)));
  ASSERT_TRUE(back);
  EXPECT_EQ(42u, back->reserved);
  std::string path = back->snapStorePath;
  EXPECT_GE(path.size(), 150u);
  EXPECT_EQ(std::string(path.size(), 's'), path);
}

}  // namespace
