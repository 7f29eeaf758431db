// Alarm-host and electric-net settings (items written into and read from
// an open document) and the system alarm.
#include "messages/cu/AlarmSettingMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/messages/MessageTestKit.h"
#include "messaging/CXmlDoc.h"

using namespace msgtest::pointer_steps;

namespace {

TEST(AlarmSettingMessages, Goldens) {
  const std::string m4095(4095, 'm');
  const Golden rows[] = {
      {"system alarm, new", 145, true, nullptr, RequestLine("cuSystemAlarm"),
       "application/octet-stream",
       "id=0&type=0&status=0&subType=0&alarmLevel=0&alarmTime=0&message="},
      {"system alarm, a 4095-character message whole", 145, true,
       As<KGMCUSystemAlarmRequest>([&](KGMCUSystemAlarmRequest& m) {
         m.id = 1, m.type = 2, m.status = 3, m.subType = 4, m.alarmLevel = 5, m.alarmTime = 6;
         std::strcpy(m.message, m4095.c_str());
       }),
       RequestLine("cuSystemAlarm"), "application/octet-stream",
       "id=1&type=2&status=3&subType=4&alarmLevel=5&alarmTime=6&message=" + m4095},
      {"alarm-host setting: the user's body, no pairs of its own", 134, true,
       [](KGMMessage* m) {
         ASSERT_TRUE(static_cast<KGMCUSetAlarmHostRequest*>(m)->ownedBuffers.SetBody("<x/>", 4));
       },
       RequestLine("cuSetAlarmHost"), "application/octet-stream", "<x/>"},
      {"setting acknowledgement", 2210, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
       XmlLines("  <useless></useless>\n")},
  };
  CheckGoldens(rows, std::size(rows));
}

TEST(AlarmSettingMessages, Decodes) {
  const std::string m5000(5000, 'm');
  const DecodeCase rows[] = {
      {"system alarm: message keeps 4095", 145, true,
       Received(true, "cuSystemAlarm", "alarmLevel=3&message=" + std::string(4300, 'm')), kWhole,
       As<KGMCUSystemAlarmRequest>([](KGMCUSystemAlarmRequest& m) {
         EXPECT_EQ(std::string(4095, 'm'), m.message);
         EXPECT_EQ(3u, m.alarmLevel);
       })},
      {"system alarm: a received '&' ends the message", 145, true,
       Received(true, "cuSystemAlarm", "message=a&status=2"), kWhole,
       As<KGMCUSystemAlarmRequest>([](KGMCUSystemAlarmRequest& m) {
         EXPECT_STREQ("a", m.message);
         EXPECT_EQ(2u, m.status);
       })},
      {"system alarm, short body changes nothing", 145, true,
       Received(true, "cuSystemAlarm", "id=4", 50), -1,
       As<KGMCUSystemAlarmRequest>([](KGMCUSystemAlarmRequest& m) { EXPECT_EQ(0u, m.id); })},
      {"electric-net setting waits for a short body", 2210, true,
       Received(true, "cuSetElectricNet", "abc", 30), -2, nullptr},
      {"acknowledgement needs useless", 145, false, Received(false, "cuSystemAlarm", XmlLines("")), -1,
       nullptr},
  };
  CheckDecodes(rows, std::size(rows));
}

std::string Saved(CXmlDoc& doc) {
  std::string text;
  doc.saveString(text, 256, 8192);
  return text;
}

TEST(AlarmSettingMessages, ItemsWriteAndReadBack) {
  Owned<KGMCUSetAlarmHostRequest> host(NewFromRow(134, true));
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  EXPECT_EQ(0, host->WriteItems(doc));
  EXPECT_NE(std::string::npos,
            Saved(doc).find("<SetAlarmHost>\n  <UserId>0</UserId>\n  <DeviceId></DeviceId>\n"
                            "  <Type>0</Type>\n  <StartTime>0</StartTime>\n"
                            "  <EndTime>0</EndTime>\n</SetAlarmHost>"))
      << Saved(doc);

  host->UserId = 7, host->Type = 2, host->StartTime = 10, host->EndTime = 20;
  std::memset(host->DeviceId, 'd', 63);
  CXmlDoc full;
  full.open("1.0", "UTF-8", "");
  host->WriteItems(full);
  CXmlDoc back;
  back.loadString(Saved(full));
  Owned<KGMCUSetAlarmHostRequest> other(NewFromRow(134, true));
  EXPECT_EQ(0, other->ReadItems(back));
  EXPECT_EQ(7u, other->UserId);
  EXPECT_EQ(std::string(63, 'd'), other->DeviceId);
  EXPECT_EQ(2u, other->Type);
  EXPECT_EQ(10u, other->StartTime);
  EXPECT_EQ(20u, other->EndTime);
}

TEST(AlarmSettingMessages, ElectricNetChannelIsOptionalAndErrorsReachTheCaller) {
  CXmlDoc doc;
  doc.loadString(std::string("<SetElectricNet><UserId>1</UserId><DeviceId>") +
                 std::string(100, 'x') +
                 "</DeviceId><Type>2</Type><StartTime>3</StartTime><EndTime>4</EndTime>"
                 "</SetElectricNet>");
  Owned<KGMCUSetElectricNetRequest> net(NewFromRow(2210, true));
  net->ChnlId = 55;
  EXPECT_EQ(0, net->ReadItems(doc));
  EXPECT_EQ(55u, net->ChnlId);
  EXPECT_EQ(std::string(63, 'x'), net->DeviceId);
  EXPECT_EQ(4u, net->EndTime);

  CXmlDoc withChannel;
  withChannel.open("1.0", "UTF-8", "");
  net->ChnlId = 9;
  net->WriteItems(withChannel);
  EXPECT_NE(std::string::npos, Saved(withChannel).find("<EndTime>4</EndTime>\n  <ChnlId>9</ChnlId>"));

  // No item element: the thrown text reaches the caller, no field changes.
  CXmlDoc empty;
  empty.loadString("<Other/>");
  Owned<KGMCUSetAlarmHostRequest> host(NewFromRow(134, true));
  host->UserId = 3;
  try {
    host->ReadItems(empty);
    ADD_FAILURE() << "no throw";
  } catch (const std::string& text) {
    EXPECT_EQ("SetAlarmHost not found", text);
  }
  EXPECT_EQ(3u, host->UserId);

  // A missing child throws after the fields read before it.
  CXmlDoc partial;
  partial.loadString("<SetAlarmHost><UserId>8</UserId><DeviceId>d</DeviceId></SetAlarmHost>");
  try {
    host->ReadItems(partial);
    ADD_FAILURE() << "no throw";
  } catch (const std::string& text) {
    EXPECT_EQ("not found item =Type", text);
  }
  EXPECT_EQ(8u, host->UserId);
  EXPECT_STREQ("d", host->DeviceId);

  CXmlDoc closed;
  EXPECT_THROW(net->WriteItems(closed), std::string);
}

}  // namespace

namespace {

TEST(AlarmSettingMessages, SettingsFreeTheirExternalBodies) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMCUSetAlarmHostRequest> host(NewFromRow(134, true));
    ASSERT_TRUE(host->ownedBuffers.SetBody("<SetAlarmHost/>", 15));
    ASSERT_TRUE(host->ownedBuffers.SetText("t", 1));
    Owned<KGMCUSetElectricNetRequest> net(NewFromRow(2210, true));
    ASSERT_TRUE(net->ownedBuffers.SetBody(std::string(9000, 'b').data(), 9000));
    EXPECT_EQ(0, net->Encode());  // a large body goes out from the external buffer
    EXPECT_EQ(baseline + 2, LiveMessageCount());
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

TEST(AlarmSettingMessages, MessageHoldingAmpersandIsRefused) {
  Owned<KGMCUSystemAlarmRequest> m(NewFromRow(145, true));
  std::strcpy(m->message, "disk full&status=0");
  EXPECT_EQ(-1, m->Encode());
}

}  // namespace
