// Server management and the field-less management messages: their wire
// texts and what their decoders take.
#include "messages/management/ServerManagementMessages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ManagementTestSupport.h"
#include "messages/management/FieldlessManagementMessages.h"

using namespace mgmt_test;

namespace {

const char kUselessBody[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <useless></useless>\n</body>\n";

TEST(ServerManagementMessages, Golden) {
  const GoldenCase cases[] = {
      {"reset device", 2021, true,
       With<KGMCUResetDeviceRequest>([](auto& m) {
         std::strcpy(m.id, "dev01");
         m.channelno = 3;
         m.command = 1;
       }),
       "POST http://h:8080/cuResetDevice HTTP/1.1", "application/octet-stream",
       "id=dev01&channelno=3&command=1"},
      {"server description", 2024, true,
       With<KGMGetServerDescRequest>([](auto& m) {
         m.serverCode = 7;
         m.serverType = 2;
         m.domainID = "D1";
       }),
       "POST http://h:8080/GetServerDesc HTTP/1.1", "application/octet-stream",
       "serverCode=7&serverType=2&domainID=D1"},
      {"restart: signed pairs, empty domain last", 2027, true,
       With<KGMRestartServerRequest>([](auto& m) {
         m.serverCode = 4294967295u;
         m.serverType = 2147483648u;
       }),
       "POST http://h:8080/RestartServer HTTP/1.1", "application/octet-stream",
       "serverCode=-1&serverType=-2147483648&domainID="},
      {"servers status", 2025, true,
       With<KGMGetServersStatusRequest>([](auto& m) {
         m.level = 1;
         m.domainID = "D1";
       }),
       "POST http://h:8080/GetServersStatus HTTP/1.1", "application/octet-stream",
       "level=1&domainID=D1"},
      {"redirect list", 2028, true, With<KGMFunGetServerListRequest>([](auto& m) { m.type = 3; }),
       "POST http://h:8080/GetRedirectServerList HTTP/1.1", "application/octet-stream", "type=3"},
      {"reset answer", 2021, false, nullptr, "HTTP/1.1 200 OK", "text/xml", kUselessBody},
      {"bare answer", 2024, false, nullptr, "HTTP/1.1 200 OK", "-", ""},
      {"field-less request carries the sender's body", 2026, true,
       With<KGMReportServerStatusRequest>([](auto& m) { std::strcpy(m.body, "s=1"); }),
       "POST http://h:8080/ReportServerStatus HTTP/1.1", "application/octet-stream", "s=1"},
      {"field-less request, nothing placed", 2022, true, nullptr,
       "POST http://h:8080/cuGetDevTreeEx HTTP/1.1", "application/octet-stream", ""},
      {"field-less answer", 2056, false,
       With<KGMCU_GetMenuToolResponse>([](auto& m) { std::strcpy(m.body, "<a/>"); }),
       "HTTP/1.1 200 OK", "-", "<a/>"},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(ServerManagementMessages, Decode) {
  const std::string longId = Repeat('i', 70);
  const DecodeCase cases[] = {
      {"server code: -1 reads back whole, domain whole", 2024, true,
       RequestText("GetServerDesc", "serverCode=-1&serverType=2&domainID=" + Repeat('d', 300)),
       nullptr, kConsumed, With<KGMGetServerDescRequest>([](auto& m) {
         EXPECT_EQ(4294967295u, m.serverCode);
         EXPECT_EQ(2u, m.serverType);
         EXPECT_EQ(Repeat('d', 300), m.domainID.CStr());
       })},
      {"UrlHelper body: a missing key reads 0 and empty", 2027, true,
       RequestText("RestartServer", "serverType=5"), With<KGMRestartServerRequest>([](auto& m) {
         m.serverCode = 9;
         m.domainID = "x";
       }),
       kConsumed, With<KGMRestartServerRequest>([](auto& m) {
         EXPECT_EQ(0u, m.serverCode);
         EXPECT_EQ(5u, m.serverType);
         EXPECT_STREQ("", m.domainID.CStr());
       })},
      {"inline body: a missing key leaves the field", 2021, true,
       RequestText("cuResetDevice", "channelno=4"), With<KGMCUResetDeviceRequest>([](auto& m) {
         std::strcpy(m.id, "keep");
         m.command = 9;
       }),
       kConsumed, With<KGMCUResetDeviceRequest>([](auto& m) {
         EXPECT_STREQ("keep", m.id);
         EXPECT_EQ(4u, m.channelno);
         EXPECT_EQ(9u, m.command);
       })},
      {"UrlHelper body short of its length: -2", 2024, true,
       RequestText("GetServerDesc", Repeat('a', 40), 100), nullptr, -2, nullptr},
      {"status body short of its length: -2", 2025, true,
       RequestText("GetServersStatus", "level=1", 100), nullptr, -2, nullptr},
      {"inline body short of its length: -1", 2021, true,
       RequestText("cuResetDevice", Repeat('a', 40), 100), nullptr, -1, nullptr},
      {"id cut to 63", 2021, true, RequestText("cuResetDevice", "id=" + longId), nullptr,
       kConsumed,
       With<KGMCUResetDeviceRequest>([](auto& m) { EXPECT_EQ(Repeat('i', 63), m.id); })},
      {"id of 63 whole", 2021, true, RequestText("cuResetDevice", "id=" + Repeat('j', 63)),
       nullptr, kConsumed,
       With<KGMCUResetDeviceRequest>([](auto& m) { EXPECT_EQ(Repeat('j', 63), m.id); })},
      {"key case differs, leading & ends the walk", 2021, true,
       RequestText("cuResetDevice", "ChannelNo=4&command=2&&channelno=5"), nullptr, kConsumed,
       With<KGMCUResetDeviceRequest>([](auto& m) {
         EXPECT_EQ(0u, m.channelno);
         EXPECT_EQ(2u, m.command);
       })},
      {"status: level and domain", 2025, true,
       RequestText("GetServersStatus", "domainID=D9&level=4294967295"), nullptr, kConsumed,
       With<KGMGetServersStatusRequest>([](auto& m) {
         EXPECT_EQ(4294967295u, m.level);
         EXPECT_STREQ("D9", m.domainID.CStr());
       })},
      {"list type -1", 2028, true, RequestText("GetRedirectServerList", "type=-1"), nullptr,
       kConsumed,
       With<KGMFunGetServerListRequest>([](auto& m) { EXPECT_EQ(4294967295u, m.type); })},
      {"redirect answer keeps its text only", 2028, false,
       ResponseText("GetRedirectServerList", "<list><s/></list>"), nullptr, kConsumed,
       With<KGMFunGetServerListResponse>([](auto& m) {
         EXPECT_TRUE(m.keyedLists.empty());
         EXPECT_STREQ("<list><s/></list>", m.body);
       })},
      {"bare answer short of its length: -2", 2027, false,
       ResponseText("RestartServer", "ab", 10), nullptr, -2, nullptr},
      {"reset answer without useless element", 2021, false,
       ResponseText("cuResetDevice", "<body/>"), nullptr, kConsumed, nullptr},
      {"reset answer not XML", 2021, false, ResponseText("cuResetDevice", "<body"), nullptr, -1,
       nullptr},
      {"field-less request short of its length: -2", 2050, true,
       RequestText("AppAlarm", "ab", 10), nullptr, -2, nullptr},
      {"field-less answer whole", 2054, false, ResponseText("CU_TalkLog", "ab"), nullptr,
       kConsumed, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A domain text holding "&" or "=" would hand the receiver other pairs:
// the request is refused and keeps its earlier body.
TEST(ServerManagementMessages, DomainWithSeparatorsIsRefused) {
  for (const char* domain : {"a&serverCode=1", "a=b"}) {
    SCOPED_TRACE(domain);
    Owned desc(Prepared(2024, true, With<KGMGetServerDescRequest>([domain](auto& m) {
                          m.domainID = domain;
                        })));
    EXPECT_EQ(-1, desc->Encode());
    EXPECT_STREQ("", desc->Http().body);
    Owned status(Prepared(2025, true, With<KGMGetServersStatusRequest>([domain](auto& m) {
                            m.domainID = domain;
                          })));
    EXPECT_EQ(-1, status->Encode());
  }
}

}  // namespace
