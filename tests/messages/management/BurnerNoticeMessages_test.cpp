// Burner data checks, logo downloads, burned-file uploads and burner
// configuration.
#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"
#include "messages/management/BurnerNoticeMessages.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(BurnerNoticeMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("data check progress", 2101, true,
             [](KGMMessage& m) {
               std::strcpy(As<KGMCUNotifyBurnerDataCheckStatusRequest>(m).status, "checking");
               As<KGMCUNotifyBurnerDataCheckStatusRequest>(m).percent = 40;
             },
             "POST http://:0/NotifyBurnerDataCheckStatus HTTP/1.1", kOctet,
             "NotifyBurnerDataCheckStatus", "deviceId=&status=checking&percent=40&reserved="),
      Golden("logo GET, encoded twice: one pair, URL ending in ?", 2102, true,
             [](KGMMessage& m) {
               As<KGMCUDownLoadLogoPicRequest>(m).m_lastUpdateTime = 1700000000;
               m.Encode();
             },
             "GET http://:0/DownLoadLogoPic? HTTP/1.1", kOctet, "DownLoadLogoPic",
             "m_lastUpdateTime=1700000000"),
      Golden("upload progress", 2104, true,
             [](KGMMessage& m) {
               std::strcpy(As<KGMCUNotifyUploadFileBurnedStatusRequest>(m).id, "f1");
               As<KGMCUNotifyUploadFileBurnedStatusRequest>(m).status = 2;
               As<KGMCUNotifyUploadFileBurnedStatusRequest>(m).sendSize = 10;
             },
             "POST http://:0/NotifyUploadFileBurnedStatus HTTP/1.1", kOctet,
             "NotifyUploadFileBurnedStatus",
             "id=f1&burnerId=0&burnerName=&status=2&totalSize=0&sendSize=10"),
      Golden("full-disc configuration", 2108, true,
             [](KGMMessage& m) {
               As<KGMCUSetBurnerFullConfigRequest>(m).isEnable = true;
               As<KGMCUSetBurnerFullConfigRequest>(m).lowerLimit = 5;
             },
             "POST http://:0/SetBurnerFullConfig HTTP/1.1", kOctet, "SetBurnerFullConfig",
             "id=&burnerId=0&isEnable=1&lowerLimit=5&reserve="),
      Golden("burned file: frame only", 2103, true, nullptr, "POST  HTTP/1.1", "",
             "UploadFileBurned", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(BurnerNoticeMessages, Decodes) {
  const DecodeCase cases[] = {
      {"isEnable 7 is true", 2108, true, RequestText("SetBurnerFullConfig", "isEnable=7"), kWhole,
       [](KGMMessage& m) { EXPECT_TRUE(As<KGMCUSetBurnerFullConfigRequest>(m).isEnable); }},
      {"a text status and a numeric one", 2101, true,
       RequestText("NotifyBurnerDataCheckStatus", "status=done"), kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("done", As<KGMCUNotifyBurnerDataCheckStatusRequest>(m).status);
       }},
      {"a non-numeric status of an upload is 0", 2104, true,
       RequestText("NotifyUploadFileBurnedStatus", "status=done"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(0u, As<KGMCUNotifyUploadFileBurnedStatusRequest>(m).status);
       }},
      {"reserved of 1023 survives whole", 2101, true,
       RequestText("NotifyBurnerDataCheckStatus", "reserved=" + std::string(1023, 'r')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(1023u, std::strlen(As<KGMCUNotifyBurnerDataCheckStatusRequest>(m).reserved));
       }},
      {"reserved of 1024 loses its last character", 2101, true,
       RequestText("NotifyBurnerDataCheckStatus", "reserved=" + std::string(1024, 'r')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(1023u, std::strlen(As<KGMCUNotifyBurnerDataCheckStatusRequest>(m).reserved));
       }},
      {"logo answer still arriving", 2102, false, ResponseText("DownLoadLogoPic", "ab", 100), -2,
       nullptr},
      {"a large logo answer decodes its head at once", 2102, false,
       ResponseText("DownLoadLogoPic", "ab", 20000), kWhole, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
