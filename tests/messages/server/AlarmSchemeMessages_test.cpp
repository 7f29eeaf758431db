// Alarm-scheme messages: bodies byte for byte and what their decoders take.
#include "messages/server/AlarmSchemeMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

const char* const kForm = "application/octet-stream";
const char* const kXml = "text/xml";

TEST(AlarmSchemeMessages, Golden) {
  const Golden cases[] = {
      {"new scheme question", 309, false, nullptr, "POST http://h:7/GetAlarmScheme HTTP/1.1", kForm,
       "Time=0&SchemeID=0&Type=0"},
      {"scheme question with a negative time", 309, false,
       [](KGMMessage& m) {
         auto& r = As<KGMGetAlarmSchemeRequest>(m);
         r.Time = -5;
         r.SchemeID = 4294967295u;
         r.Type = 2;
       },
       "POST http://h:7/GetAlarmScheme HTTP/1.1", kForm, "Time=-5&SchemeID=4294967295&Type=2"},
      {"scheme info", 310, false,
       [](KGMMessage& m) {
         auto& r = As<KGMNotifyAlarmSchemeInfoRequest>(m);
         r.SchemeID = 3;
         r.NotifyType = "door";
         r.State = 1;
       },
       "POST http://h:7/NotifyAlarmSchemeInfo HTTP/1.1", kForm,
       "SchemeID=3&NotifyType=door&State=1"},
      {"scheme change", 311, false,
       [](KGMMessage& m) {
         auto& r = As<KGMNotifyAlarmSchemeChangeRequest>(m);
         r.SchemeID = -2;
         r.NotifyType = 4;
       },
       "POST http://h:7/NotifyAlarmSchemeChange HTTP/1.1", kForm,
       "SchemeID=-2&NotifyType=4&State=0"},
      {"alarm enable sends the host's body", 312, false,
       [](KGMMessage& m) { std::strcpy(m.Http().body, "on=1"); },
       "POST http://h:7/SetAlarmEnable HTTP/1.1", kForm, "on=1"},
      {"new alarm query ends with MaxCount 100", 314, false, nullptr,
       "POST http://h:7/QueryAlarm HTTP/1.1", kForm,
       "Action=0&DeviceID=&Channel=0&Type=0&StartTime=0&EndTime=0&MaxCount=100"},
      {"alarm query of channel -1", 314, false,
       [](KGMMessage& m) {
         auto& r = As<KGMQueryAlarmRequest>(m);
         r.DeviceID = "D1";
         r.Channel = -1;
         r.StartTime = 1700000000000LL;
       },
       "POST http://h:7/QueryAlarm HTTP/1.1", kForm,
       "Action=0&DeviceID=D1&Channel=-1&Type=0&StartTime=1700000000000&EndTime=0&MaxCount=100"},
      {"alarm close clears what the body held", 315, false,
       [](KGMMessage& m) { std::strcpy(m.Http().body, "stale"); },
       "POST http://h:7/NotifyReportAlarmClose HTTP/1.1", kForm, ""},
      {"scheme info answer", 310, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
      {"report answer carries the short text", 313, true,
       [](KGMMessage& m) { std::strcpy(m.useless, "ok"); }, "HTTP/1.1 200 OK", kXml,
       UselessXml("ok")},
      {"scheme answer is the head only", 309, true, nullptr, "HTTP/1.1 200 OK", nullptr, ""},
      {"query answer is the head only", 314, true, nullptr, "HTTP/1.1 200 OK", nullptr, ""},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

TEST(AlarmSchemeMessages, Decode) {
  const std::string longType(4212, 't');
  const DecodeCase cases[] = {
      {"negative scheme id wraps, negative time stays", 309, false,
       RequestText("GetAlarmScheme", "Time=-5&SchemeID=-1&Type=7"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMGetAlarmSchemeRequest>(m);
         EXPECT_EQ(-5, r.Time);
         EXPECT_EQ(4294967295u, r.SchemeID);
         EXPECT_EQ(7u, r.Type);
       }},
      {"channel -1 and MaxCount kept at 100", 314, false,
       RequestText("QueryAlarm", "Channel=-1&DeviceID=D1"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMQueryAlarmRequest>(m);
         EXPECT_EQ(-1, r.Channel);
         EXPECT_EQ("D1", r.DeviceID);
         EXPECT_EQ(100u, r.MaxCount);
       }},
      {"channel keeps the low 32 bits of a 64-bit value", 314, false,
       RequestText("QueryAlarm", "Channel=4294967297&MaxCount=5&EndTime=-9"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMQueryAlarmRequest>(m);
         EXPECT_EQ(1, r.Channel);
         EXPECT_EQ(5u, r.MaxCount);
         EXPECT_EQ(-9, r.EndTime);
       }},
      {"a notify type of 4212 characters arrives whole", 310, false,
       RequestText("NotifyAlarmSchemeInfo", "SchemeID=2&NotifyType=" + longType + "&State=3"), kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMNotifyAlarmSchemeInfoRequest>(m);
         EXPECT_EQ(longType, r.NotifyType);
         EXPECT_EQ(3u, r.State);
       }},
      {"scheme change reads a 64-bit scheme id", 311, false,
       RequestText("NotifyAlarmSchemeChange", "SchemeID=-7&NotifyType=-1&State=2"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMNotifyAlarmSchemeChangeRequest>(m);
         EXPECT_EQ(-7, r.SchemeID);
         EXPECT_EQ(4294967295u, r.NotifyType);
       }},
      {"alarm close takes any whole body", 315, false, RequestText("NotifyReportAlarmClose", "x=1&&y"),
       kWhole, nullptr},
      {"alarm close refuses a short body", 315, false, RequestText("NotifyReportAlarmClose", "x=1", 50), -1,
       nullptr},
      {"alarm enable waits for a short body", 312, false, RequestText("SetAlarmEnable", "x", 50), -2,
       nullptr},
      {"report answer keeps three characters", 313, true, ResponseText("ReportAlarm", UselessXml("abcde")),
       kWhole, [](KGMMessage& m) { EXPECT_STREQ("abc", m.useless); }},
      {"report answer waits for a short body", 313, true, ResponseText("ReportAlarm", UselessXml(), 200),
       -2, nullptr},
      {"scheme info answer needs useless", 310, true,
       ResponseText("NotifyAlarmSchemeInfo", XmlLines("  <other>1</other>\n")), -1, nullptr},
      {"query answer waits for a short body", 314, true, ResponseText("QueryAlarm", "abc", 10), -2,
       nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

// A notify type too long for the 4224-byte pair buffer is cut so that its
// "&" stays and "State" keeps a pair of its own.
TEST(AlarmSchemeMessages, LongNotifyTypeKeepsItsSeparator) {
  for (size_t length : {4211u, 4212u, 4300u}) {
    SCOPED_TRACE(length);
    Owned m(Create(310, false));
    ASSERT_NE(nullptr, m.p);
    As<KGMNotifyAlarmSchemeInfoRequest>(*m.p).NotifyType.assign(length, 't');
    As<KGMNotifyAlarmSchemeInfoRequest>(*m.p).State = 2;
    ASSERT_EQ(0, m->Encode());
    EXPECT_STREQ(("SchemeID=0&NotifyType=" + std::string(4211, 't') + "&State=2").c_str(),
                 m->Http().body);
  }
}

TEST(AlarmSchemeMessages, ClearingEncodersGiveTheSameBodyTwice) {
  for (uint32_t op : {309u, 310u, 311u, 314u}) {
    Owned m(Create(op, false));
    ASSERT_NE(nullptr, m.p);
    ASSERT_EQ(0, m->Encode());
    std::string first = EncodedText(*m.p);
    ASSERT_EQ(0, m->Encode());
    EXPECT_EQ(first, EncodedText(*m.p)) << op;
  }
}

}  // namespace
