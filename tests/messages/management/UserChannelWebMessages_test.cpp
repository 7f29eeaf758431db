// Web linked-device and user-channel posts: their URLs, content type and
// bodies, and what the answers keep.
#include "messages/management/UserChannelWebMessages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ManagementTestSupport.h"

using namespace mgmt_test;

namespace {

const char kFormType[] = "application/x-www-form-urlencoded;charset=UTF-8";

void FillDelete(KGMWeb_DeleteUserChnRequest& m) {
  m.domainId = 2;
  m.sessionId = 5;
  std::strcpy(m.userids, "u1,u2");
}

TEST(UserChannelWebMessages, Golden) {
  const GoldenCase cases[] = {
      {"add all linked devices, the sender's form", 2017, true,
       With<KGMWebAddAllLinkedDeviceRequest>([](auto& m) { std::strcpy(m.body, "a=1&b=2"); }),
       "POST http://h/admin/cascade_addAllLinkedDev.action HTTP/1.1", kFormType, "a=1&b=2"},
      {"add linked device", 2018, true, nullptr,
       "POST http://h/admin/cascade_addLinkedDev.action HTTP/1.1", kFormType, ""},
      {"modify linked device", 2019, true, nullptr,
       "POST http://h/admin/cascade_modifyLinkedDev.action HTTP/1.1", kFormType, ""},
      {"delete linked device: its fields never reach the wire", 2020, true,
       With<KGMWebDeleteLinkedDeviceRequest>([](auto& m) {
         m.first = 4;
         std::strcpy(m.text, "dev");
       }),
       "POST http://h/admin/cascade_deleteLinkedDev.action HTTP/1.1", kFormType, ""},
      {"add all user channels", 2061, true, nullptr,
       "POST http://h/admin/userchncascade_addAllUserChn.action HTTP/1.1", kFormType, ""},
      {"add user channel", 2062, true, nullptr,
       "POST http://h/admin/userchncascade_addUserChn.action HTTP/1.1", kFormType, ""},
      {"modify user channel", 2063, true, nullptr,
       "POST http://h/admin/userchncascade_modifyUserChn.action HTTP/1.1", kFormType, ""},
      {"delete user channels", 2064, true, With<KGMWeb_DeleteUserChnRequest>(FillDelete),
       "POST http://h/admin/userchncascade_deleteUserChn.action HTTP/1.1", kFormType,
       "domainId=2&sessionId=5&userids=u1,u2"},
      {"delete user channels: signed session, replaces the body", 2064, true,
       With<KGMWeb_DeleteUserChnRequest>([](auto& m) {
         std::strcpy(m.body, "old=1");
         m.sessionId = 4294967295u;
       }),
       "POST http://h/admin/userchncascade_deleteUserChn.action HTTP/1.1", kFormType,
       "domainId=0&sessionId=-1&userids="},
      {"linked-device answer", 2018, false, nullptr, "HTTP/1.1 200 OK", "-", ""},
      {"user-channel answer", 2064, false, nullptr, "HTTP/1.1 200 OK", "-", ""},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(UserChannelWebMessages, Decode) {
  const DecodeCase cases[] = {
      {"linked-device answer keeps its reply", 2020, false, ResponseText("webDeleteLinkedDev", "ok"),
       nullptr, kConsumed,
       With<KGMWebDeleteLinkedDeviceResponse>([](auto& m) { EXPECT_STREQ("ok", m.resultText); })},
      {"linked-device answer keeps 15 characters", 2017, false,
       ResponseText("webAddAllLinkedDev", "0123456789abcdefgh"),
       With<KGMWebAddAllLinkedDeviceResponse>([](auto& m) { std::strcpy(m.resultText, "old"); }),
       kConsumed, With<KGMWebAddAllLinkedDeviceResponse>([](auto& m) {
         EXPECT_STREQ("0123456789abcde", m.resultText);
       })},
      {"linked-device answer short: -1, reply kept", 2019, false,
       ResponseText("webModifyLinkedDev", "ok", 9),
       With<KGMWebModifyLinkedDeviceResponse>([](auto& m) { std::strcpy(m.resultText, "old"); }),
       -1,
       With<KGMWebModifyLinkedDeviceResponse>([](auto& m) { EXPECT_STREQ("old", m.resultText); })},
      {"user-channel answer", 2061, false, ResponseText("Web_AddAllUserChn", "anything"),
       nullptr, kConsumed, nullptr},
      {"user-channel answer short: -1", 2062, false, ResponseText("Web_AddUserChn", "a", 5),
       nullptr, -1, nullptr},
      {"post leaves its form text in the body", 2064, true,
       RequestText("Web_DeleteUserChn", "domainId=2&sessionId=5&userids=u1"), nullptr,
       kConsumed, With<KGMWeb_DeleteUserChnRequest>([](auto& m) {
         EXPECT_EQ(0, m.domainId);
         EXPECT_STREQ("domainId=2&sessionId=5&userids=u1", m.body);
       })},
      {"post short: -1", 2018, true, RequestText("webAddLinkedDev", "a=1", 9), nullptr, -1,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The user-channel delete replaces the body, so encoding it twice gives the
// same text.
TEST(UserChannelWebMessages, DeleteEncodesTheSameTwice) {
  Owned m(Prepared(2064, true, With<KGMWeb_DeleteUserChnRequest>(FillDelete)));
  ASSERT_EQ(0, m->Encode());
  Wire first = Split(*m.p);
  ASSERT_EQ(0, m->Encode());
  Wire second = Split(*m.p);
  EXPECT_EQ("36", first.contentLength);
  EXPECT_EQ(first.body, second.body);
  EXPECT_EQ(first.contentLength, second.contentLength);
}

// A user list holding "&" or "=" is refused at Encode.
TEST(UserChannelWebMessages, UserListWithSeparatorsIsRefused) {
  Owned m(Prepared(2064, true, With<KGMWeb_DeleteUserChnRequest>([](auto& r) {
                     std::strcpy(r.userids, "u1&domainId=9");
                   })));
  EXPECT_EQ(-1, m->Encode());
}

}  // namespace
