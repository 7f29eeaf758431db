// Alarm transfers and tyre alarms.
#include "messages/traffic/TransferTyreAlarmMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

TEST(TransferTyreAlarmMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("transfer answer with an empty id", 2221, false, nullptr, "HTTP/1.1 200 OK",
             "text/xml", "cuTransferAlarm", XmlBody({{"AlarmID", ""}})),
      Golden("transfer answer", 2221, false,
             [](KGMMessage& m) { std::strcpy(As<KGMTransferAlarmResponse>(m).AlarmID, "A-17"); },
             "HTTP/1.1 200 OK", "text/xml", "cuTransferAlarm", XmlBody({{"AlarmID", "A-17"}})),
      Golden(
          "transfer: the body placed, no URL built", 2221, true,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "alarm"); }, "POST  HTTP/1.1", "",
          "cuTransferAlarm", "alarm"),
      Golden("tyre answer", 2250, false, nullptr, "HTTP/1.1 200 OK", "", "TyreAlarm", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(TransferTyreAlarmMessages, Decodes) {
  const std::string id100(100, 'i');
  const std::string body500 = XmlBody({{"AlarmID", "x"}}) + std::string(500, ' ');
  const DecodeCase cases[] = {
      {"transfer answer: id cut to 63", 2221, false,
       ResponseText("cuTransferAlarm", XmlBody({{"AlarmID", id100}})), kWhole,
       [&](KGMMessage& m) { EXPECT_EQ(id100.substr(0, 63), As<KGMTransferAlarmResponse>(m).AlarmID); }},
      {"500 announced, 200 arrived: wait", 2221, false,
       ResponseText("cuTransferAlarm", body500.substr(0, 200), 500), -2, nullptr},
      {"no AlarmID", 2221, false, ResponseText("cuTransferAlarm", XmlBody({{"id", "1"}})), -1,
       nullptr},
      {"not XML", 2221, false, ResponseText("cuTransferAlarm", "<body><AlarmID>"), -1, nullptr},
      {"transfer request short: wait", 2221, true, RequestText("cuTransferAlarm", "a", 9), -2,
       nullptr},
      {"tyre request whole", 2250, true, RequestText("TyreAlarm", "t"), kWhole, nullptr},
      {"tyre answer short: wait", 2250, false, ResponseText("TyreAlarm", "", 4), -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

TEST(TransferTyreAlarmMessages, ConstructorAndReleases) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMTransferAlarmRequest> direct(new KGMTransferAlarmRequest);
    EXPECT_EQ(2221u, direct->operation);
    EXPECT_EQ(METHOD_POST, direct->method);
    Owned<KGMTransferAlarmRequest> filled(NewRequestOf<KGMTransferAlarmRequest>(2221));
    filled->firstData.reset(new uint8_t[8]);
    filled->firstLength = 8;
    filled->pictureUrls = {"u1", "u2"};
    Owned<KGMTyreAlarmRequest> tyre(NewRequestOf<KGMTyreAlarmRequest>(2250));
    Owned<KGMTyreAlarmRequest> tyreFilled(NewRequestOf<KGMTyreAlarmRequest>(2250));
    ASSERT_TRUE(tyreFilled->ownedBuffers.SetBody("abc", 3));
    ASSERT_TRUE(tyreFilled->ownedBuffers.SetText("d", 1));
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
