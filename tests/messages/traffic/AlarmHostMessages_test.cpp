// VQDS alarms, alarm-host control and the three customer-side queries:
// UrlHelper bodies, absent keys read as 0 or empty.
#include <cstring>
#include <string>

#include "messages/traffic/AlarmHostMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

TEST(AlarmHostMessages, Goldens) {
  const Golden rows[] = {
      {"new VQDS alarm", 2157, true, nullptr, "", kForm,
       "channel=0&deviceId=&type=0&status=0&alarmTime=0&deviceType=0"},
      {"VQDS alarm, signed and unsigned", 2157, true,
       [](KGMMessage* m) {
         auto& r = As<KGMVqdsAlarmRequest>(m);
         r.channel = -1;
         std::strcpy(r.deviceId, "V1");
         r.status = -2;
         r.alarmTime = 4294967295u;
         r.deviceType = 3;
       },
       "", kForm, "channel=-1&deviceId=V1&type=0&status=-2&alarmTime=4294967295&deviceType=3"},
      {"new alarm-host control", 2158, true, nullptr, "", kForm,
       "deviceId=&channel=0&controlType=0"},
      {"alarm-host control", 2158, true,
       [](KGMMessage* m) {
         auto& r = As<KGMCUControlAlarmHostRequest>(m);
         std::strcpy(r.deviceId, "AH01");
         r.channel = 3;
         r.controlType = 1;
       },
       "", kForm, "deviceId=AH01&channel=3&controlType=1"},
      {"customer query", 2159, true, nullptr, "", kForm, "id=&customerCode=&userId=0"},
      {"video alarm device query", 2160, true, nullptr, "", kForm, "id=&deviceId=&userId=0"},
      {"contact query", 2161, true,
       [](KGMMessage* m) {
         std::strcpy(As<KGMCUQueryContactRequest>(m).customerId, "C9");
         As<KGMCUQueryContactRequest>(m).userId = 4000000000u;
       },
       "", kForm, "id=&customerId=C9&userId=4000000000"},
      {"VQDS answer", 2157, false, nullptr, kOkLine, nullptr, ""},
      {"contact answer", 2161, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(AlarmHostMessages, Decodes) {
  const Decoded rows[] = {
      {"VQDS: absent keys read as 0 and empty", 2157, true, "channel=-7&type=2", kWhole,
       [](KGMMessage* m) {
         auto& r = As<KGMVqdsAlarmRequest>(m);
         EXPECT_EQ(-7, r.channel);
         EXPECT_EQ(2, r.type);
         EXPECT_EQ(0u, r.alarmTime);
         EXPECT_STREQ("", r.deviceId);
       },
       -1,
       [](KGMMessage* m) {
         As<KGMVqdsAlarmRequest>(m).alarmTime = 5;
         std::strcpy(As<KGMVqdsAlarmRequest>(m).deviceId, "old");
       }},
      {"customer query: userId -1", 2159, true, "userId=-1&id=7", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(4294967295u, As<KGMCUQueryCustomerRequest>(m).userId);
         EXPECT_STREQ("7", As<KGMCUQueryCustomerRequest>(m).id);
       }},
      {"contact query: customerId cut to 63", 2161, true,
       "customerId=" + std::string(100, 'c'), kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(std::string(63, 'c'), As<KGMCUQueryContactRequest>(m).customerId);
       }},
      {"video device query: a repeated key keeps the later value", 2160, true,
       "deviceId=a&deviceId=b", kWhole,
       [](KGMMessage* m) { EXPECT_STREQ("b", As<KGMCUQueryVideoAlarmDeviceRequest>(m).deviceId); }},
      {"control: short body", 2158, true, "channel=1", -1, nullptr, 30},
      {"VQDS answer: short body is -1", 2157, false, "x", -1, nullptr, 10},
      {"control answer: short body is -1", 2158, false, "x", -1, nullptr, 10},
      {"customer answer: short body is -2", 2159, false, "x", -2, nullptr, 10},
  };
  RunDecodes(rows, std::size(rows));
}

// A text holding "&" or "=" would reach the peer as pairs of its own.
TEST(AlarmHostMessages, TextsThatWouldSplitAreRefused) {
  for (const char* bad : {"AH&channel=9", "a=b"}) {
    SCOPED_TRACE(bad);
    Owned<KGMCUControlAlarmHostRequest> m(2158, true);
    std::strcpy(m->deviceId, bad);
    EXPECT_EQ(-1, m->Encode());
  }
}

}  // namespace
