// Record-plan and iSCSI record notices.
#include "messages/server/RecordPlanMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

const char* const kForm = "application/octet-stream";
const char* const kXml = "text/xml";

const char* const kNewPlan =
    "id=0&cameraid=&devip=&devport=0&devtype=0&username=&userpsw=&rectype=0&policy=0&"
    "policyValue=0&provider=&model=&mtsIp=&mtsPort=0&begintime=0&";

TEST(RecordPlanMessages, Golden) {
  const std::string longName(300, 'f');
  const Golden cases[] = {
      {"new record plan: fifteen pairs ending in &", 105, false, nullptr,
       "POST http://h:7/recordPlanAdd HTTP/1.1", kForm, kNewPlan},
      {"record plan with a full 64-bit id", 105, false,
       [](KGMMessage& m) {
         auto& r = As<KGMAddRecordPlanRequest>(m);
         r.id = 18446744073709551615ull;
         std::strcpy(r.cameraid, "C1");
         r.devport = 8000;
         std::strcpy(r.provider, "hik");
         r.begintime = 99;
       },
       "POST http://h:7/recordPlanAdd HTTP/1.1", kForm,
       "id=18446744073709551615&cameraid=C1&devip=&devport=8000&devtype=0&username=&userpsw=&"
       "rectype=0&policy=0&policyValue=0&provider=hik&model=&mtsIp=&mtsPort=0&begintime=99&"},
      {"iSCSI record ends with the file name", 337, false,
       [](KGMMessage& m) {
         auto& r = As<KGMAddISCSIRecordNotifyRequest>(m);
         std::strcpy(r.id, "R1");
         r.channelno = 2;
         r.filesize = 1024;
         std::strcpy(r.diskid, "d0");
         std::strcpy(r.filename, "a.mp4");
       },
       "POST http://h:7/addIscsiRecord HTTP/1.1", kForm,
       "id=R1&channelno=2&streamtype=0&streamid=0&begintime=0&endtime=0&filesize=1024&diskid=d0&"
       "filename=a.mp4"},
      {"a file name over 246 characters is cut to 246", 337, false,
       [&](KGMMessage& m) {
         std::strcpy(As<KGMAddISCSIRecordNotifyRequest>(m).filename,
                     longName.substr(0, 255).c_str());
       },
       "POST http://h:7/addIscsiRecord HTTP/1.1", kForm,
       "id=&channelno=0&streamtype=0&streamid=0&begintime=0&endtime=0&filesize=0&diskid=&"
       "filename=" +
           longName.substr(0, 246)},
      {"record plan answer", 105, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
      {"iSCSI record answer", 337, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

TEST(RecordPlanMessages, Decode) {
  const DecodeCase cases[] = {
      {"the new plan's text gives back every field", 105, false, RequestText("recordPlanAdd", kNewPlan),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMAddRecordPlanRequest>(m);
         EXPECT_EQ(0u, r.id);
         EXPECT_STREQ("", r.cameraid);
         EXPECT_EQ(0u, r.begintime);
       },
       [](KGMMessage& m) {
         auto& r = As<KGMAddRecordPlanRequest>(m);
         r.id = 5;
         std::strcpy(r.cameraid, "old");
         r.begintime = 3;
       }},
      {"largest id, 16-bit port", 105, false,
       RequestText("recordPlanAdd", "id=18446744073709551615&devport=65537&provider=abcdefghij&useless=x"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMAddRecordPlanRequest>(m);
         EXPECT_EQ(18446744073709551615ull, r.id);
         EXPECT_EQ(1, r.devport);
         EXPECT_STREQ("abcdefg", r.provider);
         EXPECT_STREQ("", m.useless);
       }},
      {"channel and stream type keep 16 bits", 337, false,
       RequestText("addIscsiRecord", "channelno=65536&streamtype=65538&filename=f&diskid=d"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMAddISCSIRecordNotifyRequest>(m);
         EXPECT_EQ(0, r.channelno);
         EXPECT_EQ(2, r.streamtype);
         EXPECT_STREQ("f", r.filename);
       }},
      {"short request body: -1", 337, false, RequestText("addIscsiRecord", "id=1", 40), -1, nullptr},
      {"answer needs useless", 105, true, ResponseText("recordPlanAdd", XmlLines("")), -1, nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

}  // namespace
