// Record status plus: the sender's XML request and the day answer.
#include "messages/management/RecordStatusMessages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ManagementTestSupport.h"

using namespace mgmt_test;

namespace {

std::string DayBody(const std::string& day) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <day>" + day +
         "</day>\n</body>\n";
}

TEST(RecordStatusMessages, Golden) {
  const GoldenCase cases[] = {
      {"request as the sender left it", 2045, true, nullptr, "POST  HTTP/1.1", "text/xml", ""},
      {"request with the sender's document", 2046, true,
       With<KGMFunGetRecordStatusPlusRequest>([](auto& m) {
         std::strcpy(m.url, "http://h/r");
         std::strcpy(m.body, "<q/>");
       }),
       "POST http://h/r HTTP/1.1", "text/xml", "<q/>"},
      {"day", 2045, false,
       With<KGMCUGetRecordStatusPlusResponse>([](auto& m) { std::strcpy(m.day, "1011"); }),
       "HTTP/1.1 200 OK", "text/xml", DayBody("1011")},
      {"day escaped", 2046, false,
       With<KGMFunGetRecordStatusPlusResponse>([](auto& m) { std::strcpy(m.day, "a&<"); }),
       "HTTP/1.1 200 OK", "text/xml", DayBody("a&amp;&lt;")},
      {"empty day", 2045, false, nullptr, "HTTP/1.1 200 OK", "text/xml", DayBody("")},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(RecordStatusMessages, Decode) {
  const DecodeCase cases[] = {
      {"day of 127 whole", 2045, false,
       ResponseText("cuGetRecordStatusPlus", DayBody(Repeat('1', 127))), nullptr, kConsumed,
       With<KGMCUGetRecordStatusPlusResponse>([](auto& m) { EXPECT_EQ(Repeat('1', 127), m.day); })},
      {"day cut to 127", 2046, false,
       ResponseText("funGetRecordStatusPlus", DayBody(Repeat('1', 200))), nullptr, kConsumed,
       With<KGMFunGetRecordStatusPlusResponse>([](auto& m) { EXPECT_EQ(Repeat('1', 127), m.day); })},
      {"escaped day reads back", 2045, false,
       ResponseText("cuGetRecordStatusPlus", DayBody("a&amp;&lt;")), nullptr, kConsumed,
       With<KGMCUGetRecordStatusPlusResponse>([](auto& m) { EXPECT_STREQ("a&<", m.day); })},
      {"empty day leaves the field", 2045, false,
       ResponseText("cuGetRecordStatusPlus", DayBody("")),
       With<KGMCUGetRecordStatusPlusResponse>([](auto& m) { std::strcpy(m.day, "keep"); }),
       kConsumed,
       With<KGMCUGetRecordStatusPlusResponse>([](auto& m) { EXPECT_STREQ("keep", m.day); })},
      {"no body element", 2045, false, ResponseText("cuGetRecordStatusPlus", "<day>1</day>"),
       nullptr, -1, nullptr},
      {"request short: -2", 2045, true, RequestText("cuGetRecordStatusPlus", "<q", 9), nullptr,
       -2, nullptr},
      {"request whole", 2046, true, RequestText("funGetRecordStatusPlus", "<q/>"), nullptr,
       kConsumed, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The answers are created under "cuGetRecordStatus", as every record-status
// answer is; a response made for a received request takes its id instead.
TEST(RecordStatusMessages, AnswerCreatedUnderTheRecordStatusOperation) {
  for (uint32_t operation : {2045u, 2046u}) {
    SCOPED_TRACE(operation);
    Owned m(Create(operation, false));
    EXPECT_EQ(157u, m->operation);
    ASSERT_EQ(0, m->Encode());
    EXPECT_NE(nullptr, std::strstr(m->Http().head, "operation=cuGetRecordStatus&"));
  }
}

}  // namespace
