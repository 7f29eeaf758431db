// Matrix messages: texts byte for byte, the close request's flags both
// ways, and the stop answer serving the close operation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>

#include "messages/cu/MatrixMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;
using namespace msgtest::whole_is_one;

KGMCUMatrixCloseRequest& Close(KGMMessage& m) { return static_cast<KGMCUMatrixCloseRequest&>(m); }

std::string Flags(const KGMCUMatrixCloseRequest& r) {
  std::string set;
  for (int i = 0; i < KGMCUMatrixCloseRequest::kOutputs; ++i) set += r.output[i] ? '1' : '0';
  return set;
}

TEST(MatrixMessages, GoldenCase) {
  const std::string useless = std::string(kXmlDecl) + "<body>\n  <useless>ok</useless>\n</body>\n";
  const std::string session = std::string(kXmlDecl) + "<body>\n  <session>5</session>\n</body>\n";
  const GoldenCase rows[] = {
      FormGolden("stop request", 89,
                 [](KGMMessage& m) {
                   auto& r = static_cast<KGMCUMatrixStopRequest&>(m);
                   r.clientid = 1;
                   r.session = 77;
                   std::strcpy(r.matrixId, "m1");
                 },
                 "cuStopMatrix", "clientid=1&session=77&matrixId=m1"),
      XmlGolden("stop answer", 89, [](KGMMessage& m) { std::strcpy(m.useless, "ok"); }, "cuStopMatrix",
                useless),
      FormGolden("close request: flags 0 and 3", 95,
                 [](KGMMessage& m) {
                   Close(m).clientid = 4;
                   Close(m).output[0] = 1;
                   Close(m).output[3] = 1;
                   std::strcpy(Close(m).matrixId, "m1");
                 },
                 "cuCloseMatrix", "clientid=4&output=9&matrixId=m1"),
      FormGolden("close request: all 32 flags", 95,
                 [](KGMMessage& m) { std::memset(Close(m).output, 1, sizeof(Close(m).output)); },
                 "cuCloseMatrix", "clientid=0&output=4294967295&matrixId="),
      FormGolden("close request: other flag values send their lowest bit", 95,
                 [](KGMMessage& m) {
                   Close(m).output[1] = 2;
                   Close(m).output[2] = 3;
                 },
                 "cuCloseMatrix", "clientid=0&output=4&matrixId="),
      XmlGolden("start answer", 90,
                [](KGMMessage& m) { static_cast<KGMCUMatrixStartResponse&>(m).session = 5; },
                "cuStartMatrix", session),
      XmlGolden("control answer", 147,
                [](KGMMessage& m) { static_cast<KGMCUMatrixControlResponse&>(m).session = 5; },
                "cuControlMatrix", session),
      BareGolden("start request", 90, true, "cuStartMatrix"),
      BareGolden("control request", 147, true, "cuControlMatrix"),
  };
  for (const GoldenCase& g : rows) RunGolden(g);
}

TEST(MatrixMessages, Decode) {
  const DecodeRow rows[] = {
      {"close request: flags 0 and 3, matrixId cut to 31", 95, true,
       RequestText("cuCloseMatrix", "clientid=4&output=9&matrixId=abcdefghijklmnopqrstuvwxyz0123456789"), 1,
       [](KGMMessage& m) {
         EXPECT_EQ(4u, Close(m).clientid);
         EXPECT_EQ("10010000000000000000000000000000", Flags(Close(m)));
         EXPECT_STREQ("abcdefghijklmnopqrstuvwxyz01234", Close(m).matrixId);
       }},
      {"close request: all flags, keys in any order", 95, true,
       RequestText("cuCloseMatrix", "matrixId=m&output=4294967295"), 1,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(32, '1'), Flags(Close(m)));
         EXPECT_EQ(0u, Close(m).clientid);
       }},
      {"close request: an output over 32 bits sets every flag", 95, true,
       RequestText("cuCloseMatrix", "output=99999999999"), 1,
       [](KGMMessage& m) { EXPECT_EQ(std::string(32, '1'), Flags(Close(m))); }},
      {"close request with a short body", 95, true, RequestText("cuCloseMatrix", "output=1", 30), -1, nullptr},
      {"stop request", 89, true, RequestText("cuStopMatrix", "matrixId=m2&session=8&clientid=3"), 1,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUMatrixStopRequest&>(m);
         EXPECT_EQ(8u, r.session);
         EXPECT_EQ(3u, r.clientid);
         EXPECT_STREQ("m2", r.matrixId);
       }},
      {"stop answer: three characters of useless", 89, false,
       ResponseText("cuStopMatrix", "<body><useless>abcd</useless></body>"), 1,
       [](KGMMessage& m) { EXPECT_STREQ("abc", m.useless); }},
      {"stop answer without useless", 89, false, ResponseText("cuStopMatrix", "<body/>"), -1, nullptr},
      {"start answer", 90, false, ResponseText("cuStartMatrix", "<body><session>12</session></body>"), 1,
       [](KGMMessage& m) { EXPECT_EQ(12u, static_cast<KGMCUMatrixStartResponse&>(m).session); }},
      {"control answer without session", 147, false, ResponseText("cuControlMatrix", "<body/>"), -1,
       nullptr},
      {"control request with a short body", 147, true, RequestText("cuControlMatrix", "x", 20), -2, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

TEST(MatrixMessages, CloseIsAnsweredByTheStopAnswer) {
  Owned<> made(NewResponseOf(95));
  ASSERT_NE(nullptr, made.raw());
  EXPECT_EQ(typeid(KGMCUMatrixStopResponse), typeid(*made.raw()));
  EXPECT_EQ(89u, made.raw()->operation);
  Owned<> parsed(ParseText(ResponseText("cuCloseMatrix", "<body><useless>1</useless></body>")));
  ASSERT_NE(nullptr, parsed.raw());
  EXPECT_EQ(typeid(KGMCUMatrixStopResponse), typeid(*parsed.raw()));
  EXPECT_STREQ("1", parsed.raw()->useless);
  // An answer made for a received close request keeps the request's id.
  Owned<> request(ParseText(RequestText("cuCloseMatrix", "output=1")));
  ASSERT_NE(nullptr, request.raw());
  Owned<> answer(KGMMessageFactory::CreateResponse(request.raw(), 200, "OK"));
  ASSERT_NE(nullptr, answer.raw());
  EXPECT_EQ(typeid(KGMCUMatrixStopResponse), typeid(*answer.raw()));
  EXPECT_EQ(95u, answer.raw()->operation);
}

}  // namespace

namespace {

TEST(MatrixMessages, CloseRequestEncodesTheSameTextAgainAndRefusesAnAmpersand) {
  Owned<KGMCUMatrixCloseRequest> m(NewRequestOf(95));
  std::strcpy(m->body, "pre&");  // the sender's own text stays in front
  m->output[31] = 1;
  ASSERT_EQ(0, m->Encode());
  EXPECT_EQ("pre&clientid=0&output=2147483648&matrixId=", EncodeAndSplit(*m.raw()).body);
  std::strcpy(m->matrixId, "m&clientid=9");
  EXPECT_EQ(-1, m->Encode());
}

}  // namespace
