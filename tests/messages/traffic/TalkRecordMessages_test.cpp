// Talk record saves and queries.
#include "messages/traffic/TalkRecordMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";
const char kSaveDefaults[] =
    "szTalkRecId=&szChnlId=&szFileName=&szFileFtpPath=&nProvider=0&nRecLength=0&"
    "nRecStartTime=0&nRecEndTime=0&szDeptID=&szDevId=&szAudioFile=&nRecType=0&szAlarmId=&"
    "nUserId=0&nUploadTime=0&szRemark=&szChannelName=&szDeviceName=";

TEST(TalkRecordMessages, Goldens) {
  ASSERT_EQ(221u, sizeof(kSaveDefaults) - 1);
  const GoldenCase cases[] = {
      Golden("save, all defaults (221 bytes)", 2217, true, nullptr,
             "POST http://:0/cuSaveTalkeRecord HTTP/1.1", kOctet, "cuSaveTalkeRecord",
             kSaveDefaults),
      Golden(
          "save: signed, unsigned and 64-bit numbers", 2217, true,
          [](KGMMessage& m) {
            TalkRecord& r = As<KGMCUSaveTalkRecordRequest>(m).record;
            r.szTalkRecId = "T1";
            r.nRecType = -2;
            r.nUserId = 4294967295u;
            r.nRecStartTime = 18446744073709551615ull;
            r.szDeviceName = "gate";
          },
          "POST http://:0/cuSaveTalkeRecord HTTP/1.1", kOctet, "cuSaveTalkeRecord",
          "szTalkRecId=T1&szChnlId=&szFileName=&szFileFtpPath=&nProvider=0&nRecLength=0&"
          "nRecStartTime=18446744073709551615&nRecEndTime=0&szDeptID=&szDevId=&szAudioFile=&"
          "nRecType=-2&szAlarmId=&nUserId=4294967295&nUploadTime=0&szRemark=&szChannelName=&"
          "szDeviceName=gate"),
      Golden(
          "query", 2218, true,
          [](KGMMessage& m) {
            As<KGMCUQueryTalkRecordRequest>(m).startTime = 1;
            As<KGMCUQueryTalkRecordRequest>(m).chnlId = "c1";
          },
          "POST http://:0/cuQueryTalkRecord HTTP/1.1", kOctet, "cuQueryTalkRecord",
          "startTime=1&endTime=0&chnlId=c1&alarmId="),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(TalkRecordMessages, Decodes) {
  const std::string remark(4000, 'r');
  const DecodeCase cases[] = {
      {"query: the largest u64 read back exactly; missing alarmId", 2218, true,
       RequestText("cuQueryTalkRecord",
                   "startTime=1&endTime=18446744073709551615&chnlId=c9"),
       kWhole,
       [](KGMMessage& m) {
         auto& q = As<KGMCUQueryTalkRecordRequest>(m);
         EXPECT_EQ(1u, q.startTime);
         EXPECT_EQ(18446744073709551615ull, q.endTime);
         EXPECT_EQ("c9", q.chnlId);
         EXPECT_EQ("", q.alarmId);
       }},
      {"save: negative type, negative user id read as unsigned, long text whole", 2217, true,
       RequestText("cuSaveTalkeRecord", "nRecType=-7&nUserId=-1&szRemark=" + remark), kWhole,
       [&](KGMMessage& m) {
         const TalkRecord& r = As<KGMCUSaveTalkRecordRequest>(m).record;
         EXPECT_EQ(-7, r.nRecType);
         EXPECT_EQ(4294967295u, r.nUserId);
         EXPECT_EQ(remark, r.szRemark);
       }},
      {"save body lacking its last byte", 2217, true,
       RequestText("cuSaveTalkeRecord", "nRecType=1", 11), -1, nullptr},
      {"save answer short below 8192: wait", 2217, false,
       ResponseText("cuSaveTalkeRecord", "", 3), -2, nullptr},
      {"query answer whole", 2218, false, ResponseText("cuQueryTalkRecord", "rows"), kWhole,
       [](KGMMessage& m) { EXPECT_TRUE(As<KGMCUQueryTalkRecordResponse>(m).records.empty()); }},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
