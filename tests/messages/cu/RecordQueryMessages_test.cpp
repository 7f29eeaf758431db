// Record, file and video-tag queries: their bodies byte for byte and what
// their decoders accept.
#include "messages/cu/RecordQueryMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::pointer_steps;

namespace {

const char* kForm = "application/octet-stream";

TEST(RecordQueryMessages, Goldens) {
  const std::string recordBody =
      "id=1&begintime=100&endtime=200&cameraid=c1&source=3&type=4&_queryDiskPath=/d&cardinfo=k&"
      "_subStream=1&_beginIndex=2&_endIndex=9&_alarmId=a7&flag=1&driveNo=2&startCluster=3&"
      "bHint=0&bStreamType=1";
  const std::string tagZero =
      "type=0&department=&devid=&cameraid=&tagTypeId=0&source=0&recordType=0&begintime=0&"
      "endtime=0&begintime2=0&endtime2=0&userId=0&keywords=";
  const std::string fileXml = XmlLines("  <lanUrl>http://lan/f</lanUrl>\n  <wanUrl></wanUrl>\n");
  const Golden rows[] = {
      {"record query, wire order differs from the fields'", 51, true,
       As<KGMCUQueryRecordRequest>([](KGMCUQueryRecordRequest& m) {
         m.id = 1, m.begintime = 100, m.endtime = 200, m.source = 3, m.type = 4;
         std::strcpy(m.cameraid, "c1");
         std::strcpy(m._queryDiskPath, "/d");
         std::strcpy(m.cardinfo, "k");
         m._subStream = 1, m._beginIndex = 2, m._endIndex = 9;
         std::strcpy(m._alarmId, "a7");
         m.flag = 1, m.driveNo = 2, m.startCluster = 3, m.bStreamType = 1;
       }),
       RequestLine("cuQueryRecord"), kForm, recordBody},
      {"record by alarm", 114, true,
       As<KGMCUQueryRecordByAlarmRequest>([](KGMCUQueryRecordByAlarmRequest& m) {
         m.id = 7, m.planId = 12, m.alarmTime = 9;
       }),
       RequestLine("cuRecQueryByAlarm"), kForm, "id=7&planId=12&alarmTime=9"},
      {"record by alarm, 64-bit plan", 114, true,
       As<KGMCUQueryRecordByAlarmRequest>([](KGMCUQueryRecordByAlarmRequest& m) {
         m.planId = 18446744073709551615ull;
       }),
       RequestLine("cuRecQueryByAlarm"), kForm,
       "id=0&planId=18446744073709551615&alarmTime=0"},
      {"iSCSI record query, streamtype last", 342, true,
       As<KGMCUQueryIscsiRecordRequest>([](KGMCUQueryIscsiRecordRequest& m) {
         std::strcpy(m.id, "s1");
         m.channelno = 65535, m.streamtype = 2, m.begintime = 5, m.endtime = 6;
       }),
       RequestLine("cuQueryIscsiRecord"), kForm,
       "id=s1&channelno=65535&begintime=5&endtime=6&streamtype=2"},
      {"file query", 97, true,
       As<KGMCUQueryFileRequest>([](KGMCUQueryFileRequest& m) { m.id = 42; }),
       RequestLine("cuQueryFile"), kForm, "id=42"},
      {"file answer, an empty address keeps its element", 97, false,
       As<KGMCUQueryFileResponse>([](KGMCUQueryFileResponse& m) {
         std::strcpy(m.lanUrl, "http://lan/f");
       }),
       "HTTP/1.1 200 OK", "text/xml", fileXml},
      {"video-tag query, all zero", 139, true, nullptr, RequestLine("cuQueryVideoTag"),
       kForm, tagZero},
      {"video-tag query, 64-bit times whole", 139, true,
       As<KGMCUQueryVideoTagRequest>([](KGMCUQueryVideoTagRequest& m) {
         m.begintime = 4294967296ull, m.endtime2 = 1ull << 40;
         std::strcpy(m.keywords, "door");
       }),
       RequestLine("cuQueryVideoTag"), kForm,
       "type=0&department=&devid=&cameraid=&tagTypeId=0&source=0&recordType=0&"
       "begintime=4294967296&endtime=0&begintime2=0&endtime2=1099511627776&userId=0&keywords=door"},
      {"record answer: no body of its own", 51, false, nullptr, "HTTP/1.1 200 OK", nullptr, ""},
  };
  CheckGoldens(rows, std::size(rows));
}

TEST(RecordQueryMessages, Decodes) {
  const std::string a100(100, 'a');
  const std::string k200(200, 'k');
  const DecodeCase rows[] = {
      {"source keeps its low 8 bits", 51, true,
       Received(true, "cuQueryRecord", "source=300&id=4&_alarmId=" + a100), kWhole,
       As<KGMCUQueryRecordRequest>([&](KGMCUQueryRecordRequest& m) {
         EXPECT_EQ(44, m.source);
         EXPECT_EQ(4u, m.id);
         EXPECT_EQ(std::string(63, 'a'), m._alarmId);
       })},
      {"short body changes nothing", 51, true, Received(true, "cuQueryRecord", "id=4", 10), -1,
       As<KGMCUQueryRecordRequest>([](KGMCUQueryRecordRequest& m) { EXPECT_EQ(0u, m.id); })},
      {"64-bit plan read whole", 114, true,
       Received(true, "cuRecQueryByAlarm", "id=7&planId=18446744073709551615&alarmTime=9"), kWhole,
       As<KGMCUQueryRecordByAlarmRequest>([](KGMCUQueryRecordByAlarmRequest& m) {
         EXPECT_EQ(18446744073709551615ull, m.planId);
         EXPECT_EQ(9u, m.alarmTime);
       })},
      {"iSCSI channel above 65535 keeps its low 16 bits", 342, true,
       Received(true, "cuQueryIscsiRecord", "channelno=65537&streamtype=70000&id=x"), kWhole,
       As<KGMCUQueryIscsiRecordRequest>([](KGMCUQueryIscsiRecordRequest& m) {
         EXPECT_EQ(1, m.channelno);
         EXPECT_EQ(4464, m.streamtype);
         EXPECT_STREQ("x", m.id);
       })},
      {"file id", 97, true, Received(true, "cuQueryFile", "id=42"), kWhole,
       As<KGMCUQueryFileRequest>([](KGMCUQueryFileRequest& m) { EXPECT_EQ(42u, m.id); })},
      {"file answer, empty elements leave the addresses", 97, false,
       Received(false, "cuQueryFile", XmlLines("  <lanUrl></lanUrl>\n  <wanUrl />\n")), kWhole,
       As<KGMCUQueryFileResponse>([](KGMCUQueryFileResponse& m) {
         EXPECT_STREQ("old-lan", m.lanUrl);
         EXPECT_STREQ("old-wan", m.wanUrl);
       }),
       As<KGMCUQueryFileResponse>([](KGMCUQueryFileResponse& m) {
         std::strcpy(m.lanUrl, "old-lan");
         std::strcpy(m.wanUrl, "old-wan");
       })},
      {"file answer without wanUrl: -1 after lanUrl", 97, false,
       Received(false, "cuQueryFile", XmlLines("  <lanUrl>L</lanUrl>\n")), -1,
       As<KGMCUQueryFileResponse>([](KGMCUQueryFileResponse& m) { EXPECT_STREQ("L", m.lanUrl); })},
      {"file answer incomplete: waits for more", 97, false,
       Received(false, "cuQueryFile", XmlLines("  <lanUrl>L</lanUrl>\n"), 400), -2, nullptr},
      {"file answer, malformed XML", 97, false, Received(false, "cuQueryFile", "<body><lanUrl>"),
       -1, nullptr},
      {"video tag: keywords cut at 127, 64-bit times whole", 139, true,
       Received(true, "cuQueryVideoTag", "keywords=" + k200 + "&begintime=4294967296&type=3"),
       kWhole,
       As<KGMCUQueryVideoTagRequest>([](KGMCUQueryVideoTagRequest& m) {
         EXPECT_EQ(std::string(127, 'k'), m.keywords);
         EXPECT_EQ(4294967296ull, m.begintime);
         EXPECT_EQ(3u, m.type);
       })},
      {"record answers accept any body", 342, false,
       Received(false, "cuQueryIscsiRecord", "<anything/>"), kWhole, nullptr},
      {"record answers wait for a short body", 114, false,
       Received(false, "cuRecQueryByAlarm", "abc", 50), -2, nullptr},
  };
  CheckDecodes(rows, std::size(rows));
}

}  // namespace
