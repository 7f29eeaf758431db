// Fingerprints: "GetDactylogram".
#include <gtest/gtest.h>

#include <string>

#include "messages/vehicle/FingerprintMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;

TEST(FingerprintMessages, Golden) {
  const GoldenCase cases[] = {
      {"named", 2000, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMGetDactylogramRequest&>(m);
         r.rid = "R1";
         r.did = "D2";
       },
       "POST http://:0/GetDactylogram HTTP/1.1",
       Headers(13, "application/octet-stream", "GetDactylogram"), "rid=R1&did=D2"},
      {"empty", 2000, true, nullptr, "POST http://:0/GetDactylogram HTTP/1.1",
       Headers(9, "application/octet-stream", "GetDactylogram"), "rid=&did="},
      // "rid=", 378 characters and "&" fill the 383 of the pair buffer.
      {"rid of 378 keeps its &", 2000, true,
       [](KGMMessage& m) { static_cast<KGMGetDactylogramRequest&>(m).rid = std::string(378, 'r'); },
       "POST http://:0/GetDactylogram HTTP/1.1",
       Headers(387, "application/octet-stream", "GetDactylogram"),
       "rid=" + std::string(378, 'r') + "&did="},
      {"answer escapes its text", 2000, false,
       [](KGMMessage& m) { static_cast<KGMGetDactylogramResponse&>(m).str = "a<b&c"; },
       "HTTP/1.1 200 OK", Headers(81, "text/xml", "GetDactylogram"),
       XmlBody({{"str", "a&lt;b&amp;c"}})},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(FingerprintMessages, Decode) {
  const std::string huge(5000, 'h');
  auto Request = [](KGMMessage& m) -> KGMGetDactylogramRequest& { return static_cast<KGMGetDactylogramRequest&>(m); };
  auto Str = [](const char* expected) {
    return [expected](KGMMessage& m) { EXPECT_EQ(expected, static_cast<KGMGetDactylogramResponse&>(m).str); };
  };
  const DecodeCase cases[] = {
      {"rid keeps what follows its first =", 2000, true,
       RequestText("GetDactylogram", "rid=a=b&did=" + huge.substr(0, 3000)), kDecoded,
       [&](KGMMessage& m) {
         EXPECT_EQ("a=b", Request(m).rid);
         EXPECT_EQ(std::string(3000, 'h'), Request(m).did);
       }},
      // The 4223 characters of a piece hold the key, "=" and 4219 of the value.
      {"rid of 5000 keeps 4219", 2000, true, RequestText("GetDactylogram", "rid=" + huge), kDecoded,
       [&](KGMMessage& m) { EXPECT_EQ(std::string(4219, 'h'), Request(m).rid); }},
      {"short request", 2000, true, RequestText("GetDactylogram", "rid=x", 40), -1,
       [&](KGMMessage& m) { EXPECT_EQ("", Request(m).rid); }},
      {"text", 2000, false, ResponseText("GetDactylogram", XmlBody({{"str", "a&lt;b&amp;c"}})), kDecoded,
       Str("a<b&c")},
      {"no str element", 2000, false, ResponseText("GetDactylogram", "<body><other>1</other></body>"),
       kDecoded, Str("")},
      {"no body element", 2000, false, ResponseText("GetDactylogram", "<root><str>x</str></root>"), -1,
       Str("")},
      {"incomplete below 8192", 2000, false, ResponseText("GetDactylogram", std::string(40, ' '), 100), -2,
       Str("")},
      {"malformed", 2000, false, ResponseText("GetDactylogram", "<body><str>x</body>"), -1, Str("")},
  };
  for (const DecodeCase& c : cases) RunDecodeAnyCount(c);
}

// A text too long for the 8192-byte body is not sent.
TEST(FingerprintMessages, AnswerTooLongForTheBodyIsRefused) {
  Owned<KGMGetDactylogramResponse> m(NewResponseOf<KGMGetDactylogramResponse>(2000));
  m->str = std::string(9000, 's');
  EXPECT_EQ(-1, m->Encode());
}

}  // namespace

namespace {

using namespace msgtest;

// A rid too long for its 383-character pair keeps its "&", so "did"
// still arrives as its own key instead of inside the rid.
TEST(FingerprintMessages, LongRidKeepsItsSeparator) {
  Owned<KGMGetDactylogramRequest> m(NewRequestOf<KGMGetDactylogramRequest>(2000));
  m->rid = std::string(500, 'r');
  m->did = "D2";
  Encoded e = EncodeAndSplit(*m);
  EXPECT_EQ("rid=" + std::string(378, 'r') + "&did=D2", e.body);
  Owned<KGMGetDactylogramRequest> got(NewRequestOf<KGMGetDactylogramRequest>(2000));
  EXPECT_GT(DecodeText(*got, RequestText("GetDactylogram", e.body)), 0);
  EXPECT_EQ(std::string(378, 'r'), got->rid);
  EXPECT_EQ("D2", got->did);
}

}  // namespace
