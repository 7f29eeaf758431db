// Extended menu rights: the user-id request and the list of right texts.
#include "messages/traffic/MenuRightExMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "messages/MessageTestKit.h"
#include "messages/management/MenuRightMessages.h"

using namespace msgtest;

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

TEST(MenuRightExMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("request", 2207, true,
             [](KGMMessage& m) { std::strcpy(As<KGMCUGetMenuRightExRequest>(m).userId, "u1"); },
             "POST http://:0/getMenuRightEx HTTP/1.1", "application/octet-stream",
             "getMenuRightEx", "userId=u1"),
      Golden("the list \"1\", \"12\" in order", 2207, false,
             [](KGMMessage& m) { As<KGMCUGetMenuRightExResponse>(m).types = {"1", "12"}; },
             "HTTP/1.1 200 OK", "text/xml", "getMenuRightEx",
             std::string(kDeclaration) + "<body>\n\t<type>1</type>\n\t<type>12</type>\n</body>\n"),
      Golden("equal texts give one element each", 2207, false,
             [](KGMMessage& m) { As<KGMCUGetMenuRightExResponse>(m).types = {"a&b", "a&b"}; },
             "HTTP/1.1 200 OK", "text/xml", "getMenuRightEx",
             std::string(kDeclaration) +
                 "<body>\n\t<type>a&amp;b</type>\n\t<type>a&amp;b</type>\n</body>\n"),
      Golden("an empty list", 2207, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "getMenuRightEx", std::string(kDeclaration) + "<body />\n"),
      Golden(
          "a suppressed list sends the body as it stands", 2207, false,
          [](KGMMessage& m) {
            As<KGMCUGetMenuRightExResponse>(m).suppressList = "x";
            As<KGMCUGetMenuRightExResponse>(m).types = {"1"};
            std::strcpy(m.Http().body, "own");
          },
          "HTTP/1.1 200 OK", "", "getMenuRightEx", "own"),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

void HoldsOld(KGMMessage& m) { As<KGMCUGetMenuRightExResponse>(m).types = {"old"}; }

TEST(MenuRightExMessages, Decodes) {
  using List = std::vector<std::string>;
  const DecodeCase cases[] = {
      {"any root name; only its own type children; empty, CDATA and entity texts", 2207, false,
       ResponseText("getMenuRightEx",
                    "<?xml version=\"1.0\"?><!-- c --><rights><type>1</type><type/>"
                    "<type><![CDATA[a&b]]></type><type>c&amp;d</type><x><type>deep</type></x>"
                    "<Type>case</Type></rights>"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ((List{"1", "", "a&b", "c&d"}), As<KGMCUGetMenuRightExResponse>(m).types);
       },
       HoldsOld},
      {"a body that is not XML leaves the list empty", 2207, false,
       ResponseText("getMenuRightEx", "type=1"), kWhole,
       [](KGMMessage& m) { EXPECT_TRUE(As<KGMCUGetMenuRightExResponse>(m).types.empty()); },
       HoldsOld},
      {"short below 8192", 2207, false, ResponseText("getMenuRightEx", "<body/>", 40), -1,
       [](KGMMessage& m) { EXPECT_EQ((List{"old"}), As<KGMCUGetMenuRightExResponse>(m).types); },
       HoldsOld},
      {"request: user id cut to 127", 2207, true,
       RequestText("getMenuRightEx", "userId=" + std::string(200, 'u')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(127, 'u'), As<KGMCUGetMenuRightExRequest>(m).userId);
       }},
      {"request short", 2207, true, RequestText("getMenuRightEx", "userId=1", 20), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

TEST(MenuRightExMessages, AListThatDoesNotFitIsNotSent) {
  Owned<KGMCUGetMenuRightExResponse> a(NewResponseOf<KGMCUGetMenuRightExResponse>(2207));
  std::strcpy(a->body, "before");
  a->types.assign(600, std::string(8, 't'));  // about 12 000 characters
  EXPECT_EQ(-1, a->Encode());
  EXPECT_STREQ("before", a->body);
}

}  // namespace
