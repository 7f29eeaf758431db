// TV-wall configuration and task messages.
#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"
#include "messages/vehicle/TVWallMessages.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(TVWallMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("config request: frame only, its text and buffers stay out", 356, true,
             [](KGMMessage& m) {
               std::strcpy(As<KGMCUGetTVWallConfigRequest>(m).config, "not sent");
             },
             "POST  HTTP/1.1", "", "getTVWallConfigInfo", ""),
      Golden("config answer", 356, false,
             [](KGMMessage& m) {
               auto& r = As<KGMCUGetTVWallConfigResponse>(m);
               r.parm1 = 2;
               std::strcpy(r.strmsg1, "wall");
             },
             "HTTP/1.1 200 OK", "text/xml", "getTVWallConfigInfo",
             XmlBody({{"parm1", "2"}, {"strmsg1", "wall"}})),
      Golden("the VMS twin answers under getTVWallConfigInfo", 357, false, nullptr,
             "HTTP/1.1 200 OK", "text/xml", "getTVWallConfigInfo", XmlBody({{"useless", ""}})),
      Golden("list request: the XML body, no URL", 358, true, nullptr, "POST  HTTP/1.1",
             "text/xml", "getTVWallConfigList", XmlBody({{"useless", ""}})),
      Golden("task list behind the sender's text", 372, true,
             [](KGMMessage& m) {
               std::strcpy(m.Http().body, "x=1&");
               As<KGMCUQueryTVWallTaskListRequest>(m).tvwallId = 2;
             },
             "POST http://:0/querytvwalltasklist HTTP/1.1", kOctet, "querytvwalltasklist",
             "x=1&tvwallId=2"),
      Golden("task info", 373, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUGetTVWallTaskInfoRequest>(m);
               r.taskId = 5;
               r.tvwallId = 2;
               std::strcpy(r.deviceCode, "D1");
               r.type = 1;
             },
             "POST http://:0/gettvwalltaskinfo HTTP/1.1", kOctet, "gettvwalltaskinfo",
             "taskId=5&tvwallId=2&deviceCode=D1&type=1"),
      Golden("user-file delete", 375, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUDeleteUserfileRequest>(m);
               std::strcpy(r.filename, "a.jpg");
               r.tvwallId = 2;
               r.taskId = 5;
             },
             "POST http://:0/deletuserfile HTTP/1.1", kOctet, "deletuserfile",
             "filename=a.jpg&tvwallId=2&taskId=5"),
      Golden("user-file delete answer", 375, false,
             [](KGMMessage& m) { As<KGMCUDeleteUserfileResponse>(m).result = 1; },
             "HTTP/1.1 200 OK", "text/xml", "deletuserfile", XmlBody({{"result", "1"}})),
      Golden("task update, encoded twice", 376, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUTVWallTaskUpdateRequest>(m);
               r.taskId = 5;
               r.tvwallId = 2;
               std::strcpy(r.name, "Night");
               std::strcpy(r.desc, "lobby");
               r.Encode();
             },
             "POST http://:0/updatetvwalltask HTTP/1.1", kOctet, "updatetvwalltask",
             "taskId=5&tvwallId=2&name=Night&desc=lobby"),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(TVWallMessages, Decodes) {
  const std::string taskBody = "taskId=5&tvwallId=2&deviceCode=" + std::string(70, 'd') + "&type=1";
  auto checkTask = [](KGMMessage& m) {
    auto& r = static_cast<TVWallTaskParamRequest&>(m);
    EXPECT_EQ(5u, r.taskId);
    EXPECT_EQ(2u, r.tvwallId);
    EXPECT_EQ(std::string(63, 'd'), r.deviceCode);
    EXPECT_EQ(1u, r.type);
  };
  const DecodeCase cases[] = {
      {"config answer without parm1", 356, false,
       ResponseText("getTVWallConfigInfo", XmlBody({{"strmsg1", "wall"}})), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(9u, As<KGMCUGetTVWallConfigResponse>(m).parm1);
         EXPECT_STREQ("wall", As<KGMCUGetTVWallConfigResponse>(m).strmsg1);
       },
       [](KGMMessage& m) { As<KGMCUGetTVWallConfigResponse>(m).parm1 = 9; }},
      {"config answer: strmsg1 required, parm1 kept", 356, false,
       ResponseText("getTVWallConfigInfo", XmlBody({{"parm1", "4"}})), -1,
       [](KGMMessage& m) { EXPECT_EQ(4u, As<KGMCUGetTVWallConfigResponse>(m).parm1); }},
      {"config answer: strmsg1 cut to 3071", 356, false,
       ResponseText("getTVWallConfigInfo", XmlBody({{"strmsg1", std::string(3100, 's')}})),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(3071u, std::strlen(As<KGMCUGetTVWallConfigResponse>(m).strmsg1));
       }},
      {"task info", 373, true, RequestText("gettvwalltaskinfo", taskBody), kWhole, checkTask},
      {"the cms twin reads the same body", 374, true, RequestText("gettvwalltaskinfocms", taskBody),
       kWhole, checkTask},
      {"delete answer: result optional", 375, false,
       ResponseText("deletuserfile", XmlBody({})), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(6u, As<KGMCUDeleteUserfileResponse>(m).result); },
       [](KGMMessage& m) { As<KGMCUDeleteUserfileResponse>(m).result = 6; }},
      {"delete answer without body", 375, false,
       ResponseText("deletuserfile", "<?xml version=\"1.0\" ?>\n<other />\n"), -1, nullptr},
      {"update: desc cut to 511", 376, true,
       RequestText("updatetvwalltask", "desc=" + std::string(600, 'x')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(511u, std::strlen(As<KGMCUTVWallTaskUpdateRequest>(m).desc));
       }},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace

namespace {

// A file name holding "&" would hand the peer another pair: not sent.
TEST(TVWallMessages, FileNameWithAmpersandIsRefused) {
  Owned<KGMCUDeleteUserfileRequest> m(NewFromRow(375, true));
  std::strcpy(m->filename, "a&taskId=9");
  EXPECT_EQ(-1, m->Encode());
}

}  // namespace
