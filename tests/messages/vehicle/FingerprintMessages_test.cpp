// Fingerprints: "GetDactylogram".
#include <gtest/gtest.h>

#include <string>

#include "messages/vehicle/FingerprintMessages.h"
#include "tests/messages/vehicle/VehicleTestSupport.h"

namespace {

using namespace vehicle_test;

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
  Owned<KGMGetDactylogramRequest> request(NewRequestOf<KGMGetDactylogramRequest>(2000));
  EXPECT_GT(DecodeText(*request, RequestText("GetDactylogram", "rid=a=b&did=" + huge.substr(0, 3000))), 0);
  EXPECT_EQ("a=b", request->rid);
  EXPECT_EQ(std::string(3000, 'h'), request->did);
  // The 4223 characters of a piece hold the key, "=" and 4219 of the value.
  EXPECT_GT(DecodeText(*request, RequestText("GetDactylogram", "rid=" + huge.substr(0, 4300))), 0);
  EXPECT_EQ(std::string(4219, 'h'), request->rid);
  EXPECT_EQ(-1, DecodeText(*request, RequestText("GetDactylogram", "rid=x", 40)));

  struct Case {
    const char* name;
    std::string text;
    int result;  // 0: the byte count
    const char* str;
  };
  const Case cases[] = {
      {"text", ResponseText("GetDactylogram", XmlBody({{"str", "a&lt;b&amp;c"}})), 0, "a<b&c"},
      {"no str element", ResponseText("GetDactylogram", "<body><other>1</other></body>"), 0, ""},
      {"no body element", ResponseText("GetDactylogram", "<root><str>x</str></root>"), -1, ""},
      {"incomplete below 8192", ResponseText("GetDactylogram", std::string(40, ' '), 100), -2, ""},
      {"malformed", ResponseText("GetDactylogram", "<body><str>x</body>"), -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Owned<KGMGetDactylogramResponse> m(NewResponseOf<KGMGetDactylogramResponse>(2000));
    int r = DecodeText(*m, c.text);
    if (c.result == 0) {
      EXPECT_GT(r, 0);
    } else {
      EXPECT_EQ(c.result, r);
    }
    EXPECT_EQ(c.str, m->str);
  }
}

// A text too long for the 8192-byte body is not sent.
TEST(FingerprintMessages, AnswerTooLongForTheBodyIsRefused) {
  Owned<KGMGetDactylogramResponse> m(NewResponseOf<KGMGetDactylogramResponse>(2000));
  m->str = std::string(9000, 's');
  EXPECT_EQ(-1, m->Encode());
}

}  // namespace

namespace {

using namespace vehicle_test;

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
