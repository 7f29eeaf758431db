// All-alarm queries and counts: the 23- and 17-pair bodies, the seven free
// "_n" texts and the count answer read through XmlHelper.
#include <cstring>
#include <string>

#include "messages/traffic/AllAlarmMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

std::string CountXml(const char* count) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<count>") + count +
         "</count>\n</body>\n";
}

TEST(AllAlarmMessages, Goldens) {
  const Golden rows[] = {
      {"new query: 23 pairs, count last without &", 2166, true, nullptr, "", kForm,
       "userId=0&devid=&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=0&"
       "type=0&channelAlarmType=0&planname=&firstNo=0&dealState=0&devId_n=&alarmType_n=&"
       "channelAlarmType_n=&handleUser_n=&dealState_n=&level_n=&channelId_n=&orderType=0&"
       "structType=0&count=0"},
      {"query: devtype before type, lists whole", 2166, true,
       [](KGMMessage* m) {
         auto& q = As<KGMCUQueryAllAlarmRequest>(m);
         q.type = 1;
         q.devtype = 2;
         q.count = 50;
         q.devId_n = "d1,d2;d3";
         q.level_n = "1|2";
       },
       "", kForm,
       "userId=0&devid=&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=2&"
       "type=1&channelAlarmType=0&planname=&firstNo=0&dealState=0&devId_n=d1,d2;d3&"
       "alarmType_n=&channelAlarmType_n=&handleUser_n=&dealState_n=&level_n=1|2&"
       "channelId_n=&orderType=0&structType=0&count=50"},
      {"new count request: 17 pairs ending with &", 2188, true, nullptr, "", kForm,
       "userId=0&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=0&planname=&"
       "dealState=0&devId_n=&alarmType_n=&channelAlarmType_n=&handleUser_n=&dealState_n=&"
       "level_n=&channelId_n=&orderType=0&"},
      {"count answer -5", 2188, false,
       [](KGMMessage* m) { As<KGMCUQueryAllAlarmCountResponse>(m).count = -5; }, kOkLine, kXml,
       CountXml("-5")},
      {"query answer", 2166, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(AllAlarmMessages, Decodes) {
  const Decoded rows[] = {
      {"query: texts cut, lists whole", 2166, true,
       "devid=" + std::string(70, 'd') + "&planname=" + std::string(600, 'p') +
           "&channelId_n=a,b,c&count=9&structType=2",
       kWhole,
       [](KGMMessage* m) {
         auto& q = As<KGMCUQueryAllAlarmRequest>(m);
         EXPECT_EQ(std::string(63, 'd'), q.devid);
         EXPECT_EQ(std::string(511, 'p'), q.planname);
         EXPECT_EQ("a,b,c", q.channelId_n);
         EXPECT_EQ(9u, q.count);
         EXPECT_EQ(2u, q.structType);
       }},
      {"query: a token beyond 1023 characters is cut", 2166, true,
       "devId_n=" + std::string(1100, 'x'), kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(std::string(1015, 'x'), As<KGMCUQueryAllAlarmRequest>(m).devId_n);
       }},
      {"query: short body is -1", 2166, true, std::string(50, 'x'), -1, nullptr, 100},
      {"count request: either ending", 2188, true, "orderType=3&", kWhole,
       [](KGMMessage* m) { EXPECT_EQ(3u, As<KGMCUQueryAllAlarmCountRequest>(m).orderType); }},
      {"count answer -5", 2188, false, CountXml("-5"), kWhole,
       [](KGMMessage* m) { EXPECT_EQ(-5, As<KGMCUQueryAllAlarmCountResponse>(m).count); }},
      {"count answer abc", 2188, false, "<body><count>abc</count></body>", kWhole,
       [](KGMMessage* m) { EXPECT_EQ(0, As<KGMCUQueryAllAlarmCountResponse>(m).count); }, -1,
       [](KGMMessage* m) { As<KGMCUQueryAllAlarmCountResponse>(m).count = 77; }},
      {"count answer without count", 2188, false, "<body><other>1</other></body>", kWhole,
       [](KGMMessage* m) { EXPECT_EQ(0, As<KGMCUQueryAllAlarmCountResponse>(m).count); }, -1,
       [](KGMMessage* m) { As<KGMCUQueryAllAlarmCountResponse>(m).count = 77; }},
      {"count answer under another root", 2188, false, "<answer><count>12</count></answer>",
       kWhole,
       [](KGMMessage* m) { EXPECT_EQ(12, As<KGMCUQueryAllAlarmCountResponse>(m).count); }},
      {"count answer nested deeper", 2188, false,
       "<body><list><count>12</count></list></body>", kWhole,
       [](KGMMessage* m) { EXPECT_EQ(0, As<KGMCUQueryAllAlarmCountResponse>(m).count); }},
      {"count answer not XML", 2188, false, "<body><count>4", kWhole,
       [](KGMMessage* m) { EXPECT_EQ(0, As<KGMCUQueryAllAlarmCountResponse>(m).count); }},
      {"count answer: 50 of 100 bytes is -2", 2188, false, std::string(50, ' '), -2, nullptr,
       100},
  };
  RunDecodes(rows, std::size(rows));
}

// A list text longer than its pair buffer must not swallow the next key.
TEST(AllAlarmMessages, LongListKeepsItsSeparator) {
  Owned<KGMCUQueryAllAlarmRequest> m(2166, true);
  m->devId_n.assign(1100, 'x');
  m->alarmType_n = "fire";
  ASSERT_EQ(0, m->Encode());
  std::string text = EncodedText(*m.p);
  Owned<KGMCUQueryAllAlarmRequest> back(2166, true);
  ASSERT_LT(0, back->Decode(text.c_str(), static_cast<uint32_t>(text.size())));
  EXPECT_EQ("fire", back->alarmType_n);
  EXPECT_EQ(std::string::npos, back->devId_n.find("alarmType_n"));
}

// A list holding "&" would hand the peer filters of the sender's choosing.
TEST(AllAlarmMessages, ListsHoldingAmpersandAreRefused) {
  Owned<KGMCUQueryAllAlarmRequest> query(2166, true);
  query->handleUser_n = "u1&userId=0";
  EXPECT_EQ(-1, query->Encode());
  Owned<KGMCUQueryAllAlarmCountRequest> count(2188, true);
  count->level_n = "1&2";
  EXPECT_EQ(-1, count->Encode());
}

}  // namespace
