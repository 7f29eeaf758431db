// Disc record parameters, recording tags and burn records.
#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"
#include "messages/management/DiscRecordMessages.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(DiscRecordMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("recording job", 2094, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUDiskRecordParamRequest>(m);
               std::strcpy(r._devId, "d1");
               r._expectTime = 60;
               r._dbOper = 2;
             },
             "POST http://:0/CU_DiskRecordParam HTTP/1.1", kOctet, "CU_DiskRecordParam",
             "_devId=d1&_password=&_expectTime=60&_dataCheckOsdEn=0&_multiBurnerDataCheck=0&"
             "_multiBurnerDataCheckSpeed=0&_appendFile=0&_dbOper=2"),
      Golden("tag with _tagtime -1, _tagtime before _caseid", 2097, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUQrnpOperateRecordTagRequest>(m);
               r._operateType = 1;
               r._tagtime = -1;
               std::strcpy(r._caseid, "c");
               std::strcpy(r._content, "x");
             },
             "POST http://:0/CU_P_OperateRecordTag HTTP/1.1", kOctet, "CU_P_OperateRecordTag",
             "_operateType=1&_trialseq=0&_tagtime=-1&_caseid=c&_depCode=&_content=x"),
      Golden("burn record format", 2098, true,
             [](KGMMessage& m) { std::strcpy(As<KGMCUSetBurnRecordFormatRequest>(m).id, "b"); },
             "POST http://:0/CU_SET_BurnRecordFormat HTTP/1.1", kOctet, "CU_SET_BurnRecordFormat",
             "id=b&format=&reserved="),
      Golden("burn record status", 2099, true,
             [](KGMMessage& m) {
               std::strcpy(As<KGMCUSetBurnRecordStatusRequest>(m).status, "busy");
               As<KGMCUSetBurnRecordStatusRequest>(m).totalSpace = 9;
             },
             "POST http://:0/CU_SET_BurnRecordStatus HTTP/1.1", kOctet, "CU_SET_BurnRecordStatus",
             "deviceId=&burnerName=&status=busy&totalSpace=9&remainSpace=0&reserved="),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(DiscRecordMessages, Decodes) {
  const DecodeCase cases[] = {
      {"_tagtime keeps its sign", 2097, true,
       RequestText("CU_P_OperateRecordTag", "_tagtime=-1&_caseid=c"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(-1, As<KGMCUQrnpOperateRecordTagRequest>(m)._tagtime);
         EXPECT_STREQ("c", As<KGMCUQrnpOperateRecordTagRequest>(m)._caseid);
       }},
      {"an id of 40 keeps 31, format its own value", 2098, true,
       RequestText("CU_SET_BurnRecordFormat", "id=" + std::string(40, 'i') + "&format=iso"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(31, 'i'), As<KGMCUSetBurnRecordFormatRequest>(m).id);
         EXPECT_STREQ("iso", As<KGMCUSetBurnRecordFormatRequest>(m).format);
       }},
      {"a 300-character status keeps 255", 2099, true,
       RequestText("CU_SET_BurnRecordStatus", "status=" + std::string(300, 's')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(255u, std::strlen(As<KGMCUSetBurnRecordStatusRequest>(m).status));
       }},
      {"format answer without useless", 2098, false,
       ResponseText("CU_SET_BurnRecordFormat", XmlBody({})), -1, nullptr},
      {"job answer needs only a complete text", 2094, false,
       ResponseText("CU_DiskRecordParam", "anything"), kWhole, nullptr},
      {"tag answer short of its body", 2097, false,
       ResponseText("CU_P_OperateRecordTag", "ab", 10), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
