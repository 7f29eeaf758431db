// Domain, server-list, user-group, group and file queries: texts byte for
// byte, the user-group list both ways, and the containers' ownership.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/cu/ListQueryMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;
using namespace msgtest::whole_is_one;

KGMCUGetUsergroupResponse& Groups(KGMMessage& m) { return static_cast<KGMCUGetUsergroupResponse&>(m); }

std::string GroupIds(int n) {
  std::string xml = "<body><groups>";
  for (int i = 1; i <= n; ++i) xml += "<groupid>" + std::to_string(i) + "</groupid>";
  return xml + "</groups></body>";
}

TEST(ListQueryMessages, GoldenCase) {
  const std::string twoGroups = std::string(kXmlDecl) +
                                "<body>\n  <groups>\n    <groupid>3</groupid>\n"
                                "    <groupid>9</groupid>\n  </groups>\n</body>\n";
  const std::string noGroups = std::string(kXmlDecl) + "<body>\n  <groups />\n</body>\n";
  const GoldenCase rows[] = {
      FormGolden("file request: compresstype before the texts", 44,
                 [](KGMMessage& m) {
                   auto& r = static_cast<KGMCUGetFileRequest&>(m);
                   r.id = 1;
                   r.type = 2;
                   std::strcpy(r.filename, "a.xml");
                   std::strcpy(r._orgCode, "001");
                 },
                 "cuGetFile", "id=1&type=2&compresstype=0&filename=a.xml&_orgCode=001"),
      FormGolden("user-group request", 48,
                 [](KGMMessage& m) { static_cast<KGMCUGetUsergroupRequest&>(m).id = 5; },
                 "cuGetUserGroups", "id=5"),
      XmlGolden("user-group answer with two ids", 48,
                [](KGMMessage& m) {
                  Groups(m).count = 2;
                  Groups(m).groupid[0] = 3;
                  Groups(m).groupid[1] = 9;
                },
                "cuGetUserGroups", twoGroups),
      XmlGolden("user-group answer without ids keeps an empty groups", 48, nullptr, "cuGetUserGroups",
                noGroups),
      XmlGolden("user-group answer with a count beyond 32 writes 32", 48,
                [](KGMMessage& m) { Groups(m).count = 1000; }, "cuGetUserGroups",
                [] {
                  std::string xml = std::string(kXmlDecl) + "<body>\n  <groups>\n";
                  for (int i = 0; i < 32; ++i) xml += "    <groupid>0</groupid>\n";
                  return xml + "  </groups>\n</body>\n";
                }()),
      FormGolden("server-list request", 156,
                 [](KGMMessage& m) { static_cast<KGMCUGetServerListRequest&>(m).type = 3; },
                 "cuGetServerList", "type=3"),
      FormGolden("group request: subType -1", 173,
                 [](KGMMessage& m) {
                   auto& r = static_cast<KGMCUGetGroupRequest&>(m);
                   r.id = 8;
                   r.subType = -1;
                   std::strcpy(r.code, "c1");
                 },
                 "cuGetGroup", "id=8&type=0&subType=-1&code=c1&reserved=0"),
      GoldenCase{"domain request: the URL alone", 323, true, nullptr,
             "POST http://:0/cuGetDomainADSInfos HTTP/1.1",
             {"Content-Length: 0", "Content-Type: application/octet-stream",
              Asynch("cuGetDomainADSInfos")},
             ""},
      FormGolden("domain-address request: id before type", 324,
                 [](KGMMessage& m) {
                   auto& r = static_cast<KGMCUGetDomainADSByIdRequest&>(m);
                   r.type = 2;
                   r.id = 4;
                 },
                 "cuGetDomainADSAddress", "id=4&type=2"),
      BareGolden("file answer", 44, false, "cuGetFile"),
      BareGolden("server-list answer", 156, false, "cuGetServerList"),
      BareGolden("group answer", 173, false, "cuGetGroup"),
      BareGolden("domain answer", 323, false, "cuGetDomainADSInfos"),
      BareGolden("domain-address answer", 324, false, "cuGetDomainADSAddress"),
  };
  for (const GoldenCase& g : rows) RunGolden(g);
}

TEST(ListQueryMessages, Decode) {
  const std::string t300(300, 't');
  const DecodeRow rows[] = {
      {"file request: texts cut to 255", 44, true,
       RequestText("cuGetFile", "_orgCode=" + t300 + "&compresstype=4&id=2"), 1,
       [t300](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetFileRequest&>(m);
         EXPECT_EQ(t300.substr(0, 255), r._orgCode);
         EXPECT_EQ(4u, r.compresstype);
         EXPECT_EQ(2u, r.id);
       }},
      {"user-group request", 48, true, RequestText("cuGetUserGroups", "x=5&id=7"), 1,
       [](KGMMessage& m) { EXPECT_EQ(7u, static_cast<KGMCUGetUsergroupRequest&>(m).id); }},
      {"40 groupid elements keep the first 32", 48, false, ResponseText("cuGetUserGroups", GroupIds(40)), 1,
       [](KGMMessage& m) {
         EXPECT_EQ(32u, Groups(m).count);
         EXPECT_EQ(32u, Groups(m).groupid[31]);
       }},
      {"other children between the ids are passed over", 48, false,
       ResponseText("cuGetUserGroups",
                    "<body><groups><groupid>4</groupid><x>1</x><groupid/><groupid>6</groupid></groups></body>"),
       1,
       [](KGMMessage& m) {
         ASSERT_EQ(3u, Groups(m).count);
         EXPECT_EQ(4u, Groups(m).groupid[0]);
         EXPECT_EQ(0u, Groups(m).groupid[1]);
         EXPECT_EQ(6u, Groups(m).groupid[2]);
       }},
      {"empty groups", 48, false, ResponseText("cuGetUserGroups", "<body><groups/></body>"), 1,
       [](KGMMessage& m) { EXPECT_EQ(0u, Groups(m).count); }},
      {"body without groups", 48, false, ResponseText("cuGetUserGroups", "<body><x/></body>"), 1,
       [](KGMMessage& m) { EXPECT_EQ(0u, Groups(m).count); }},
      {"no body element", 48, false, ResponseText("cuGetUserGroups", "<reply><groups/></reply>"), -1,
       [](KGMMessage& m) { EXPECT_EQ(0u, Groups(m).count); }},
      {"user-group answer that is no XML", 48, false, ResponseText("cuGetUserGroups", "<body><groups>"), -1,
       nullptr},
      {"user-group answer with a short body", 48, false, ResponseText("cuGetUserGroups", "<body>", 300), -2,
       nullptr},
      {"server-list request", 156, true, RequestText("cuGetServerList", "type=11"), 1,
       [](KGMMessage& m) { EXPECT_EQ(11u, static_cast<KGMCUGetServerListRequest&>(m).type); }},
      {"group request: subType -1 keeps its bits", 173, true,
       RequestText("cuGetGroup", "subType=-1&code=k&reserved=9"), 1,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetGroupRequest&>(m);
         EXPECT_EQ(-1, r.subType);
         EXPECT_STREQ("k", r.code);
         EXPECT_EQ(9u, r.reserved);
       }},
      {"domain request with a short body", 323, true, RequestText("cuGetDomainADSInfos", "", 5), -1,
       nullptr},
      {"domain-address request", 324, true, RequestText("cuGetDomainADSAddress", "type=6&id=2"), 1,
       [](KGMMessage& m) {
         EXPECT_EQ(6u, static_cast<KGMCUGetDomainADSByIdRequest&>(m).type);
         EXPECT_EQ(2u, static_cast<KGMCUGetDomainADSByIdRequest&>(m).id);
       }},
      {"file answer with a short body", 44, false, ResponseText("cuGetFile", "ab", 100), -2, nullptr},
      {"server-list answer with any body", 156, false, ResponseText("cuGetServerList", "<x/>"), 1,
       [](KGMMessage& m) {
         EXPECT_TRUE(static_cast<KGMCUGetServerListResponse&>(m).servers.empty());
       }},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

}  // namespace

namespace {

TEST(ListQueryMessages, AUserGroupAnswerStillArrivingKeepsItsList) {
  Owned<KGMCUGetUsergroupResponse> m(NewResponseOf(48));
  std::string whole = ResponseText("cuGetUserGroups", GroupIds(2));
  ASSERT_LT(0, m->Decode(whole.c_str(), static_cast<uint32_t>(whole.size())));
  std::string part = ResponseText("cuGetUserGroups", "<body>", 300);
  EXPECT_EQ(-2, m->Decode(part.c_str(), static_cast<uint32_t>(part.size())));
  EXPECT_EQ(2u, m->count);
  std::string broken = ResponseText("cuGetUserGroups", "<body><groups>");
  EXPECT_EQ(-1, m->Decode(broken.c_str(), static_cast<uint32_t>(broken.size())));
  EXPECT_EQ(0u, m->count);
}

}  // namespace
