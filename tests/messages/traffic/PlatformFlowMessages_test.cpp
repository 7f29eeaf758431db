// Platform flow queries.
#include "messages/traffic/PlatformFlowMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(PlatformFlowMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("request", 2209, true,
             [](KGMMessage& m) { std::strcpy(As<KGMQueryPlatformFlowRequest>(m)._orgCode, "001002"); },
             "POST http://:0/queryPlatformFlow HTTP/1.1", kOctet, "queryPlatformFlow",
             "_orgCode=001002"),
      Golden("request, empty code", 2209, true, nullptr,
             "POST http://:0/queryPlatformFlow HTTP/1.1", kOctet, "queryPlatformFlow", "_orgCode="),
      Golden("answer: _totalWay before _usedWB", 2209, false, nullptr, "HTTP/1.1 200 OK", kOctet,
             "queryPlatformFlow", "_platformName=&_totalWB=&_totalWay=&_usedWB=&_resultFlag="),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(PlatformFlowMessages, Decodes) {
  const std::string wb80(80, 'w');
  const std::string name300(300, 'n');
  const DecodeCase cases[] = {
      {"answer: figures as texts, cut to their widths", 2209, false,
       ResponseText("queryPlatformFlow",
                    "_usedWB=12.5M&_totalWB=" + wb80 + "&_platformName=" + name300 +
                        "&_resultFlag=ok"),
       kWhole,
       [&](KGMMessage& m) {
         auto& a = As<KGMQueryPlatformFlowResponse>(m);
         EXPECT_STREQ("12.5M", a._usedWB);
         EXPECT_EQ(wb80.substr(0, 63), a._totalWB);
         EXPECT_EQ(name300.substr(0, 255), a._platformName);
         EXPECT_STREQ("ok", a._resultFlag);
         EXPECT_STREQ("", a._totalWay);
       }},
      {"request", 2209, true, RequestText("queryPlatformFlow", "_orgCode=9"), kWhole,
       [](KGMMessage& m) { EXPECT_STREQ("9", As<KGMQueryPlatformFlowRequest>(m)._orgCode); }},
      {"request short beyond 8192", 2209, true, RequestText("queryPlatformFlow", "_orgCode=9", 9000),
       -1, nullptr},
      {"answer short", 2209, false, ResponseText("queryPlatformFlow", "_usedWB=1", 12), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace

namespace {

// The answer's own constructor stores the operation, so an answer made
// without the table is still 2209's.
TEST(PlatformFlowMessages, TheAnswerConstructorStoresItsOperation) {
  Owned<KGMQueryPlatformFlowResponse> a(new KGMQueryPlatformFlowResponse);
  EXPECT_EQ(2209u, a->operation);
  EXPECT_STREQ("", a->_platformName);
}

}  // namespace
