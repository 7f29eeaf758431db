// Alarm recordings and record tags.
#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"
#include "messages/vehicle/RecordTagMessages.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(RecordTagMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("alarm recordings", 359, true,
             [](KGMMessage& m) {
               std::strcpy(As<KGMCUQueryRecordByAlarmInfoRequest>(m).AlarmID, "A1");
               std::strcpy(As<KGMCUQueryRecordByAlarmInfoRequest>(m).DeviceID, "D1");
             },
             "POST http://:0/queryRecordByAlarmInfo HTTP/1.1", kOctet, "queryRecordByAlarmInfo",
             "AlarmID=A1&DeviceID=D1"),
      Golden("the alarm-record answer goes out as cuRecQueryByAlarm", 359, false, nullptr,
             "HTTP/1.1 200 OK", "", "cuRecQueryByAlarm", ""),
      Golden("tag query", 369, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUQueryRecordTagRequest>(m);
               std::strcpy(r.cameraid, "C1");
               r.begintime = 100;
               r.endtime = 200;
               r.source = 1;
               r.owner = 2;
               std::strcpy(r.subject, "s");
             },
             "POST http://:0/queryRecordTag HTTP/1.1", kOctet, "queryRecordTag",
             "cameraid=C1&begintime=100&endtime=200&source=1&owner=2&subject=s"),
      Golden("tag operation with time -5", 370, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUOperateRecordTagRequest>(m);
               r.operationType = 1;
               r.time = -5;
               r.endtime = 9;
             },
             "POST http://:0/operateRecordTag HTTP/1.1", kOctet, "operateRecordTag",
             "operationType=1&id=0&cameraid=&source=0&time=-5&endtime=9&subject=&content=&"
             "owner=0&ownerTime=0&url="),
      Golden("tag operation answer", 370, false,
             [](KGMMessage& m) {
               auto& r = As<KGMCUOperateRecordTagResponse>(m);
               r.id = 4;
               r.operationType = 2;
               r.result = 1;
             },
             "HTTP/1.1 200 OK", "text/xml", "operateRecordTag",
             XmlBody({{"id", "4"}, {"operationType", "2"}, {"result", "1"}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(RecordTagMessages, Decodes) {
  auto keepOwner = [](KGMMessage& m) {
    As<KGMCUQueryRecordTagRequest>(m).source = 7;
    As<KGMCUQueryRecordTagRequest>(m).owner = 7;
  };
  const DecodeCase cases[] = {
      {"missing source gives 0, missing owner is kept", 369, true,
       RequestText("queryRecordTag", "cameraid=C1&begintime=18446744073709551615"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUQueryRecordTagRequest>(m);
         EXPECT_EQ(0u, r.source);
         EXPECT_EQ(7u, r.owner);
         EXPECT_EQ(UINT64_MAX, r.begintime);
       },
       keepOwner},
      {"operationType twice: the second wins", 370, true,
       RequestText("operateRecordTag", "operationType=1&operationType=2&time=-5"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUOperateRecordTagRequest>(m);
         EXPECT_EQ(2u, r.operationType);
         EXPECT_EQ(0u, r.source);
         EXPECT_EQ(-5, r.time);
       },
       [](KGMMessage& m) { As<KGMCUOperateRecordTagRequest>(m).source = 7; }},
      {"no operationType and no source: both 0", 370, true,
       RequestText("operateRecordTag", "id=3"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(0u, As<KGMCUOperateRecordTagRequest>(m).operationType);
         EXPECT_EQ(0u, As<KGMCUOperateRecordTagRequest>(m).source);
       },
       [](KGMMessage& m) {
         As<KGMCUOperateRecordTagRequest>(m).operationType = 7;
         As<KGMCUOperateRecordTagRequest>(m).source = 7;
       }},
      {"a url with a query string is read whole, cut to 1023", 370, true,
       RequestText("operateRecordTag", "url=http://h/p?a=" + std::string(1100, 'u')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(1023u, std::strlen(As<KGMCUOperateRecordTagRequest>(m).url));
         EXPECT_EQ(0, std::strncmp(As<KGMCUOperateRecordTagRequest>(m).url, "http://h/p?a=", 13));
       }},
      {"answer: empty operationType means 0", 370, false,
       ResponseText("operateRecordTag",
                    XmlBody({{"id", "4"}, {"operationType", ""}, {"result", "1"}})),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUOperateRecordTagResponse>(m);
         EXPECT_EQ(4u, r.id);
         EXPECT_EQ(0u, r.operationType);
         EXPECT_EQ(1u, r.result);
       }},
      {"answer without result: id stored, operationType kept", 370, false,
       ResponseText("operateRecordTag", XmlBody({{"id", "4"}, {"operationType", "2"}})), -1,
       [](KGMMessage& m) {
         EXPECT_EQ(4u, As<KGMCUOperateRecordTagResponse>(m).id);
         EXPECT_EQ(7u, As<KGMCUOperateRecordTagResponse>(m).operationType);
       },
       [](KGMMessage& m) { As<KGMCUOperateRecordTagResponse>(m).operationType = 7; }},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace

namespace {

// A url with a query string of several pairs would split at the peer.
TEST(RecordTagMessages, UrlWithAmpersandIsRefused) {
  Owned<KGMCUOperateRecordTagRequest> m(NewFromRow(370, true));
  std::strcpy(m->url, "http://h/p?a=1&b=2");
  EXPECT_EQ(-1, m->Encode());
  std::strcpy(m->url, "http://h/p?a=1");
  EXPECT_EQ(0, m->Encode());
}

}  // namespace
