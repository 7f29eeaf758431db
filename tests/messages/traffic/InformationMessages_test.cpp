// Information query (form body) and notification (the sender's body).
#include <cstring>
#include <string>

#include "messages/traffic/InformationMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

TEST(InformationMessages, Goldens) {
  const Golden rows[] = {
      {"new query", 2135, true, nullptr, "", kForm, "id=0&type=0&subType=0&orgCode="},
      {"orgCode of 250 cut with its pair at 255", 2135, true,
       [](KGMMessage* m) { std::memset(As<KGMCUQueryInformationRequest>(m).orgCode, 'o', 250); },
       "", kForm, "id=0&type=0&subType=0&orgCode=" + std::string(247, 'o')},
      {"notification with a 40-character body", 2141, true,
       [](KGMMessage* m) { std::memset(m->Http().body, 'n', 40); }, "", kForm,
       std::string(40, 'n')},
      {"empty notification", 2141, true, nullptr, "", kForm, ""},
      {"query answer", 2135, false, nullptr, kOkLine, nullptr, ""},
      {"notification answer", 2141, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(InformationMessages, Decodes) {
  const Decoded rows[] = {
      {"query: orgCode cut to 255", 2135, true,
       "subType=4&orgCode=" + std::string(300, 'o') + "&id=x", kWhole,
       [](KGMMessage* m) {
         auto& q = As<KGMCUQueryInformationRequest>(m);
         EXPECT_EQ(std::string(255, 'o'), q.orgCode);
         EXPECT_EQ(4u, q.subType);
         EXPECT_EQ(0u, q.id);
       }},
      {"query: short body", 2135, true, "id=1", -1, nullptr, 30},
      {"query answer: short body", 2135, false, "x", -2, nullptr, 10},
      {"notification: short body", 2141, true, "x", -2, nullptr, 10},
      {"notification: fields untouched", 2141, true, "firstNumber=3", kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(0u, As<KGMCUNotifyInformationRequest>(m).firstNumber);
         EXPECT_EQ(nullptr, As<KGMCUNotifyInformationRequest>(m).bodyData);
       }},
  };
  RunDecodes(rows, std::size(rows));
}

TEST(InformationMessages, BuffersAreFreedWithTheMessage) {
  int32_t before = LiveMessageCount();
  {
    Owned<KGMCUQueryInformationResponse> answer(2135, false);
    ASSERT_TRUE(answer->SetBody("abc", 3));
    ASSERT_TRUE(answer->SetText("de", 2));
    Owned<KGMCUNotifyInformationRequest> notice(2141, true);
    Owned<KGMCUQueryInformationResponse> empty(2135, false);
  }
  EXPECT_EQ(before, LiveMessageCount());
}

}  // namespace
