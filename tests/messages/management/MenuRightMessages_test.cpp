// Menu rights, the door overtime rule and the safe login: their wire texts
// and what their decoders take.
#include "messages/management/MenuRightMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/messages/MessageTestKit.h"
#include "logging/CLogHandler.h"
#include "logging/LogInstance.h"
#include "messaging/MessageCreators.h"

using namespace msgtest::wire_parts;

namespace {

const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

TEST(MenuRightMessages, Golden) {
  const GoldenCase cases[] = {
      {"door rule", 2014, true,
       With<KGMDoorOvertimeRuleRequest>([](auto& m) {
         m.level1 = 1, m.level2 = 2, m.level3 = 3, m.level4 = 4, m.level5 = 5;
         m.time1 = 60, m.time2 = 120, m.time3 = 180, m.time4 = 240, m.time5 = 300;
       }),
       "POST http://h:8080/doorOvertimeRule HTTP/1.1", "application/octet-stream",
       "level1=1&level2=2&level3=3&level4=4&level5=5&time1=60&time2=120&time3=180&time4=240&"
       "time5=300"},
      {"door rule: signed levels, 64-bit times", 2014, true,
       With<KGMDoorOvertimeRuleRequest>([](auto& m) {
         m.level1 = 4294967295u;
         m.time1 = 1099511627776ull;
       }),
       "POST http://h:8080/doorOvertimeRule HTTP/1.1", "application/octet-stream",
       "level1=-1&level2=0&level3=0&level4=0&level5=0&time1=1099511627776&time2=0&time3=0&"
       "time4=0&time5=0"},
      {"menu rights of a user", 2015, true,
       With<KGMCUGetMenuRightRequest>([](auto& m) { std::strcpy(m.userId, "u7"); }),
       "POST http://h:8080/getMenuRight HTTP/1.1", "application/octet-stream", "userId=u7"},
      {"right list", 2015, false,
       With<KGMCUGetMenuRightResponse>([](auto& m) { m.types = {3, 7}; }), "HTTP/1.1 200 OK",
       "text/xml",
       std::string(kDecl) + "<body>\n\t<type>3</type>\n\t<type>7</type>\n</body>\n"},
      {"right list: equal and signed numbers", 2015, false,
       With<KGMCUGetMenuRightResponse>([](auto& m) { m.types = {4294967295u, 4294967295u}; }),
       "HTTP/1.1 200 OK", "text/xml",
       std::string(kDecl) + "<body>\n\t<type>-1</type>\n\t<type>-1</type>\n</body>\n"},
      {"empty right list", 2015, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
       std::string(kDecl) + "<body />\n"},
      {"safe login", 2041, true,
       With<KGMSafeLoginRequest>([](auto& m) {
         std::strcpy(m.username, "u1");
         std::strcpy(m.digest, "0a1b");
       }),
       "POST http://h:8080/SafeLogin HTTP/1.1", "application/octet-stream",
       "username=u1&digest=0a1b"},
      {"safe login answer", 2041, false,
       With<KGMSafeLoginResponse>([](auto& m) {
         std::strcpy(m.username, "u1");
         std::strcpy(m.random, "r");
         std::strcpy(m.version, "v");
         m.id = 9;
       }),
       "HTTP/1.1 200 OK", "text/xml",
       std::string(kDecl) +
           "<body>\n\t<username>u1</username>\n\t<random>r</random>\n\t<version>v</version>\n"
           "\t<id>9</id>\n</body>\n"},
      {"door answer", 2014, false, nullptr, "HTTP/1.1 200 OK", "-", ""},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(MenuRightMessages, Decode) {
  const DecodeCase cases[] = {
      {"door rule: 64-bit time whole, -1 level", 2014, true,
       RequestText("doorOvertimeRule", "level1=-1&level5=5&time1=1099511627776&time5=-1"),
       With<KGMDoorOvertimeRuleRequest>([](auto& m) { m.time3 = 5; }), kConsumed,
       With<KGMDoorOvertimeRuleRequest>([](auto& m) {
         EXPECT_EQ(4294967295u, static_cast<uint32_t>(m.level1));
         EXPECT_EQ(5, m.level5);
         EXPECT_EQ(1099511627776ull, m.time1);
         EXPECT_EQ(0u, m.time3);  // absent: 0
         EXPECT_EQ(~0ull, m.time5);
       })},
      {"door rule short: -1, fields kept", 2014, true,
       RequestText("doorOvertimeRule", "level1=1", 40),
       With<KGMDoorOvertimeRuleRequest>([](auto& m) { m.level1 = 8; }), -1,
       With<KGMDoorOvertimeRuleRequest>([](auto& m) { EXPECT_EQ(8, m.level1); })},
      {"userId of 127 whole", 2015, true,
       RequestText("getMenuRight", "userId=" + Repeat('u', 127)), nullptr, kConsumed,
       With<KGMCUGetMenuRightRequest>([](auto& m) { EXPECT_EQ(Repeat('u', 127), m.userId); })},
      {"userId cut to 127", 2015, true, RequestText("getMenuRight", "userId=" + Repeat('u', 200)),
       nullptr, kConsumed,
       With<KGMCUGetMenuRightRequest>([](auto& m) { EXPECT_EQ(Repeat('u', 127), m.userId); })},
      {"rights under another root", 2015, false,
       ResponseText("getMenuRight",
                    "<rights><type>3</type><x>1</x><type>-1</type><type/></rights>"),
       With<KGMCUGetMenuRightResponse>([](auto& m) { m.types = {99}; }), kConsumed,
       With<KGMCUGetMenuRightResponse>([](auto& m) {
         EXPECT_EQ((std::vector<uint32_t>{3, 4294967295u, 0}), m.types);
       })},
      {"rights not XML: empty list", 2015, false, ResponseText("getMenuRight", "<body"),
       With<KGMCUGetMenuRightResponse>([](auto& m) { m.types = {99}; }), kConsumed,
       With<KGMCUGetMenuRightResponse>([](auto& m) { EXPECT_TRUE(m.types.empty()); })},
      {"rights short: -1, list kept", 2015, false, ResponseText("getMenuRight", "<body>", 50),
       With<KGMCUGetMenuRightResponse>([](auto& m) { m.types = {99}; }), -1,
       With<KGMCUGetMenuRightResponse>([](auto& m) { EXPECT_EQ(1u, m.types.size()); })},
      {"login request", 2041, true, RequestText("SafeLogin", "digest=d&username=" + Repeat('n', 130)),
       nullptr, kConsumed, With<KGMSafeLoginRequest>([](auto& m) {
         EXPECT_EQ(Repeat('n', 127), m.username);
         EXPECT_STREQ("d", m.digest);
       })},
      {"login answer: random cut to 63, id absent", 2041, false,
       ResponseText("SafeLogin",
                    "<body><username>u</username><random>" + Repeat('r', 80) +
                        "</random><version>2.1</version></body>"),
       With<KGMSafeLoginResponse>([](auto& m) { m.id = 4; }), kConsumed,
       With<KGMSafeLoginResponse>([](auto& m) {
         EXPECT_STREQ("u", m.username);
         EXPECT_EQ(Repeat('r', 63), m.random);
         EXPECT_STREQ("2.1", m.version);
         EXPECT_EQ(0u, m.id);
       })},
      {"login answer not XML: empty and 0", 2041, false, ResponseText("SafeLogin", "id=3"),
       With<KGMSafeLoginResponse>([](auto& m) {
         std::strcpy(m.username, "old");
         m.id = 4;
       }),
       kConsumed, With<KGMSafeLoginResponse>([](auto& m) {
         EXPECT_STREQ("", m.username);
         EXPECT_EQ(0u, m.id);
       })},
      {"door answer short: -1", 2014, false, ResponseText("doorOvertimeRule", "a", 3), nullptr,
       -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The extended menu-right request is written and read as the plain one,
// under its own operation name.
// The times travel as signed 64-bit decimals and are read back signed: the
// same 64 bits return, and a text past the signed range saturates.
TEST(MenuRightMessages, DoorTimesAreSigned64Bit) {
  using msgtest::EncodeAndSplit;
  using msgtest::Encoded;
  using msgtest::NewFromRow;
  using msgtest::Owned;
  Owned<KGMDoorOvertimeRuleRequest> m(NewFromRow(2014, true));
  ASSERT_TRUE(m);
  m->time1 = ~0ull;
  m->time2 = 1ull << 63;
  m->time3 = (1ull << 63) - 1;
  Encoded e = EncodeAndSplit(*m);
  ASSERT_EQ(0, e.result);
  EXPECT_EQ("level1=0&level2=0&level3=0&level4=0&level5=0&time1=-1&time2=-9223372036854775808&"
            "time3=9223372036854775807&time4=0&time5=0",
            e.body);

  const std::string text = RequestText(
      "doorOvertimeRule",
      "time1=-1&time2=-9223372036854775808&time3=18446744073709551615&"
      "time4=9223372036854775808&time5=-9223372036854775809");
  Owned<KGMDoorOvertimeRuleRequest> back(NewFromRow(2014, true));
  ASSERT_LT(0, back->Decode(text.c_str(), static_cast<uint32_t>(text.size())));
  EXPECT_EQ(~0ull, back->time1);
  EXPECT_EQ(1ull << 63, back->time2);
  EXPECT_EQ((1ull << 63) - 1, back->time3);
  EXPECT_EQ((1ull << 63) - 1, back->time4);
  EXPECT_EQ(1ull << 63, back->time5);
}

TEST(MenuRightMessages, ExtendedRequestMatchesThePlainOne) {
  Owned ex(NewRequest<2207, KGMCUGetMenuRightExRequest>());
  auto* request = dynamic_cast<KGMCUGetMenuRightExRequest*>(ex.p);
  std::strcpy(request->host, "h");
  request->port = 8080;
  std::strcpy(request->userId, "u7");
  ASSERT_EQ(0, ex->Encode());
  Wire wire = Split(*ex.p);
  EXPECT_EQ("POST http://h:8080/getMenuRightEx HTTP/1.1", wire.startLine);
  EXPECT_EQ("userId=u7", wire.body);

  Owned back(NewRequest<2207, KGMCUGetMenuRightExRequest>());
  std::string text = RequestText("getMenuRightEx", "userId=u8&other=1");
  ASSERT_GT(back->Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
  EXPECT_STREQ("u8", dynamic_cast<KGMCUGetMenuRightExRequest*>(back.p)->userId);
}

// A right list whose document passes 8191 characters is refused, not sent
// cut; one that fits goes out whole.
TEST(MenuRightMessages, OversizedRightListIsRefused) {
  struct Case {
    size_t count;
    int result;
  } cases[] = {{478, 0}, {479, -1}};  // 17 characters a "type" line of -1: 8180 and 8197
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Owned m(Prepared(2015, false, With<KGMCUGetMenuRightResponse>([&c](auto& r) {
                       r.types.assign(c.count, 4294967295u);
                     })));
    EXPECT_EQ(c.result, m->Encode());
    if (c.result == 0) {
      EXPECT_NE(std::string::npos, Split(*m.p).body.rfind("</body>\n"));
    } else {
      EXPECT_EQ(0, m->Http().encodedLength);
    }
  }
}

// Keeps every record the process logger publishes.
class CaptureHandler : public CLogHandler {
 public:
  bool Write(const LogRecord& record) override {
    text += record.text;
    text += "\n";
    return true;
  }
  std::string text;
};

// A digest holding a separator is refused like any text, and neither the
// digest nor the answer's random text reaches a log line.
TEST(MenuRightMessages, DigestWithSeparatorIsRefusedUnlogged) {
  CaptureHandler capture;
  LogInstance* log = GetLogInstance();
  ASSERT_NE(log, nullptr);
  int slot = log->Core()->AddHandler(&capture);
  {
    Owned m(Prepared(2041, true, With<KGMSafeLoginRequest>([](auto& r) {
                       std::strcpy(r.username, "u");
                       std::strcpy(r.digest, "s3cr&username=root");
                     })));
    EXPECT_EQ(-1, m->Encode());
    EXPECT_STREQ("", m->Http().body);
    Owned answer(Create(2041, false));
    std::string text = ResponseText("SafeLogin", "<body><random>r4nd0m</random><id>1", 60);
    EXPECT_EQ(-1, answer->Decode(text.data(), static_cast<uint32_t>(text.size())));
    text = ResponseText("SafeLogin", "<body><random>r4nd0m</random><id>1");
    EXPECT_GT(answer->Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
  }
  log->Core()->ClearSlot(slot);
  DeleteLogInstance();
  EXPECT_NE(std::string::npos, capture.text.find("digest")) << capture.text;
  EXPECT_EQ(std::string::npos, capture.text.find("s3cr")) << capture.text;
  EXPECT_EQ(std::string::npos, capture.text.find("r4nd0m")) << capture.text;
}

}  // namespace
