// IVS alarm, alarm picture and rule messages: texts byte for byte and
// what the decoders make of received texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/cu/IvsMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;
using namespace msgtest::whole_is_one;

TEST(IvsMessages, GoldenCase) {
  const std::string url300(300, 'u');
  const GoldenCase rows[] = {
      FormGolden("rule request", 148,
                 [](KGMMessage& m) {
                   auto& r = static_cast<KGMCUGetIVSRuleRequest&>(m);
                   std::strcpy(r.id, "cam-7");
                   r.channelnum = 1;
                   r.clientid = 20;
                   std::strcpy(r.ruleName, "line");
                 },
                 "cuGetIVSRule", "id=cam-7&channelnum=1&clientid=20&ruleName=line"),
      FormGolden("alarm-picture request: url cut to the pair buffer", 152,
                 [url300](KGMMessage& m) {
                   auto& r = static_cast<KGMGetIvsAlarmPicRequest&>(m);
                   std::strcpy(r.url, url300.c_str());
                 },
                 "cuGetIVSAlarmPic", "DeviceID=&url=" + url300.substr(0, 123)),
      FormGolden("alarm-picture request with a short url", 152,
                 [](KGMMessage& m) {
                   auto& r = static_cast<KGMGetIvsAlarmPicRequest&>(m);
                   std::strcpy(r.DeviceID, "d1");
                   std::strcpy(r.url, "/p/1.jpg");
                 },
                 "cuGetIVSAlarmPic", "DeviceID=d1&url=/p/1.jpg"),
      BareGolden("alarm request", 149, true, "cuIVSAlarm"),
      GoldenCase{"alarm request with the URL and body its sender set", 149, true,
             [](KGMMessage& m) {
               auto& r = static_cast<KGMIvsAlarmRequest&>(m);
               std::strcpy(r.url, "http://h:1/cuIVSAlarm");
               std::strcpy(r.body, "a=1");
             },
             "POST http://h:1/cuIVSAlarm HTTP/1.1", {"Content-Length: 3", Asynch("cuIVSAlarm")}, "a=1"},
      BareGolden("alarm-picture push", 151, true, "cuIVSAlarmPic"),
      BareGolden("rule answer", 148, false, "cuGetIVSRule"),
      BareGolden("alarm answer", 149, false, "cuIVSAlarm"),
      BareGolden("alarm-picture push answer", 151, false, "cuIVSAlarmPic"),
      BareGolden("alarm-picture answer", 152, false, "cuGetIVSAlarmPic"),
  };
  for (const GoldenCase& g : rows) RunGolden(g);
}

TEST(IvsMessages, Decode) {
  const DecodeRow rows[] = {
      {"rule request", 148, true, RequestText("cuGetIVSRule", "ruleName=r&clientid=3&channelnum=2&id=c"), 1,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetIVSRuleRequest&>(m);
         EXPECT_STREQ("r", r.ruleName);
         EXPECT_EQ(3u, r.clientid);
         EXPECT_EQ(2u, r.channelnum);
         EXPECT_STREQ("c", r.id);
       }},
      {"alarm-picture request: url of 300 keeps the 123 the token holds", 152, true,
       RequestText("cuGetIVSAlarmPic", "url=" + std::string(300, 'v') + "&DeviceID=D"), 1,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMGetIvsAlarmPicRequest&>(m);
         EXPECT_EQ(std::string(123, 'v'), r.url);
         EXPECT_STREQ("D", r.DeviceID);
       }},
      // The alarm answers want the whole body; the others report -2 below 8192.
      {"alarm answer with a short body", 149, false, ResponseText("cuIVSAlarm", "x", 50), -1, nullptr},
      {"alarm-picture push answer with a short body", 151, false, ResponseText("cuIVSAlarmPic", "x", 50),
       -1, nullptr},
      {"rule answer with a short body", 148, false, ResponseText("cuGetIVSRule", "x", 50), -2, nullptr},
      {"alarm-picture answer with a short body", 152, false, ResponseText("cuGetIVSAlarmPic", "x", 50), -2,
       nullptr},
      {"alarm request with a short body", 149, true, RequestText("cuIVSAlarm", "x", 50), -2, nullptr},
      {"alarm answer, body complete", 149, false, ResponseText("cuIVSAlarm", "xyz"), 1, nullptr},
      {"alarm-picture push, body complete", 151, true, RequestText("cuIVSAlarmPic", "xyz"), 1,
       [](KGMMessage& m) { EXPECT_EQ(nullptr, static_cast<KGMIvsAlarmPicRequest&>(m).picture); }},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

}  // namespace
