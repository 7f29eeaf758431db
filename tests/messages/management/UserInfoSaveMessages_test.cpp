// User info and the interrogation saves.
#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"
#include "messages/management/UserInfoSaveMessages.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(UserInfoSaveMessages, Goldens) {
  const std::string name255(255, 'n');
  const GoldenCase cases[] = {
      Golden("user info request", 2091, true,
             [](KGMMessage& m) {
               std::strcpy(As<KGMCUGetUserInfoRequest>(m).username, "bob");
               std::strcpy(As<KGMCUGetUserInfoRequest>(m).userId, "u7x");
             },
             "POST http://:0/CU_GetUserInfo HTTP/1.1", kOctet, "CU_GetUserInfo",
             "username=bob&userId=u7x"),
      Golden("a 255-character name is cut and keeps its &", 2091, true,
             [&](KGMMessage& m) {
               std::strcpy(As<KGMCUGetUserInfoRequest>(m).username, name255.c_str());
             },
             "POST http://:0/CU_GetUserInfo HTTP/1.1", kOctet, "CU_GetUserInfo",
             "username=" + std::string(181, 'n') + "&userId="),
      Golden("user info answer", 2091, false,
             [](KGMMessage& m) {
               std::strcpy(As<KGMCUGetUserInfoResponse>(m).loginname, "bob");
               std::strcpy(As<KGMCUGetUserInfoResponse>(m).loginpwd, "pw");
             },
             "HTTP/1.1 200 OK", "text/xml", "CU_GetUserInfo",
             XmlBody({{"loginname", "bob"}, {"loginpwd", "pw"}})),
      Golden("an empty interrogation save", 2092, true, nullptr, "POST  HTTP/1.1", "",
             "CU_AllInterrogationInfo", ""),
      Golden("partial save answer", 2093, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "CU_PartInterrogationInfo", XmlBody({{"useless", ""}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(UserInfoSaveMessages, Decodes) {
  const DecodeCase cases[] = {
      {"a userId of digits and letters stays a text", 2091, true,
       RequestText("CU_GetUserInfo", "userId=12ab&username=" + std::string(300, 'n')), kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("12ab", As<KGMCUGetUserInfoRequest>(m).userId);
         EXPECT_EQ(255u, std::strlen(As<KGMCUGetUserInfoRequest>(m).username));
       }},
      {"an empty loginpwd keeps the field", 2091, false,
       ResponseText("CU_GetUserInfo", XmlBody({{"loginname", "bob"}, {"loginpwd", ""}})), kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("bob", As<KGMCUGetUserInfoResponse>(m).loginname);
         EXPECT_STREQ("old", As<KGMCUGetUserInfoResponse>(m).loginpwd);
       },
       [](KGMMessage& m) { std::strcpy(As<KGMCUGetUserInfoResponse>(m).loginpwd, "old"); }},
      {"loginname outside body", 2091, false,
       ResponseText("CU_GetUserInfo",
                    "<?xml version=\"1.0\" ?>\n<loginname>a</loginname>\n<body>\n"
                    "  <loginpwd>p</loginpwd>\n</body>\n"),
       -1, nullptr},
      {"save answer without useless", 2092, false,
       ResponseText("CU_AllInterrogationInfo", XmlBody({})), -1, nullptr},
      {"save request still arriving", 2093, true,
       RequestText("CU_PartInterrogationInfo", "ab", 10), -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
