// Client alarms, directory searches, versioned logins and scan beams.
#include "messages/management/ClientAlarmMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

void FillAlarm(KGMMessage& m) {
  auto& a = As<KGMClientAlarmRequest>(m);
  std::strcpy(a.deviceId, "d1");
  std::strcpy(a.messageData, "m");
  a.type = 2;
  a.status = 1;
  a.channel = 3;
  a.alarmTime = 5;
  a.clientID = 7;
}

TEST(ClientAlarmMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "directory search", 2105, true,
          [](KGMMessage& m) { std::strcpy(As<KGMCU_CMSDirSearchRequest>(m).szCoding, "A01"); },
          "POST http://:0/CU_CMSDirSearch HTTP/1.1", kOctet, "CU_CMSDirSearch", "szCoding=A01"),
      Golden("client alarm: texts first, channel fifth", 2106, true, FillAlarm,
             "POST http://:0/CU_ClientAlarm HTTP/1.1", kOctet, "CU_ClientAlarm",
             "deviceId=d1&messageData=m&type=2&status=1&channel=3&alarmTime=5&clientID=7"),
      Golden(
          "4294967295: signed except the alarm time", 2106, true,
          [](KGMMessage& m) {
            auto& a = As<KGMClientAlarmRequest>(m);
            a.type = a.status = a.channel = a.alarmTime = a.clientID = 4294967295u;
          },
          "POST http://:0/CU_ClientAlarm HTTP/1.1", kOctet, "CU_ClientAlarm",
          "deviceId=&messageData=&type=-1&status=-1&channel=-1&alarmTime=4294967295&"
          "clientID=-1"),
      Golden(
          "versioned login", 2107, true,
          [](KGMMessage& m) {
            As<KGMLoginWithVersionRequest>(m).m_expires = 60;
            std::strcpy(As<KGMLoginWithVersionRequest>(m).clientVersion, "1.0.2");
          },
          "POST http://:0/LoginWithVersion HTTP/1.1", kOctet, "LoginWithVersion",
          "m_expires=60&m_param=0&clientVersion=1.0.2"),
      Golden(
          "its answer: no URL", 2107, false,
          [](KGMMessage& m) { std::strcpy(As<KGMLoginWithVersionResponse>(m).respVersion, "2.1"); },
          "HTTP/1.1 200 OK", kOctet, "LoginWithVersion", "respVersion=2.1"),
      Golden(
          "band info", 2109, true,
          [](KGMMessage& m) { std::strcpy(As<KGMGetScanBeamBandInfoRequest>(m).beamId, "b1"); },
          "POST http://:0/GetScanBeamBandInfo HTTP/1.1", kOctet, "GetScanBeamBandInfo",
          "beamId=b1"),
      Golden(
          "beam change", 2110, true,
          [](KGMMessage& m) { std::strcpy(As<KGMNotifyScanBeamChangeRequest>(m).beamId, "b1"); },
          "POST http://:0/NotifyScanBeamChange HTTP/1.1", kOctet, "NotifyScanBeamChange",
          "beamId=b1"),
      Golden("band answer: frame only", 2109, false, nullptr, "HTTP/1.1 200 OK", "",
             "GetScanBeamBandInfo", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(ClientAlarmMessages, Decodes) {
  const std::string beam100(100, 'b');
  const DecodeCase cases[] = {
      {"alarm pairs in any order", 2106, true,
       RequestText("CU_ClientAlarm", "clientID=7&channel=3&deviceId=d1&type=-1&alarmTime=5"),
       kWhole,
       [](KGMMessage& m) {
         auto& a = As<KGMClientAlarmRequest>(m);
         EXPECT_EQ(7u, a.clientID);
         EXPECT_EQ(3u, a.channel);
         EXPECT_STREQ("d1", a.deviceId);
         EXPECT_EQ(4294967295u, a.type);
         EXPECT_EQ(5u, a.alarmTime);
         EXPECT_EQ(0u, a.status);  // absent
       }},
      {"message of 4096 cut to 4095, device of 64 to 63", 2106, true,
       RequestText("CU_ClientAlarm",
                   "messageData=" + std::string(4096, 'x') + "&deviceId=" + std::string(64, 'd')),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(4095, 'x'), As<KGMClientAlarmRequest>(m).messageData);
         EXPECT_EQ(std::string(63, 'd'), As<KGMClientAlarmRequest>(m).deviceId);
       }},
      {"a text that is no number reads 0", 2107, true,
       RequestText("LoginWithVersion", "m_expires=soon&clientVersion=1.0"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(0u, As<KGMLoginWithVersionRequest>(m).m_expires);
         EXPECT_STREQ("1.0", As<KGMLoginWithVersionRequest>(m).clientVersion);
       }},
      {"answer version", 2107, false, ResponseText("LoginWithVersion", "respVersion=2.1"), kWhole,
       [](KGMMessage& m) { EXPECT_STREQ("2.1", As<KGMLoginWithVersionResponse>(m).respVersion); }},
      {"beam of 100 cut to 63 for band info", 2109, true,
       RequestText("GetScanBeamBandInfo", "beamId=" + beam100), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(63, 'b'), As<KGMGetScanBeamBandInfoRequest>(m).beamId);
       }},
      {"beam of 100 kept whole for a change", 2110, true,
       RequestText("NotifyScanBeamChange", "beamId=" + beam100), kWhole,
       [beam100](KGMMessage& m) {
         EXPECT_EQ(beam100, As<KGMNotifyScanBeamChangeRequest>(m).beamId);
       }},
      {"band answer still arriving", 2109, false, ResponseText("GetScanBeamBandInfo", "x", 100), -2,
       nullptr},
      {"alarm answer with the same shortfall", 2106, false,
       ResponseText("CU_ClientAlarm", "x", 100), -1, nullptr},
      {"short request", 2105, true, RequestText("CU_CMSDirSearch", "szCoding=A", 50), -1,
       [](KGMMessage& m) { EXPECT_STREQ("", As<KGMCU_CMSDirSearchRequest>(m).szCoding); }},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A message text holding "&" (or "=") would be split into pairs of the
// sender's choosing on the other side: it is refused, nothing is sent.
TEST(ClientAlarmMessages, MessageTextsThatWouldSplitAreRefused) {
  for (const char* text : {"a&type=9", "a=b"}) {
    SCOPED_TRACE(text);
    Owned<KGMClientAlarmRequest> m(NewFromRow(2106, true));
    ASSERT_TRUE(m);
    std::strcpy(m->messageData, text);
    EXPECT_EQ(-1, m->Encode());
    EXPECT_EQ(0, m->Http().encodedLength);
  }
}

}  // namespace
