// Requests that carry the body their caller placed.
#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"
#include "messages/management/BodyCarryingMessages.h"

using namespace msgtest;

namespace {

TEST(BodyCarryingMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("device property batch: XML body as placed", 2115, true,
             [](KGMMessage& m) { std::strcpy(m.Http().body, "<p/>"); },
             "POST http://:0/BatchSetDevProp HTTP/1.1", "text/xml", "BatchSetDevProp", "<p/>"),
      Golden("a 20-byte survey batch behind a URL ending in ?", 2133, true,
             [](KGMMessage& m) { std::strcpy(m.Http().body, "01234567890123456789"); },
             "POST http://:0/BatchSurveyBinary? HTTP/1.1", "application/octet-stream",
             "BatchSurveyBinary", "01234567890123456789"),
      Golden("traffic message: frame only", 2119, true, nullptr, "POST  HTTP/1.1", "",
             "TrafficMsg", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(BodyCarryingMessages, Decodes) {
  const std::string noBlankLine =
      "POST http://h:1/TrafficMsg HTTP/1.1\r\nContent-Length: 4\r\n";
  const std::string badHead = "BREW /TrafficMsg HTTP/1.1\r\nContent-Length: 4\r\n\r\nabcd";
  const DecodeCase cases[] = {
      {"traffic message with Content-Length 9000: the head at once", 2119, true,
       RequestText("TrafficMsg", "abc", 9000), kWhole, nullptr},
      {"traffic message without a blank line yet: wait", 2119, true, noBlankLine, -2, nullptr},
      {"traffic message whose head does not parse: broken, not waiting", 2119, true, badHead, -1,
       nullptr},
      {"traffic message still arriving", 2119, true, RequestText("TrafficMsg", "ab", 10), -2,
       nullptr},
      {"property batch answer: any short body is -1", 2115, false,
       ResponseText("BatchSetDevProp", "ab", 20000), -1, nullptr},
      {"survey batch answer needs useless", 2133, false,
       ResponseText("BatchSurveyBinary", XmlBody({})), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

TEST(BodyCarryingMessages, TrafficMessageRefusesNullText) {
  Owned<KGMTrafficMsgRequest> m(NewFromRow(2119, true));
  EXPECT_EQ(-1, m->Decode(nullptr, 10));
  EXPECT_EQ(-1, m->kind);
}

}  // namespace
