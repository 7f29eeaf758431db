// System alarms and storage-plan updates.
#include "messages/server/SystemAlarmMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

const char* const kForm = "application/octet-stream";
const char* const kNewPlan =
    "id=&channelno=0&planId=0&enable=0&type=0&weekday=&startTime=0&endtime=0&";

TEST(SystemAlarmMessages, Golden) {
  const std::string text(4095, 'm');
  const Golden cases[] = {
      {"system alarm writes status third", 144, false,
       [](KGMMessage& m) {
         auto& r = As<KGMFUNSystemAlarmRequest>(m);
         r.id = 1;
         r.type = 2;
         r.status = 6;
         r.subType = 3;
         r.diskCapacity = 8796093022208ull;
         r.usedCapacity = 4294967296ull;
         std::strcpy(r.message, "disk");
       },
       "POST http://h:7/funSystemAlarm HTTP/1.1", kForm,
       "id=1&type=2&status=6&subType=3&alarmLevel=0&alarmTime=0&diskCapacity=8796093022208&"
       "usedCapacity=4294967296&message=disk"},
      {"a message of 4095 characters travels whole", 144, false,
       [&](KGMMessage& m) { std::strcpy(As<KGMFUNSystemAlarmRequest>(m).message, text.c_str()); },
       "POST http://h:7/funSystemAlarm HTTP/1.1", kForm,
       "id=0&type=0&status=0&subType=0&alarmLevel=0&alarmTime=0&diskCapacity=0&usedCapacity=0&"
       "message=" +
           text},
      {"new storage plan ends in &", 214, false, nullptr,
       "POST http://h:7/funUpdateStoragePlan HTTP/1.1", kForm, kNewPlan},
      {"system alarm answer", 144, true, nullptr, "HTTP/1.1 200 OK", "text/xml", UselessXml()},
      {"storage plan answer", 214, true, nullptr, "HTTP/1.1 200 OK", "text/xml", UselessXml()},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

TEST(SystemAlarmMessages, Decode) {
  const DecodeCase cases[] = {
      {"capacities above 32 bits arrive whole", 144, false,
       RequestText("funSystemAlarm", "diskCapacity=18446744073709551615&usedCapacity=4294967296&status=2"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMFUNSystemAlarmRequest>(m);
         EXPECT_EQ(18446744073709551615ull, r.diskCapacity);
         EXPECT_EQ(4294967296ull, r.usedCapacity);
         EXPECT_EQ(2u, r.status);
       }},
      {"the new plan's body changes nothing", 214, false, RequestText("funUpdateStoragePlan", kNewPlan),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMUpdatePlanStorageRequest>(m);
         EXPECT_STREQ("", r.id);
         EXPECT_EQ(0u, r.startTime);
       }},
      {"weekday keeps 13 characters, times 64 bits", 214, false,
       RequestText("funUpdateStoragePlan", "weekday=12345678901234567890&endtime=5000000000&id=P"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMUpdatePlanStorageRequest>(m);
         EXPECT_STREQ("1234567890123", r.weekday);
         EXPECT_EQ(5000000000ull, r.endtime);
         EXPECT_STREQ("P", r.id);
       }},
      {"short request changes nothing: -1", 214, false, RequestText("funUpdateStoragePlan", "id=Q", 50), -1,
       [](KGMMessage& m) { EXPECT_STREQ("", As<KGMUpdatePlanStorageRequest>(m).id); }},
      {"answer needs useless", 144, true, ResponseText("funSystemAlarm", XmlLines("")), -1, nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

}  // namespace
