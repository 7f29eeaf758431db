// Form bodies built in a UrlHelper from a field table: number formats,
// replacement of the body, refused separators, absent keys and the two
// completeness rules.
#include "messaging/UrlFormCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messaging/KGMMessage.h"

namespace {

class SampleRequest : public KGMMessageRequest {
 public:
  int Encode() override { return UrlFormEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return UrlFormDecode(*this, kSpec, t, n); }

  uint32_t level = 0;
  uint32_t token = 0;
  int32_t delta = 0;
  uint64_t time = 0;
  int64_t stamp = 0;
  char name[8] = {};

  static const CodecField kFields[];
  static const UrlFormSpec kSpec;
};

const CodecField SampleRequest::kFields[] = {
    Field<&SampleRequest::level>("level"),
    Field<&SampleRequest::token>("token", kFieldUnsignedPair),
    Field<&SampleRequest::delta>("delta"),
    Field<&SampleRequest::time>("time"),
    Field<&SampleRequest::stamp>("stamp"),
    Field<&SampleRequest::name>("name"),
};
const UrlFormSpec SampleRequest::kSpec = MakeUrlFormSpec(SampleRequest::kFields);

// The same table, read leniently and posted to a fixed path.
class SamplePost : public SampleRequest {
 public:
  int Encode() override { return UrlFormEncode(*this, kPostSpec); }
  int Decode(const char* t, uint32_t n) override { return UrlFormDecode(*this, kPostSpec, t, n); }
  static const UrlFormSpec kPostSpec;
};
const UrlFormSpec SamplePost::kPostSpec = {SampleRequest::kFields,
                                           std::size(SampleRequest::kFields),
                                           FormUrl::HostPath,
                                           UrlFormComplete::Lenient,
                                           "/admin/x.action",
                                           CONTENT_TYPE_CUSTOM,
                                           "application/x-www-form-urlencoded;charset=UTF-8"};

class SampleAnswer : public KGMMessageResponse {
 public:
  int Encode() override { return UrlFormEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return UrlFormDecode(*this, kSpec, t, n); }
  char name[8] = {};
  static const CodecField kFields[];
  static const UrlFormSpec kSpec;
};
const CodecField SampleAnswer::kFields[] = {Field<&SampleAnswer::name>("name")};
const UrlFormSpec SampleAnswer::kSpec = MakeUrlFormSpec(SampleAnswer::kFields, FormUrl::None);

std::string Text(KGMMessage& m) {
  return std::string(m.Http().head, static_cast<size_t>(m.Http().encodedLength));
}

std::string Received(const std::string& body, int contentLength = -1) {
  if (contentLength < 0) contentLength = static_cast<int>(body.size());
  return "POST http://h:1/x HTTP/1.1\r\nContent-Length: " + std::to_string(contentLength) +
         "\r\n\r\n" + body;
}

TEST(UrlFormCodec, EncodesSignedUnsignedAndWideNumbersOverTheBody) {
  SampleRequest m;
  m.method = METHOD_POST;
  std::strcpy(m.host, "h");
  m.port = 80;
  m.operation = 2014;  // any operation of the table
  std::strcpy(m.body, "stale=1");
  m.level = 4294967295u;
  m.token = 4294967295u;
  m.delta = -3;
  m.time = 1099511627776ull;
  m.stamp = -1;
  std::strcpy(m.name, "n");
  ASSERT_EQ(0, m.Encode());
  EXPECT_STREQ("level=-1&token=4294967295&delta=-3&time=1099511627776&stamp=-1&name=n", m.body);
  EXPECT_EQ(static_cast<int32_t>(std::strlen(m.body)), m.contentLength);
  EXPECT_EQ(0, Text(m).rfind("POST http://h:80/doorOvertimeRule HTTP/1.1\r\n", 0));
  EXPECT_NE(std::string::npos, Text(m).find("Content-Type: application/octet-stream\r\n"));
  ASSERT_EQ(0, m.Encode());
  EXPECT_STREQ("level=-1&token=4294967295&delta=-3&time=1099511627776&stamp=-1&name=n", m.body);
}

TEST(UrlFormCodec, PathPostsAndAnswers) {
  SamplePost post;
  post.method = METHOD_POST;
  std::strcpy(post.host, "web");
  ASSERT_EQ(0, post.Encode());
  EXPECT_EQ(0, Text(post).rfind("POST http://web/admin/x.action HTTP/1.1\r\n", 0));
  EXPECT_NE(std::string::npos,
            Text(post).find("Content-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n"));

  SampleAnswer answer;
  std::strcpy(answer.name, "a");
  ASSERT_EQ(0, answer.Encode());
  EXPECT_EQ(0, Text(answer).rfind("HTTP/1.1 200 OK\r\n", 0));
  EXPECT_STREQ("name=a", answer.body);
}

TEST(UrlFormCodec, RefusesSeparatorsInTexts) {
  for (const char* name : {"a&b", "a=b", "&", "="}) {
    SCOPED_TRACE(name);
    SampleRequest m;
    std::strcpy(m.body, "kept");
    std::strcpy(m.name, name);
    EXPECT_EQ(-1, m.Encode());
    EXPECT_STREQ("kept", m.body);
    EXPECT_EQ(0, m.encodedLength);
  }
  EXPECT_TRUE(UrlFormTextIsSafe("k", nullptr));
  EXPECT_TRUE(UrlFormTextIsSafe("k", "a,b;c?d"));
}

TEST(UrlFormCodec, Decode) {
  struct Case {
    const char* name;
    std::string text;
    bool lenient;
    int result;  // 1: a byte count
    uint32_t level;
    uint32_t token;
    int32_t delta;
    uint64_t time;
    const char* text8;
  } cases[] = {
      {"all keys, any order", Received("name=abcdefghij&token=4294967295&level=-1&delta=-7&time=-1"),
       false, 1, 4294967295u, 4294967295u, -7, ~0ull, "abcdefg"},
      {"absent keys read 0 and empty", Received("other=1"), false, 1, 0, 0, 0, 0, ""},
      {"a later key wins; a second = moves the split", Received("level=1&level=2&name=x=y"),
       false, 1, 2, 0, 0, 0, ""},
      {"no digits read 0", Received("level=abc&delta=2147483648"), false, 1, 0, 0, 2147483647, 0,
       ""},
      {"strict: a short body is -1", Received("level=1", 20), false, -1, 9, 9, 9, 9, "old"},
      {"lenient: a short body is -2", Received("level=1", 20), true, -2, 9, 9, 9, 9, "old"},
      {"lenient: a large body goes on with what was kept", Received("level=1", 9000), true, 1, 1,
       0, 0, 0, ""},
      {"not HTTP", "nothing\r\n\r\n", true, -1, 9, 9, 9, 9, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SampleRequest plain;
    SamplePost post;
    SampleRequest& m = c.lenient ? post : plain;
    m.level = m.token = 9;
    m.delta = 9;
    m.time = 9;
    std::strcpy(m.name, "old");
    int r = m.Decode(c.text.data(), static_cast<uint32_t>(c.text.size()));
    if (c.result == 1) {
      EXPECT_GT(r, 0);
    } else {
      EXPECT_EQ(c.result, r);
    }
    EXPECT_EQ(c.level, m.level);
    EXPECT_EQ(c.token, m.token);
    EXPECT_EQ(c.delta, m.delta);
    EXPECT_EQ(c.time, m.time);
    EXPECT_STREQ(c.text8, m.name);
  }
}

}  // namespace
