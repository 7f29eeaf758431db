// Vehicle alarms: "cuWantedAlarm" and "cuMfAlarm".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/VehicleAlarmMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;

const char kNewWantedAlarm[] =
    "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&ptsIp=&ptsIpy=&"
    "surveyId=&optOrg=&captureOrg=&opteUser=&optAlart=0&optLevel=0&optState=0&carType=0&"
    "carTypeName=&carNum=&carNumColor=0&carLicenName=&carNumType=0&carnoTypeName=&carColor=0&"
    "carPower=&carLen=0&frameNo=&bckColor=0&optType=0&beginDate=0&endDate=0&identify=&ownName=&"
    "ownAddr=&ownPhone=&optNote=&orderlyPhone=&linkMan=&linkmanPhone=&oriUrl=&"
    "picGroupStoreID=0&isNeedStore=1&isStored=0&logo=0&img0Path=&img1Path=&img2Path=&"
    "img3Path=&img4Path=&img5Path=&picPort=0&picPorty=0&message=";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(VehicleAlarmMessages, Golden) {
  const std::string path(300, 'i');
  const GoldenCase cases[] = {
      {"new wanted alarm", 203, true, nullptr, "POST http://:0/cuWantedAlarm HTTP/1.1",
       Headers(std::strlen(kNewWantedAlarm), "application/octet-stream", "cuWantedAlarm"),
       kNewWantedAlarm},
      {"dates above 32 bits, paths written whole", 203, true,
       [&](KGMMessage& m) {
         auto& r = static_cast<KGMCUWantedAlarmRequest&>(m);
         r.beginDate = 5000000000ull;
         r.endDate = 18446744073709551615ull;
         std::strcpy(r.img3Path, path.c_str());
         r.status = 255;
       },
       "POST http://:0/cuWantedAlarm HTTP/1.1",
       Headers(std::strlen(kNewWantedAlarm) + 9 + 19 + 300 + 2, "application/octet-stream",
               "cuWantedAlarm"),
       Replace(Replace(Replace(Replace(kNewWantedAlarm, "beginDate=0", "beginDate=5000000000"),
                               "endDate=0", "endDate=18446744073709551615"),
                       "img3Path=", "img3Path=" + path),
               "status=0", "status=255")},
      {"mf alarm", 218, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUMfAlarmRequest&>(m);
         std::strcpy(r.host, "pcs");
         r.port = 9;
         std::strcpy(r.id, "D9");
         r.type = 2;
         r.status = 1;
         r.channelno = 3;
         r.alarmLevel = 4;
         r.alarmTime = 42;
         r.devtype = 5;
         r.mfAlarmMsg1 = 6;
         r.mfAlarmMsg2 = 7;
         r.omtype = 8;
       },
       "POST http://pcs:9/cuMfAlarm HTTP/1.1",
       Headers(115, "application/octet-stream", "cuMfAlarm"),
       "type=2&status=1&channelno=3&alarmLevel=4&alarmTime=42&devtype=5&id=D9&mfAlarmMsg1=6&"
       "mfAlarmMsg2=7&omtype=8&message="},
      {"wanted answer", 203, false, nullptr, "HTTP/1.1 200 OK",
       Headers(77, "text/xml", "cuWantedAlarm"), XmlBody({{"useless", ""}})},
      {"mf answer", 218, false, nullptr, "HTTP/1.1 200 OK", Headers(77, "text/xml", "cuMfAlarm"),
       XmlBody({{"useless", ""}})},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

// The body stops at 8191 characters: the pair crossing the limit is cut
// and the pairs behind it are gone. The body is emptied first, so a second
// encode gives the same text.
TEST(VehicleAlarmMessages, WantedAlarmBodyStopsAtTheLimitAndIsRebuiltEachTime) {
  Owned<KGMCUWantedAlarmRequest> m(NewRequestOf<KGMCUWantedAlarmRequest>(203));
  std::strcpy(m->body, "x=1&");
  char* paths[] = {m->oriUrl, m->img0Path, m->img1Path, m->img2Path,
                   m->img3Path, m->img4Path, m->img5Path};
  for (char* p : paths) std::memset(p, 'u', 1000);
  char* texts[] = {m->captureOrg, m->opteUser, m->carTypeName, m->carNum, m->identify};
  for (char* t : texts) std::memset(t, 't', 127);
  std::memset(m->optOrg, 'o', 255);
  Encoded first = EncodeAndSplit(*m);
  EXPECT_EQ(8191u, first.body.size());
  EXPECT_EQ(0u, first.body.find("type=0&"));
  EXPECT_EQ(std::string::npos, first.body.find("picPort"));
  EXPECT_EQ(std::string::npos, first.body.find("message="));
  EXPECT_EQ("8191", HeaderValue(first, "Content-Length"));
  Encoded second = EncodeAndSplit(*m);
  EXPECT_EQ(first.body, second.body);
}

TEST(VehicleAlarmMessages, Decode) {
  const std::string s600(600, 'a');
  const std::string s20(20, 'l');
  const std::string s40(40, 'o');
  const DecodeCase cases[] = {
      {"picture paths keep 255, oriUrl whole, contacts their width", 203, true,
       RequestText("cuWantedAlarm", "img3Path=" + s600 + "&oriUrl=" + s600 + "&linkMan=" + s20 +
                                        "&orderlyPhone=" + s40 + "&linkmanPhone=" + s40),
       kDecoded,
       [&](KGMMessage& m) {
         auto& r = static_cast<KGMCUWantedAlarmRequest&>(m);
         EXPECT_EQ(std::string(255, 'a'), r.img3Path);
         EXPECT_EQ(s600, r.oriUrl);
         EXPECT_EQ(std::string(15, 'l'), r.linkMan);
         EXPECT_EQ(std::string(31, 'o'), r.orderlyPhone);
         EXPECT_EQ(std::string(31, 'o'), r.linkmanPhone);
       }},
      {"head, numbers and 64-bit dates", 203, true,
       RequestText("cuWantedAlarm",
                   "type=9&status=300&channelno=4&id=D1&ptsIp=1.2.3.4&beginDate=5000000000&"
                   "endDate=18446744073709551615&isNeedStore=0&message=hello"),
       kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUWantedAlarmRequest&>(m);
         EXPECT_EQ(9u, r.type);
         EXPECT_EQ(44, r.status);
         EXPECT_EQ(4u, r.channelno);
         EXPECT_STREQ("D1", r.id);
         EXPECT_STREQ("1.2.3.4", r.ptsIp);
         EXPECT_EQ(5000000000ull, r.beginDate);
         EXPECT_EQ(18446744073709551615ull, r.endDate);
         EXPECT_EQ(0u, r.isNeedStore);
         EXPECT_STREQ("hello", r.message);
       }},
      {"letter case and neighbouring keys", 203, true, RequestText("cuWantedAlarm", "LinkMan=x&linkmanPhone=12"),
       kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUWantedAlarmRequest&>(m);
         EXPECT_STREQ("", r.linkMan);
         EXPECT_STREQ("12", r.linkmanPhone);
         EXPECT_EQ(1u, r.isNeedStore);
       }},
      {"&& ends the walk", 203, true, RequestText("cuWantedAlarm", "carType=3&&carLen=4"), kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUWantedAlarmRequest&>(m);
         EXPECT_EQ(3u, r.carType);
         EXPECT_EQ(0u, r.carLen);
       }},
      {"mf: narrow numbers keep the low 8 bits", 218, true,
       RequestText("cuMfAlarm",
                   "type=300&status=300&channelno=300&omtype=300&alarmLevel=300&mfAlarmMsg1=4294967295&id=D9"),
       kDecoded,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUMfAlarmRequest&>(m);
         EXPECT_EQ(44, r.type);
         EXPECT_EQ(44, r.status);
         EXPECT_EQ(44, r.channelno);
         EXPECT_EQ(44, r.omtype);
         EXPECT_EQ(300u, r.alarmLevel);
         EXPECT_EQ(4294967295u, r.mfAlarmMsg1);
         EXPECT_STREQ("D9", r.id);
       }},
      {"wanted: short body", 203, true, RequestText("cuWantedAlarm", "type=1", 50), -1,
       [](KGMMessage& m) { EXPECT_EQ(0u, static_cast<KGMCUWantedAlarmRequest&>(m).type); }},
      {"mf: short body", 218, true, RequestText("cuMfAlarm", "type=1", 50), -1, nullptr},
      {"wanted answer needs useless", 203, false, ResponseText("cuWantedAlarm", "<body></body>"), -1, nullptr},
      {"mf answer", 218, false, ResponseText("cuMfAlarm", XmlBody({{"useless", "abcd"}})), kDecoded,
       [](KGMMessage& m) { EXPECT_STREQ("abc", m.useless); }},
      {"mf answer needs useless", 218, false, ResponseText("cuMfAlarm", "<body></body>"), -1, nullptr},
      {"wanted answer", 203, false, ResponseText("cuWantedAlarm", XmlBody({{"useless", "ok"}})), kDecoded,
       [](KGMMessage& m) { EXPECT_STREQ("ok", m.useless); }},
  };
  for (const DecodeCase& c : cases) RunDecodeAnyCount(c);
}

}  // namespace
