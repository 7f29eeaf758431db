// Alarm-host status reports and the defence and online customer queries.
#include <cstring>
#include <string>

#include "messages/traffic/AlarmHostStatusMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

TEST(AlarmHostStatusMessages, Goldens) {
  const Golden rows[] = {
      {"new defence query: the flag -1 first", 2186, true, nullptr, "", kForm,
       "defendFlag=-1&orgCode=&customerCode=&customerType=0&beginTime=0&endTime=0&"
       "beginIndex=0&endIndex=0&userId=0"},
      {"new online query", 2187, true, nullptr, "", kForm,
       "onlinFlag=-1&orgCode=&customerCode=&customerType=0&beginTime=0&endTime=0&"
       "beginIndex=0&endIndex=0&userId=0"},
      {"status report: wide time, negative channel", 2165, true,
       [](KGMMessage* m) {
         auto& r = As<KGMCUReportAlarmHostStatusRequest>(m);
         std::strcpy(r.deviceId, "AH");
         r.channel = -3;
         r.time = 5000000000;
         r.triggerMode = 2;
       },
       "", kForm, "deviceId=AH&channel=-3&status=0&time=5000000000&triggerMode=2"},
      {"status answer", 2165, false, nullptr, kOkLine, nullptr, ""},
      {"online answer", 2187, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(AlarmHostStatusMessages, Decodes) {
  const Decoded rows[] = {
      {"status report: time -1, channel -3", 2165, true, "time=-1&channel=-3&deviceId=x",
       kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(-1, As<KGMCUReportAlarmHostStatusRequest>(m).time);
         EXPECT_EQ(-3, As<KGMCUReportAlarmHostStatusRequest>(m).channel);
       }},
      {"status report: 5000000000", 2165, true, "time=5000000000", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(5000000000, As<KGMCUReportAlarmHostStatusRequest>(m).time);
         EXPECT_STREQ("", As<KGMCUReportAlarmHostStatusRequest>(m).deviceId);
       },
       -1,
       [](KGMMessage* m) { std::strcpy(As<KGMCUReportAlarmHostStatusRequest>(m).deviceId, "old"); }},
      {"status report: deviceId cut to 63", 2165, true, "deviceId=" + std::string(100, 'd'),
       kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(std::string(63, 'd'), As<KGMCUReportAlarmHostStatusRequest>(m).deviceId);
       }},
      {"defence query without userId", 2186, true, "defendFlag=1", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(0u, As<KGMCUQueryDefendCustomerRequest>(m).userId);
         EXPECT_EQ(1, As<KGMCUQueryDefendCustomerRequest>(m).defendFlag);
       },
       -1, [](KGMMessage* m) { As<KGMCUQueryDefendCustomerRequest>(m).userId = 8; }},
      {"online query: userId 4294967295, an absent flag reads 0", 2187, true,
       "userId=4294967295&beginTime=-20000000000", kWhole,
       [](KGMMessage* m) {
         auto& r = As<KGMCUQueryOnlineCustomerRequest>(m);
         EXPECT_EQ(4294967295u, r.userId);
         EXPECT_EQ(0, r.onlinFlag);
         EXPECT_EQ(-20000000000, r.beginTime);
       }},
      {"defence query: short body", 2186, true, "x=1", -1, nullptr, 30},
      {"status answer: short body is -1", 2165, false, "x", -1, nullptr, 10},
      {"defence answer: short body is -2", 2186, false, "x", -2, nullptr, 10},
  };
  RunDecodes(rows, std::size(rows));
}

}  // namespace
