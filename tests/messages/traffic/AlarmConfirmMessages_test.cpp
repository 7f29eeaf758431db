// Alarm confirmations (form body that replaces what the body held) and
// password updates (UrlHelper body; passwords never logged).
#include <cstring>
#include <string>

#include "logging/LogInstance.h"
#include "messages/traffic/AlarmConfirmMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

const std::string kNewConfirm =
    "channel=0&deviceId=&type=0&status=0&alarmLevel=0&alarmTime=0&userId=0&confirmTime=0&"
    "alarmNewLevel=0&message=&alarmId=";

TEST(AlarmConfirmMessages, Goldens) {
  const Golden rows[] = {
      {"new confirmation: 11 pairs, the old body gone", 2196, true,
       [](KGMMessage* m) { std::strcpy(m->Http().body, "stale text"); }, "", kForm, kNewConfirm},
      {"status 200, a 4095-character message whole", 2196, true,
       [](KGMMessage* m) {
         auto& c = As<KGMCUAlarmUpdateConfirmRequest>(m);
         c.status = 200;
         c.alarmNewLevel = 4;
         std::memset(c.message, 'm', 4095);
         std::strcpy(c.alarmId, "A7");
       },
       "", kForm,
       "channel=0&deviceId=&type=0&status=200&alarmLevel=0&alarmTime=0&userId=0&confirmTime=0&"
       "alarmNewLevel=4&message=" + std::string(4095, 'm') + "&alarmId=A7"},
      {"new password update", 2195, true, nullptr, "", kForm, "userId=0&oldPwd=&newPwd="},
      {"confirmation answer", 2196, false, nullptr, kOkLine, nullptr, ""},
      {"password answer", 2195, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(AlarmConfirmMessages, Decodes) {
  const Decoded rows[] = {
      {"status keeps its low 8 bits: 300", 2196, true, "status=300&alarmId=x", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(44, As<KGMCUAlarmUpdateConfirmRequest>(m).status);
         EXPECT_STREQ("x", As<KGMCUAlarmUpdateConfirmRequest>(m).alarmId);
       }},
      {"status keeps its low 8 bits: 256", 2196, true, "status=256", kWhole,
       [](KGMMessage* m) { EXPECT_EQ(0, As<KGMCUAlarmUpdateConfirmRequest>(m).status); }},
      {"a message token beyond 4095 characters is cut", 2196, true,
       "message=" + std::string(5000, 'm'), kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(std::string(4087, 'm'), As<KGMCUAlarmUpdateConfirmRequest>(m).message);
       }},
      {"a missing key leaves the confirmation field", 2196, true, "type=2", kWhole,
       [](KGMMessage* m) { EXPECT_EQ(9u, As<KGMCUAlarmUpdateConfirmRequest>(m).userId); }, -1,
       [](KGMMessage* m) { As<KGMCUAlarmUpdateConfirmRequest>(m).userId = 9; }},
      {"password: cut to 49, absent userId 0", 2195, true,
       "oldPwd=" + std::string(60, 'o') + "&newPwd=n", kWhole,
       [](KGMMessage* m) {
         auto& p = As<KGMCUUserPwdUpdateRequest>(m);
         EXPECT_EQ(std::string(49, 'o'), p.oldPwd);
         EXPECT_STREQ("n", p.newPwd);
         EXPECT_EQ(0u, p.userId);
       },
       -1, [](KGMMessage* m) { As<KGMCUUserPwdUpdateRequest>(m).userId = 3; }},
      {"password: short body", 2195, true, "userId=1", -1, nullptr, 30},
      {"confirmation: short body", 2196, true, "status=1", -1, nullptr, 30},
      {"confirmation answer: short body is -2", 2196, false, "x", -2, nullptr, 10},
  };
  RunDecodes(rows, std::size(rows));
}

// Neither a refused password nor a received one reaches a log line.
TEST(AlarmConfirmMessages, PasswordsNeverReachTheLog) {
  // Before the handler, which writes to the standard error it was made with.
  testing::internal::CaptureStderr();
  GetLogInstance()->SetConsoleHandler(0);
  {
    Owned<KGMCUUserPwdUpdateRequest> refused(2195, true);
    std::strcpy(refused->oldPwd, "Old&Secret");
    std::strcpy(refused->newPwd, "New=Secret");
    EXPECT_EQ(-1, refused->Encode());
    Owned<KGMCUUserPwdUpdateRequest> sent(2195, true);
    std::strcpy(sent->oldPwd, "PlainOld");
    std::strcpy(sent->newPwd, "PlainNew");
    ASSERT_EQ(0, sent->Encode());
    std::string text = EncodedText(*sent.p);
    Owned<KGMCUUserPwdUpdateRequest> received(2195, true);
    EXPECT_LT(0, received->Decode(text.c_str(), static_cast<uint32_t>(text.size())));
    EXPECT_STREQ("PlainNew", received->newPwd);
    std::string shortText = text.substr(0, text.size() - 3);
    EXPECT_EQ(-1, received->Decode(shortText.c_str(), static_cast<uint32_t>(shortText.size())));
  }
  std::string logged = testing::internal::GetCapturedStderr();
  GetLogInstance()->SetConsoleHandler(8);
  EXPECT_NE(std::string::npos, logged.find("oldPwd"));  // the refusal was logged
  for (const char* secret : {"Secret", "PlainOld", "PlainNew"}) {
    EXPECT_EQ(std::string::npos, logged.find(secret)) << secret;
  }
}

}  // namespace
