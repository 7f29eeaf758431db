#include "messaging/HTTPCommon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Plain HTTP parts without a message around them; the extra-header hook
// records what reaches it.
class ProbeRequest : public HTTPRequest {
 public:
  int ParseExtraHeader(const char* line) override {
    extra.push_back(line);
    return 0;
  }
  std::vector<std::string> extra;
};

class ProbeResponse : public HTTPResponse {};

std::string Text(const HTTPCommon& h) { return std::string(h.head, h.encodedLength); }

}  // namespace

TEST(HTTPCommonTest, RequestStartLinesByMethod) {
  struct Case {
    int32_t method;
    const char* line;  // "" when no start line is built
  };
  const Case cases[] = {
      {METHOD_GET, "GET /x HTTP/1.1\r\n"},         {METHOD_PUT, "PUT /x HTTP/1.1\r\n"},
      {METHOD_POST, "POST /x HTTP/1.1\r\n"},       {METHOD_OPTIONS, "OPTIONS /x RTSP/1.0\r\n"},
      {METHOD_INVITE, "INVITE /x SIP/2.0\r\n"},    {METHOD_ACK, "ACK /x SIP/2.0\r\n"},
      {METHOD_BYE, "BYE /x SIP/2.0\r\n"},          {METHOD_INFO, "INFO /x SIP/2.0\r\n"},
      {METHOD_REGISTER, "REGISTER /x SIP/2.0\r\n"}, {METHOD_DESCRIBE, "DESCRIBE /x RTSP/1.0\r\n"},
      {METHOD_ANNOUNCE, "ANNOUNCE /x RTSP/1.0\r\n"}, {METHOD_SETUP, "SETUP /x RTSP/1.0\r\n"},
      {METHOD_PLAY, "PLAY /x RTSP/1.0\r\n"},       {METHOD_PAUSE, "PAUSE /x RTSP/1.0\r\n"},
      {METHOD_TEARDOWN, "TEARDOWN /x RTSP/1.0\r\n"},
      {METHOD_GET_PARAMETER, "GET_PARAMETER /x RTSP/1.0\r\n"},
      {METHOD_SET_PARAMETER, "SET_PARAMETER /x RTSP/1.0\r\n"},
      {METHOD_REDIRECT, "REDIRECT /x RTSP/1.0\r\n"}, {METHOD_RECORD, "RECORD /x RTSP/1.0\r\n"},
      {METHOD_OTHER, ""},                          {METHOD_UNKNOWN, ""},
      {METHOD_NONE, ""},
  };
  for (const Case& c : cases) {
    ProbeRequest r;
    r.method = c.method;
    std::strcpy(r.url, "/x");
    ASSERT_EQ(0, r.Encode());
    EXPECT_EQ(std::string(c.line) + "Content-Length: 0\r\n\r\n", Text(r)) << c.method;
  }
}

TEST(HTTPCommonTest, ResponseStartLinesByProtocol) {
  const struct {
    int32_t protocol;
    const char* line;
  } cases[] = {{PROTOCOL_HTTP, "HTTP/1.1 200 OK\r\n"},
               {PROTOCOL_SIP, "SIP/2.0 200 OK\r\n"},
               {PROTOCOL_RTSP, "RTSP/1.0 200 OK\r\n"},
               {7, ""}};
  for (const auto& c : cases) {
    ProbeResponse r;
    r.protocol = c.protocol;
    ASSERT_EQ(0, r.Encode());
    EXPECT_EQ(std::string(c.line) + "Content-Length: 0\r\n\r\n", Text(r));
  }
}

TEST(HTTPCommonTest, HeaderOrderAndContentTypeRules) {
  ProbeRequest r;
  r.method = METHOD_POST;
  std::strcpy(r.url, "/u");
  std::strcpy(r.publicMethods, "GET");
  std::strcpy(r.via, "v");
  std::strcpy(r.from, "f");
  std::strcpy(r.HTTPCommon::session, "s1");
  r.token = 4;
  r.maxForwards = 0;  // numbers are written only above 0
  r.bandwidth = 9;
  r.contentType = CONTENT_TYPE_XML;
  std::strcpy(r.body, "<a/>");
  ASSERT_EQ(0, r.Encode());
  EXPECT_EQ(
      "POST /u HTTP/1.1\r\nContent-Length: 4\r\nContent-Type: text/xml\r\nFrom: f\r\nVia: v\r\n"
      "Session: s1\r\nBandwidth: 9\r\nPublic: GET\r\nToken: 4\r\n\r\n<a/>",
      Text(r));

  // Code 0 writes the text even when empty; -1 writes it only when set.
  ProbeResponse custom;
  custom.contentType = CONTENT_TYPE_CUSTOM;
  ASSERT_EQ(0, custom.Encode());
  EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nContent-Type: \r\n\r\n", Text(custom));
  ProbeResponse unset;
  ASSERT_EQ(0, unset.Encode());
  EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", Text(unset));
  std::strcpy(unset.contentTypeText, "TEXT/XML");
  ASSERT_EQ(0, unset.Encode());
  EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nContent-Type: TEXT/XML\r\n\r\n", Text(unset));
}

TEST(HTTPCommonTest, DecodeResultCodes) {
  const std::string head = "POST /p HTTP/1.1\r\nContent-Length: 500\r\n\r\n";
  const int H = static_cast<int>(head.size());
  struct Case {
    const char* name;
    std::string text;
    int expected;
    int bodyLength;
  };
  const Case cases[] = {
      {"blank line at start", "\r\n\r\nPOST / HTTP/1.1\r\n\r\n", kDecodeNoHead, 0},
      {"no blank line yet", "POST / HTTP/1.1\r\nContent-Length: 3\r\n", kDecodeNoHead, 0},
      {"empty text", "", kDecodeNoHead, 0},
      {"unknown method", "FETCH / HTTP/1.1\r\n\r\n", kDecodeError, 0},
      {"no Content-Length", "GET / HTTP/1.1\r\nHost: h\r\n\r\nxyz", 27, 0},
      {"Content-Length 0", "GET / HTTP/1.1\r\nContent-Length: 0\r\n\r\nxyz", 37, 0},
      {"partial body", head + std::string(200, 'b'), H + 200, 200},
      {"body and next message", head + std::string(500, 'b') + "GET", H + 500, 500},
  };
  for (const Case& c : cases) {
    ProbeRequest r;
    EXPECT_EQ(c.expected, r.Decode(c.text.data(), static_cast<uint32_t>(c.text.size()))) << c.name;
    EXPECT_EQ(c.bodyLength, r.bodyLength) << c.name;
  }
  ProbeRequest unknown;
  std::string text = "FETCH / HTTP/1.1\r\n\r\n";
  unknown.Decode(text.data(), static_cast<uint32_t>(text.size()));
  EXPECT_EQ(METHOD_UNKNOWN, unknown.method);
  EXPECT_EQ(kDecodeBadMethod, unknown.ParseStartLine("FETCH / HTTP/1.1\r\n\r\n"));
}

TEST(HTTPCommonTest, BodyBoundariesNeverReadOrWritePastTheirEnds) {
  // Heap buffers of the exact size: AddressSanitizer catches any read past
  // the received bytes.
  for (int bodySize : {8191, 8192, 8193, 10000}) {
    std::string head = "POST /p HTTP/1.1\r\nContent-Length: " + std::to_string(bodySize) + "\r\n\r\n";
    std::vector<char> text(head.begin(), head.end());
    text.insert(text.end(), static_cast<size_t>(bodySize), 'z');
    ProbeRequest r;
    int result = r.Decode(text.data(), static_cast<uint32_t>(text.size()));
    int kept = bodySize < kHttpBodyCapacity ? bodySize : kHttpBodyCapacity;
    EXPECT_EQ(static_cast<int>(head.size()) + kept, result) << bodySize;
    EXPECT_EQ(kept, r.bodyLength);
    EXPECT_EQ(static_cast<size_t>(kept), std::strlen(r.body)) << "body stays terminated";
  }
}

TEST(HTTPCommonTest, HeaderParsingRules) {
  std::string text =
      "POST http://h:1/op?x=1 HTTP/1.1\r\n"
      "content-length: 3\r\n"
      "Content-Type: text/xml; charset=UTF-8\r\n"
      "CSeq: 1\r\nCSeq: 2\r\n"
      "no colon here\r\n"
      "KGM_Asynch:operation=x\r\n"
      "Max-Forwards: 70\r\n"
      "\r\nabc";
  ProbeRequest r;
  ASSERT_EQ(static_cast<int>(text.size()), r.Decode(text.data(), static_cast<uint32_t>(text.size())));
  EXPECT_EQ(METHOD_POST, r.method);
  EXPECT_STREQ("http://h:1/op?x=1", r.url);
  EXPECT_EQ(3, r.contentLength);
  EXPECT_EQ(CONTENT_TYPE_UNSET, r.contentType);
  EXPECT_STREQ("text/xml; charset=UTF-8", r.contentTypeText);
  EXPECT_STREQ("2", r.cseq);
  EXPECT_EQ(70, r.maxForwards);
  EXPECT_EQ((std::vector<std::string>{"no colon here", "KGM_Asynch:operation=x"}), r.extra);
  EXPECT_STREQ("abc", r.body);

  ProbeRequest sip;
  std::string invite = "INVITE sip:a SIP/2.0\r\n\r\n";
  sip.Decode(invite.data(), static_cast<uint32_t>(invite.size()));
  EXPECT_EQ(METHOD_INVITE, sip.method);
  EXPECT_EQ(PROTOCOL_SIP, sip.protocol);
  ProbeRequest rtsp;
  std::string getParameter = "GET_PARAMETER rtsp://a RTSP/1.0\r\n\r\n";
  rtsp.Decode(getParameter.data(), static_cast<uint32_t>(getParameter.size()));
  EXPECT_EQ(METHOD_GET_PARAMETER, rtsp.method);
  ProbeRequest del;
  std::string deletion = "DELETE /x HTTP/1.1\r\n\r\n";
  del.Decode(deletion.data(), static_cast<uint32_t>(deletion.size()));
  EXPECT_EQ(METHOD_OTHER, del.method);
}

TEST(HTTPCommonTest, ResponseStatusAndReason) {
  const struct {
    const char* text;
    int status;
    const char* reason;
    int protocol;
  } cases[] = {
      {"HTTP/1.1 404 Not Found\r\nServer: a b c\r\n\r\n", 404, "Not Found", PROTOCOL_HTTP},
      {"RTSP/1.0 200 OK\r\n\r\n", 200, "OK", PROTOCOL_RTSP},
      {"SIP/2.0 180 Ringing\r\n\r\n", 180, "Ringing", PROTOCOL_SIP},
      // No reason of its own: never taken from a later header line.
      {"HTTP/1.1 204\r\nServer: a b c\r\n\r\n", 204, "", PROTOCOL_HTTP},
  };
  for (const auto& c : cases) {
    ProbeResponse r;
    std::string text = c.text;
    ASSERT_GT(r.Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
    EXPECT_EQ(c.status, r.status) << c.text;
    EXPECT_STREQ(c.reason, r.reason) << c.text;
    EXPECT_EQ(c.protocol, r.protocol);
  }
}

TEST(HTTPCommonTest, StrToIntReadsDigitsOnlyAndSaturates) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {{"", 0},          {"0", 0},          {"123", 123},
               {"1x", 1},        {"x1", 0},         {"-5", 0},
               {"2147483647", 2147483647},          {"2147483648", 2147483647},
               {"99999999999", 2147483647},         {"00012", 12}};
  for (const auto& c : cases) EXPECT_EQ(c.value, StrToInt(c.text)) << c.text;

  // So a Content-Length like these cannot turn into a wild length.
  ProbeRequest r;
  std::string text = "POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\nabc";
  EXPECT_EQ(static_cast<int>(text.size()), r.Decode(text.data(), static_cast<uint32_t>(text.size())));
  EXPECT_EQ(2147483647, r.contentLength);
  EXPECT_EQ(3, r.bodyLength);
}

TEST(HTTPCommonTest, CopyTokenAndTrim) {
  char out[8];
  CopyToken("ab cd\r\nx", ' ', out, sizeof(out));
  EXPECT_STREQ("ab", out);
  CopyToken("abcd\r\nx y", ' ', out, sizeof(out));
  EXPECT_STREQ("abcd", out);
  CopyToken("abcdefghij", ' ', out, sizeof(out));
  EXPECT_STREQ("abcdefg", out);
  CopyToken("\r\nabc", ':', out, sizeof(out));
  EXPECT_STREQ("\r\nabc", out);
  char text[] = " \t\b\f\r\nv a\n ";
  TrimText(text);
  EXPECT_STREQ("v a", text);
}

TEST(HTTPCommonTest, EncodeLargeBodyCountsItButCopiesNothing) {
  ProbeRequest r;
  r.method = METHOD_POST;
  std::strcpy(r.url, "/u");
  r.contentLength = 9000;
  ASSERT_EQ(0, r.Encode());
  const std::string head = "POST /u HTTP/1.1\r\nContent-Length: 9000\r\n\r\n";
  EXPECT_EQ(head, std::string(r.head));
  EXPECT_EQ(static_cast<int>(head.size()) + 9000, r.encodedLength);
  EXPECT_EQ(static_cast<int>(head.size()), r.EncodedHeadLength());
}

TEST(HTTPCommonTest, EncodeRefusesWhatDoesNotFitTheHeadBuffer) {
  ProbeRequest r;
  r.method = METHOD_POST;
  std::memset(r.url, 'u', 1000);
  r.url[1000] = '\0';
  std::memset(r.body, 'b', 8191);
  EXPECT_EQ(-1, r.Encode());
  EXPECT_EQ(0, r.encodedLength);

  // A body that just fits goes out whole.
  ProbeRequest fit;
  fit.method = METHOD_POST;
  std::strcpy(fit.url, "/u");
  std::memset(fit.body, 'b', 8191);
  ASSERT_EQ(0, fit.Encode());
  EXPECT_EQ(std::string(8191, 'b'), std::string(fit.head + fit.EncodedHeadLength(), 8191));

  // A URL too long for its start line is refused instead of sent cut.
  ProbeRequest longUrl;
  longUrl.method = METHOD_POST;
  std::memset(longUrl.url, 'u', 1023);
  longUrl.url[1023] = '\0';
  EXPECT_EQ(-1, longUrl.Encode());
}

TEST(HTTPCommonTest, FindHeadLength) {
  EXPECT_EQ(-1, FindHeadLength("\r\n\r\nx", 5));
  EXPECT_EQ(-1, FindHeadLength("ab\r\n\r", 5));
  EXPECT_EQ(6, FindHeadLength("ab\r\n\r\n", 6));
  const char withNul[] = {'a', '\0', 'b', '\r', '\n', '\r', '\n'};
  EXPECT_EQ(7, FindHeadLength(withNul, 7));
}
