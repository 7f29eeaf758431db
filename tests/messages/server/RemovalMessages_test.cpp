// Removal requests and their answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/server/RemovalMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

const char kForm[] = "application/octet-stream";
const char kXml[] = "text/xml";
const std::string kUselessBody = XmlLines("  <useless></useless>\n");

TEST(RemovalMessages, GoldenTexts) {
  const GoldenRow rows[] = {
      {5, true, "deleteCamera",
       As<KGMDeleteCameraRequest>([](KGMDeleteCameraRequest& r) { r.cameraSessionId = 12; }),
       "cameraSessionId=12&useless=", kForm},
      {9, true, "deleteClient",
       As<KGMDeleteClientRequest>([](KGMDeleteClientRequest& r) { r.clientSessionId = 4; }),
       "clientSessionId=4&useless=", kForm},
      // "dbId" travels before "handle".
      {21, true, "deleteRecord",
       As<KGMDeleteRecordRequest>([](KGMDeleteRecordRequest& r) {
         r.id = 1;
         r.ssId = 2;
         r.handle = 3;
         r.dbId = 4;
         std::strcpy(r.diskid, "d0");
         std::strcpy(r.filename, "/rec/a.mp4");
       }),
       "id=1&ssId=2&dbId=4&handle=3&diskid=d0&filename=/rec/a.mp4&useless=", kForm},
      {215, true, "funDeleteStoragePlan",
       As<KGMDeletePlanStorageRequest>([](KGMDeletePlanStorageRequest& r) {
         std::strcpy(r.id, "7");
         r.channelno = 2;
         r.planId = 3;
       }),
       "id=7&channelno=2&planId=3&", kForm},
      {336, true, "deleteIscsiRecord",
       As<KGMDelISCSIRecordNotifyRequest>([](KGMDelISCSIRecordNotifyRequest& r) {
         r.streamid = 5;
         r.begintime = 100;
         r.endtime = 200;
       }),
       "streamid=5&begintime=100&endtime=200&", kForm},
      {1024, true, "funDeletePicInfo",
       As<KGMFunDeletePicInfoRequest>([](KGMFunDeletePicInfoRequest& r) {
         r.startTime = 10;
         r.endtime = 20;
       }),
       "startTime=10&endtime=20", kForm},
      {21, false, "deleteRecord",
       As<KGMDeleteRecordResponse>([](KGMDeleteRecordResponse& r) {
         r.id = 1;
         r.ssId = 2;
         r.handle = 3;
         std::strcpy(r.diskid, "d0");
         std::strcpy(r.filename, "a&b");
       }),
       XmlLines("  <id>1</id>\n  <ssId>2</ssId>\n  <handle>3</handle>\n  <diskid>d0</diskid>\n"
               "  <filename>a&amp;b</filename>\n"),
       kXml},
      {5, false, "deleteCamera", nullptr, kUselessBody, kXml},
      {9, false, "deleteClient", nullptr, kUselessBody, kXml},
      {215, false, "funDeleteStoragePlan", nullptr, kUselessBody, kXml},
      {336, false, "deleteIscsiRecord", nullptr, kUselessBody, kXml},
      {1024, false, "funDeletePicInfo", nullptr, kUselessBody, kXml},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

TEST(RemovalMessages, DecodeTable) {
  const std::string longDisk(1100, 'k');
  const DecodeRow rows[] = {
      {5, true, "deleteCamera", "cameraSessionId=-1&useless=no", 0,
       As<KGMDeleteCameraRequest>([](KGMDeleteCameraRequest& r) {
         EXPECT_EQ(4294967295u, r.cameraSessionId);
         EXPECT_STREQ("no", r.useless);
       })},
      {9, true, "deleteClient", "clientSessionId=8", 0,
       As<KGMDeleteClientRequest>([](KGMDeleteClientRequest& r) { EXPECT_EQ(8u, r.clientSessionId); })},
      // Texts keep what the 384-byte token leaves of them.
      {21, true, "deleteRecord", "dbId=9&diskid=" + longDisk + "&filename=f", 0,
       As<KGMDeleteRecordRequest>([](KGMDeleteRecordRequest& r) {
         EXPECT_EQ(9u, r.dbId);
         EXPECT_EQ(383u - 7u, std::strlen(r.diskid));
         EXPECT_STREQ("f", r.filename);
       })},
      {215, true, "funDeleteStoragePlan", "id=plan-x&channelno=2&planId=3&", 0,
       As<KGMDeletePlanStorageRequest>([](KGMDeletePlanStorageRequest& r) {
         EXPECT_STREQ("plan-x", r.id);
         EXPECT_EQ(2u, r.channelno);
         EXPECT_EQ(3u, r.planId);
       })},
      {336, true, "deleteIscsiRecord", "streamid=5&begintime=100&endtime=200&", 0,
       As<KGMDelISCSIRecordNotifyRequest>([](KGMDelISCSIRecordNotifyRequest& r) {
         EXPECT_EQ(5u, r.streamid);
         EXPECT_EQ(100u, r.begintime);
         EXPECT_EQ(200u, r.endtime);
       })},
      // The second key has a lower-case t; "endTime" is not it.
      {1024, true, "funDeletePicInfo", "startTime=1&endTime=2", 0,
       As<KGMFunDeletePicInfoRequest>([](KGMFunDeletePicInfoRequest& r) {
         EXPECT_EQ(1u, r.startTime);
         EXPECT_EQ(0u, r.endtime);
       })},
      {21, false, "deleteRecord",
       "<body><id>1</id><ssId>2</ssId><handle>3</handle><diskid>d</diskid><filename>f</filename></body>",
       0,
       As<KGMDeleteRecordResponse>([](KGMDeleteRecordResponse& r) {
         EXPECT_EQ(3u, r.handle);
         EXPECT_STREQ("f", r.filename);
       })},
      // All five are required; those read before a missing one stay stored.
      {21, false, "deleteRecord", "<body><id>1</id><ssId>2</ssId><diskid>d</diskid></body>", -1,
       As<KGMDeleteRecordResponse>([](KGMDeleteRecordResponse& r) {
         EXPECT_EQ(1u, r.id);
         EXPECT_EQ(2u, r.ssId);
         EXPECT_STREQ("", r.diskid);
       })},
      {21, false, "deleteRecord",
       "<body><id>1</id><ssId>2</ssId><handle>3</handle><diskid/><filename>f</filename></body>", 0,
       As<KGMDeleteRecordResponse>([](KGMDeleteRecordResponse& r) { EXPECT_STREQ("", r.diskid); })},
      // Camera and client removals accept an answer without "useless"; the
      // others do not.
      {5, false, "deleteCamera", "<body></body>", 0, nullptr},
      {9, false, "deleteClient", "<body><useless>abcd</useless></body>", 0,
       As<KGMDeleteClientResponse>([](KGMDeleteClientResponse& r) { EXPECT_STREQ("abc", r.useless); })},
      {215, false, "funDeleteStoragePlan", "<body></body>", -1, nullptr},
      {336, false, "deleteIscsiRecord", "<body></body>", -1, nullptr},
      {1024, false, "funDeletePicInfo", "<body><useless>0</useless></body>", 0,
       As<KGMFunDeletePicInfoResponse>([](KGMFunDeletePicInfoResponse& r) { EXPECT_STREQ("0", r.useless); })},
      {5, false, "deleteCamera", "<body>", -1, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

// A disk id longer than the pair buffer holds loses its end but not its
// "&": the file name still arrives under its own key.
TEST(RemovalMessages, LongDiskIdDoesNotSwallowTheFileName) {
  Owned<KGMDeleteRecordRequest> m(NewFromRow(21, true));
  std::memset(m->diskid, 'd', 500);
  std::strcpy(m->filename, "clip");
  Owned<KGMDeleteRecordRequest> back(ParseText(EncodeToText(*m)));
  ASSERT_TRUE(back);
  EXPECT_STREQ("clip", back->filename);
  std::string diskid = back->diskid;
  EXPECT_GE(diskid.size(), 300u);
  EXPECT_EQ(std::string(diskid.size(), 'd'), diskid);
}

}  // namespace
