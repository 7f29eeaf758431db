// Phone subscriptions, function rights and leader ids.
#include "messages/traffic/ClientUserMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "logging/LogInstance.h"
#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(ClientUserMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("phone subscription with its start values (79 bytes)", 2216, true, nullptr,
             "POST http://:0/cuPhoneSubscribe HTTP/1.1", kOctet, "cuPhoneSubscribe",
             "userId=0&phoneId=&appId=0&push_type=&is_subscribe=0&language=&timefmt=&dbOper=0"),
      Golden("function right request", 2219, true, nullptr,
             "POST http://:0/cuGetFunRight HTTP/1.1", kOctet, "cuGetFunRight",
             "userName=&password=&right=0"),
      Golden("function right answer: no URL", 2219, false, nullptr, "HTTP/1.1 200 OK", kOctet,
             "cuGetFunRight", "right=0&enable=0"),
      Golden("leader ids request", 2220, true, nullptr, "POST http://:0/cuGetLeadIds HTTP/1.1",
             kOctet, "cuGetLeadIds", "userId=0"),
      Golden(
          "leader ids document: one element per entry, tab-indented", 2220, false,
          [](KGMMessage& m) {
            auto& a = As<KGMCUGetLeaderIdsResponse>(m);
            a.isLeader = 1;
            a.leader = {"7", "9"};
          },
          "HTTP/1.1 200 OK", "text/xml", "cuGetLeadIds",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<isLeader>1</isLeader>\n"
          "\t<leader>7</leader>\n\t<leader>9</leader>\n</body>\n"),
      Golden("phone answer", 2216, false, nullptr, "HTTP/1.1 200 OK", "", "cuPhoneSubscribe", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

void HoldsTwoLeaders(KGMMessage& m) { As<KGMCUGetLeaderIdsResponse>(m).leader = {"a", "b"}; }

TEST(ClientUserMessages, Decodes) {
  const std::string phone300(300, 'p');
  const DecodeCase cases[] = {
      {"phone subscription: texts cut, numbers read", 2216, true,
       RequestText("cuPhoneSubscribe",
                   "userId=4294967295&phoneId=" + phone300 + "&is_subscribe=1&language=en"),
       kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMCUPhoneSubscribeRequest>(m);
         EXPECT_EQ(4294967295u, r.userId);
         EXPECT_EQ(phone300.substr(0, 255), r.phoneId);
         EXPECT_EQ(1, r.is_subscribe);
         EXPECT_STREQ("en", r.language);
       }},
      {"function right answer short below 8192: -2", 2219, false,
       ResponseText("cuGetFunRight", "right=1", 20), -2, nullptr},
      {"function right request short: -1", 2219, true,
       RequestText("cuGetFunRight", "right=1", 20), -1, nullptr},
      {"function right answer", 2219, false, ResponseText("cuGetFunRight", "enable=1&right=6"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(6, As<KGMCUGetFunRightResponse>(m).right);
         EXPECT_EQ(1, As<KGMCUGetFunRightResponse>(m).enable);
       }},
      {"leader ids: any root name; -3 kept", 2220, false,
       ResponseText("cuGetLeadIds",
                    "<answer><isLeader>-3</isLeader><leader>4</leader><x><leader>9</leader></x>"
                    "<leader></leader></answer>"),
       kWhole,
       [](KGMMessage& m) {
         auto& a = As<KGMCUGetLeaderIdsResponse>(m);
         EXPECT_EQ(-3, a.isLeader);
         EXPECT_EQ((std::vector<std::string>{"4", ""}), a.leader);
       },
       HoldsTwoLeaders},
      {"leader ids: no leader element empties the list", 2220, false,
       ResponseText("cuGetLeadIds", "<body><isLeader>0</isLeader></body>"), kWhole,
       [](KGMMessage& m) { EXPECT_TRUE(As<KGMCUGetLeaderIdsResponse>(m).leader.empty()); },
       HoldsTwoLeaders},
      {"leader ids: a body that is not XML gives 0 and no leaders", 2220, false,
       ResponseText("cuGetLeadIds", "isLeader=1"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(0, As<KGMCUGetLeaderIdsResponse>(m).isLeader);
         EXPECT_TRUE(As<KGMCUGetLeaderIdsResponse>(m).leader.empty());
       },
       [](KGMMessage& m) {
         HoldsTwoLeaders(m);
         As<KGMCUGetLeaderIdsResponse>(m).isLeader = 5;
       }},
      {"leader ids short", 2220, false, ResponseText("cuGetLeadIds", "<body/>", 40), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// "isLeader" past the 32-bit range saturates, the same on every build.
TEST(ClientUserMessages, LeaderFlagSaturates) {
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"2147483647", 2147483647},  {"2147483648", 2147483647},
      {"4294967296", 2147483647},  {"99999999999", 2147483647},
      {"-2147483649", -2147483647 - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Owned<KGMCUGetLeaderIdsResponse> a(NewResponseOf<KGMCUGetLeaderIdsResponse>(2220));
    const std::string text = ResponseText(
        "cuGetLeadIds", std::string("<body><isLeader>") + c.text + "</isLeader></body>");
    ASSERT_LT(0, a->Decode(text.c_str(), static_cast<uint32_t>(text.size())));
    EXPECT_EQ(c.expected, a->isLeader);
  }
}

// A list whose document would pass the body is not sent cut: a cut
// document would not parse on the other side.
TEST(ClientUserMessages, ALeaderListThatDoesNotFitIsNotSent) {
  Owned<KGMCUGetLeaderIdsResponse> a(NewResponseOf<KGMCUGetLeaderIdsResponse>(2220));
  std::strcpy(a->body, "before");
  a->leader.assign(400, std::string(10, 'L'));  // about 10 000 characters
  EXPECT_EQ(-1, a->Encode());
  EXPECT_STREQ("before", a->body);
  a->leader.resize(100);
  ASSERT_EQ(0, a->Encode());
  EXPECT_GT(a->contentLength, 2000);
}

TEST(ClientUserMessages, PasswordsNeverReachTheLog) {
  // Before the handler, which writes to the standard error it was made with.
  testing::internal::CaptureStderr();
  GetLogInstance()->SetConsoleHandler(0);
  {
    Owned<KGMCUGetFunRightRequest> refused(NewRequestOf<KGMCUGetFunRightRequest>(2219));
    std::strcpy(refused->password, "Pass&Secret");
    EXPECT_EQ(-1, refused->Encode());
    Owned<KGMCUGetFunRightRequest> sent(NewRequestOf<KGMCUGetFunRightRequest>(2219));
    std::strcpy(sent->userName, "u1");
    std::strcpy(sent->password, "PlainSecret");
    ASSERT_EQ(0, sent->Encode());
    const std::string text(sent->head, static_cast<size_t>(sent->encodedLength));
    Owned<KGMCUGetFunRightRequest> received(NewRequestOf<KGMCUGetFunRightRequest>(2219));
    EXPECT_LT(0, DecodeText(*received, text));
    EXPECT_STREQ("PlainSecret", received->password);
    EXPECT_EQ(-1, DecodeText(*received, text.substr(0, text.size() - 3)));
  }
  const std::string logged = testing::internal::GetCapturedStderr();
  GetLogInstance()->SetConsoleHandler(8);
  EXPECT_NE(std::string::npos, logged.find("password"));  // the refusal was logged
  EXPECT_EQ(std::string::npos, logged.find("Secret"));
}

}  // namespace
