// The shared encode and decode bodies of the catalogue: their wire texts
// byte for byte and their decode rules.
#include "messaging/SharedCodecs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messaging/GrantCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/KeyValueXml.h"

namespace {

const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

// Sample classes shaped as the catalogue declares its users: the first own
// field is the one the shared body reads or writes.
class SampleRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeUrlOnlyRequest(*this); }
  int Decode(const char* t, uint32_t n) override { return DecodeRequireBody(*this, t, n); }
};

class SampleResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* t, uint32_t n) override { return DecodeCheckLength(*this, t, n); }
};

class GrantRequest : public KGMMessageRequest, public DeviceGrantFields {
 public:
  using DeviceGrantFields::id;
  int Encode() override { return EncodeDeviceGrantRequest(*this, *this); }
  int Decode(const char* t, uint32_t n) override {
    return DecodeDeviceGrantRequest(*this, t, n, *this);
  }
};

std::string Head(const HTTPCommon& http) {
  const char* end = std::strstr(http.head, "\r\n\r\n");
  return end ? std::string(http.head, end + 4) : std::string(http.head);
}

std::string Body(const HTTPCommon& http) { return std::string(http.body); }

// A request text of operation `operation` with `body` and its
// Content-Length (or `contentLength` when given).
std::string RequestText(const std::string& body, int contentLength = -1) {
  if (contentLength < 0) contentLength = static_cast<int>(body.size());
  return "POST http://h:1/loginSvr HTTP/1.1\r\nContent-Length: " + std::to_string(contentLength) +
         "\r\n\r\n" + body;
}

std::string ResponseText(const std::string& body, int contentLength = -1) {
  if (contentLength < 0) contentLength = static_cast<int>(body.size());
  return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
         std::to_string(contentLength) + "\r\n\r\n" + body;
}

std::string XmlBody(const std::string& children) {
  return std::string(kDecl) + "<body>\n" + children + "</body>\n";
}

}  // namespace

TEST(SharedCodecsGolden, ShortAnswersAndOnePairRequests) {
  struct Case {
    const char* what;
    int (*encode)(KGMMessageRequest&, KGMMessageResponse&);
    bool request;  // which of the two objects the case encodes
    std::string body;
    int contentType;
  };
  const Case cases[] = {
      {"useless answer", [](KGMMessageRequest&, KGMMessageResponse& r) {
         return EncodeXmlUselessResponse(r); }, false,
       XmlBody("  <useless></useless>\n"), CONTENT_TYPE_XML},
      {"time answer", [](KGMMessageRequest&, KGMMessageResponse& r) {
         return EncodeXmlTimeResponse(r, 0); }, false,
       XmlBody("  <time>0</time>\n"), CONTENT_TYPE_XML},
      {"status answer", [](KGMMessageRequest&, KGMMessageResponse& r) {
         return EncodeXmlStatusResponse(r, 4294967295u); }, false,
       XmlBody("  <status>4294967295</status>\n"), CONTENT_TYPE_XML},
      {"session answer", [](KGMMessageRequest&, KGMMessageResponse& r) {
         return EncodeXmlSessionResponse(r, 17); }, false,
       XmlBody("  <session>17</session>\n"), CONTENT_TYPE_XML},
      {"day answer", [](KGMMessageRequest&, KGMMessageResponse& r) {
         return EncodeXmlDayResponse(r, "0110"); }, false,
       XmlBody("  <day>0110</day>\n"), CONTENT_TYPE_XML},
      {"PTZ answer", [](KGMMessageRequest&, KGMMessageResponse& r) {
         return EncodeXmlPtzResponse(r, "", 0); }, false,
       XmlBody("  <clientname></clientname>\n  <level>0</level>\n  <useless></useless>\n"),
       CONTENT_TYPE_XML},
      {"playback answer", [](KGMMessageRequest&, KGMMessageResponse& r) {
         return EncodeXmlPlaybackResponse(r, "rtsp://a/b", 7, 2, 9); }, false,
       XmlBody("  <session>7</session>\n  <prot>2</prot>\n  <url>rtsp://a/b</url>\n"
               "  <token>9</token>\n"), CONTENT_TYPE_XML},
      {"useless pair", [](KGMMessageRequest& q, KGMMessageResponse&) {
         return EncodeUselessParam(q); }, true, "useless=", CONTENT_TYPE_OCTET_STREAM},
      {"session and useless", [](KGMMessageRequest& q, KGMMessageResponse&) {
         return EncodeSessionUselessParam(q, 17); }, true, "session=17&useless=",
       CONTENT_TYPE_OCTET_STREAM},
      {"session pair", [](KGMMessageRequest& q, KGMMessageResponse&) {
         return EncodeSessionParam(q, 12); }, true, "session=12", CONTENT_TYPE_OCTET_STREAM},
      {"numeric id", [](KGMMessageRequest& q, KGMMessageResponse&) {
         return EncodeNumericIdParam(q, 4294967295u); }, true, "id=4294967295",
       CONTENT_TYPE_OCTET_STREAM},
      {"server list type", [](KGMMessageRequest& q, KGMMessageResponse&) {
         return EncodeServerListType(q, 3); }, true, "type=3", CONTENT_TYPE_OCTET_STREAM},
      {"query session", [](KGMMessageRequest& q, KGMMessageResponse&) {
         return EncodeQuerySessionRequest(q, -5); }, true, "querySession=-5",
       CONTENT_TYPE_OCTET_STREAM},
      {"point query", [](KGMMessageRequest& q, KGMMessageResponse&) {
         const char camera[64] = "cam1";
         const char dev[64] = "dev9";
         return EncodeQueryPointParams(q, 4, camera, 2, dev); }, true,
       "clientid=4&channelno=2&cameraid=cam1&devid=dev9", CONTENT_TYPE_OCTET_STREAM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleRequest q;
    SampleResponse r;
    q.operation = 1;  // "loginSvr"
    q.method = METHOD_POST;
    std::strcpy(q.host, "10.0.0.2");
    q.port = 8080;
    ASSERT_EQ(0, c.encode(q, r));
    HTTPCommon& http = c.request ? static_cast<HTTPCommon&>(q) : static_cast<HTTPCommon&>(r);
    EXPECT_EQ(c.body, Body(http));
    EXPECT_EQ(static_cast<int>(c.body.size()), http.contentLength);
    EXPECT_EQ(c.contentType, http.contentType);
    if (c.request) {
      EXPECT_STREQ("http://10.0.0.2:8080/loginSvr", q.url);
    }
    EXPECT_EQ(Head(http).size() + c.body.size(), static_cast<size_t>(http.encodedLength));
  }
  // The lengths the wire sizes are known by.
  SampleResponse r;
  ASSERT_EQ(0, EncodeXmlUselessResponse(r));
  EXPECT_EQ(77, r.contentLength);
  ASSERT_EQ(0, EncodeXmlTimeResponse(r, 0));
  EXPECT_EQ(72, r.contentLength);
  ASSERT_EQ(0, EncodeXmlPtzResponse(r, "", 0));
  EXPECT_EQ(124, r.contentLength);
}

TEST(SharedCodecsGolden, UselessPairWholeText) {
  SampleRequest q;
  q.operation = 1;
  q.method = METHOD_POST;
  std::strcpy(q.host, "h");
  q.port = 1;
  ASSERT_EQ(0, EncodeUselessParam(q));
  EXPECT_EQ(
      "POST http://h:1/loginSvr HTTP/1.1\r\nContent-Length: 8\r\n"
      "Content-Type: application/octet-stream\r\n"
      "KGM_Asynch:operation=loginSvr&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\nuseless=",
      std::string(q.head, static_cast<size_t>(q.encodedLength)));
}

TEST(SharedCodecsGolden, GrantChannelStrings) {
  GrantRequest q;
  q.operation = 67;
  q.method = METHOD_POST;
  ASSERT_EQ(0, q.Encode());
  EXPECT_EQ("id=&reserved=0&diskspace=0&diskfailed=0&clientid=0&level=0&ptzRight=0&ptzChannel=0"
            "&configRight=0&configChannel=0&alarmRight=0&alarmChannel=0&statusRight=0"
            "&videoRight=0&videoChannel=0",
            Body(q));

  char text[kGrantChannels + 1];
  uint8_t flags[kGrantChannels] = {};
  flags[0] = 1;
  flags[5] = 7;
  GrantChannelText(flags, kGrantChannels, text);
  EXPECT_STREQ("100001", text);
  std::memset(flags, 0, sizeof(flags));
  flags[2047] = 1;
  GrantChannelText(flags, kGrantChannels, text);
  EXPECT_EQ(std::string(2047, '0') + "1", text);

  // The long string goes whole, also through a 1024-byte pair buffer.
  GrantRequest big;
  big.operation = 67;
  big.method = METHOD_POST;
  big.ptzChannel[2047] = 1;
  std::strcpy(big.id, "dev");
  ASSERT_EQ(0, big.Encode());
  EXPECT_NE(nullptr, std::strstr(big.body, ("&ptzChannel=" + std::string(2047, '0') + "1&").c_str()));
  GrantRequest back;
  std::string wire(big.head, static_cast<size_t>(big.encodedLength));
  ASSERT_GT(back.Decode(wire.data(), static_cast<uint32_t>(wire.size())), 0);
  EXPECT_EQ(1, back.ptzChannel[2047]);
  EXPECT_EQ(0, back.ptzChannel[2046]);
  EXPECT_STREQ("dev", back.id);
}

TEST(SharedCodecsDecode, OneElementAnswers) {
  enum Body { kEmptyBody, kPtz, kStatus, kTime, kResult, kSession, kDay };
  struct Case {
    const char* what;
    Body body;
    std::string text;
    int result;  // -1, -2, or 1 for the consumed length
    const char* useless;
    uint32_t number;  // the first own field after the decode (start 99)
  };
  const std::string full = ResponseText(XmlBody("  <useless>abcdef</useless>\n"));
  const std::string none = ResponseText(XmlBody("  <x>1</x>\n"));
  const std::string emptyUseless = ResponseText(XmlBody("  <useless></useless>\n"));
  const std::string shortBody = ResponseText(XmlBody("  <useless>ab</useless>\n"), 100)
                                    .substr(0, 60);
  const std::string wrongRoot = ResponseText(std::string(kDecl) + "<top><useless>a</useless></top>\n");
  const Case cases[] = {
      {"empty body: optional useless present", kEmptyBody, full, 1, "abc", 99},
      {"empty body: useless missing is fine", kEmptyBody, none, 1, "", 99},
      {"empty body: empty element leaves the text", kEmptyBody, emptyUseless, 1, "", 99},
      {"empty body: root not body", kEmptyBody, wrongRoot, -1, "", 99},
      {"empty body: short body is -1", kEmptyBody,
       ResponseText(XmlBody("  <useless>ab</useless>\n"), 500), -1, "", 99},
      {"empty body: not XML", kEmptyBody, ResponseText("<<<"), -1, "", 99},
      {"empty body: broken HTTP", kEmptyBody, "garbage\r\n\r\n", -1, "", 99},
      {"ptz: useless required", kPtz, ResponseText(XmlBody("  <level>300</level>\n")), -1, "", 44},
      {"ptz: level low bits", kPtz,
       ResponseText(XmlBody("  <level>300</level>\n  <useless>ok</useless>\n")), 1, "ok", 44},
      {"status required", kStatus, none, -1, "", 99},
      {"status read", kStatus, ResponseText(XmlBody("  <status>-1</status>\n")), 1, "",
       4294967295u},
      {"status without text leaves the field", kStatus,
       ResponseText(XmlBody("  <status></status>\n")), 1, "", 99},
      {"time required", kTime, none, -1, "", 99},
      {"time read", kTime, ResponseText(XmlBody("  <time>4294967296</time>\n")), 1, "",
       4294967295u},
      {"result read", kResult, ResponseText(XmlBody("  <result>5x</result>\n")), 1, "", 5},
      {"session required", kSession, none, -1, "", 99},
      {"session short body strict", kSession, shortBody, -1, "", 99},
      {"day optional", kDay, none, 1, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleResponse r;
    uint32_t number = 99;
    uint8_t level = 0;
    char name[64] = {};
    char day[128] = {};
    const char* t = c.text.data();
    const uint32_t n = static_cast<uint32_t>(c.text.size());
    int got = 0;
    switch (c.body) {
      case kEmptyBody: got = DecodeXmlEmptyBody(r, t, n); break;
      case kPtz: got = DecodeXmlPtzResponse(r, t, n, name, level); number = level; break;
      case kStatus: got = DecodeXmlStatusResponse(r, t, n, number); break;
      case kTime: got = DecodeXmlTimeResponse(r, t, n, number); break;
      case kResult: got = DecodeXmlResultResponse(r, t, n, number); break;
      case kSession: got = DecodeXmlSessionResponse(r, t, n, number); break;
      case kDay: got = DecodeXmlDayResponse(r, t, n, day); number = 0; break;
    }
    if (c.result > 0) {
      EXPECT_EQ(static_cast<int>(c.text.size()), got);
    } else {
      EXPECT_EQ(c.result, got);
    }
    EXPECT_STREQ(c.useless, r.useless);
    EXPECT_EQ(c.number, number);
  }
}

TEST(SharedCodecsDecode, FormBodies) {
  SampleRequest q;
  uint32_t session = 1;
  // The last occurrence wins; "useless" keeps three characters.
  std::string text = RequestText("session=12&useless=abcdef&session=34");
  ASSERT_EQ(static_cast<int>(text.size()),
            DecodeSessionParam(q, text.data(), static_cast<uint32_t>(text.size()), session));
  EXPECT_EQ(34u, session);
  EXPECT_STREQ("abc", q.useless);

  // The session-only decode ignores "useless".
  SampleRequest q2;
  text = RequestText("useless=xy&session=7");
  ASSERT_GT(DecodeSessionOnlyParam(q2, text.data(), static_cast<uint32_t>(text.size()), session), 0);
  EXPECT_EQ(7u, session);
  EXPECT_STREQ("", q2.useless);

  // A short body changes nothing.
  text = RequestText("session=5", 20);
  EXPECT_EQ(-1, DecodeSessionField(q2, text.data(), static_cast<uint32_t>(text.size()), session));
  EXPECT_EQ(7u, session);

  // Id texts: 63 or 127 characters kept; 124 of a value fit the token.
  char id64[64] = {};
  char id128[128] = {};
  const std::string longValue(200, 'v');
  text = RequestText("x=1&id=" + longValue);
  ASSERT_GT(DecodeIdParam(q, text.data(), static_cast<uint32_t>(text.size()), id64), 0);
  EXPECT_EQ(std::string(63, 'v'), id64);
  ASSERT_GT(DecodeIdParam(q, text.data(), static_cast<uint32_t>(text.size()), id128), 0);
  EXPECT_EQ(std::string(124, 'v'), id128);

  // Point query: 512-byte tokens, texts cut at 63.
  uint32_t clientid = 0, channelno = 0;
  char camera[64] = {}, dev[64] = {};
  text = RequestText(" devid = d1 &cameraid=" + longValue + "&channelno=-1&clientid=9");
  ASSERT_GT(DecodeQueryPointParams(q, text.data(), static_cast<uint32_t>(text.size()), clientid,
                                   camera, channelno, dev), 0);
  EXPECT_EQ(9u, clientid);
  EXPECT_EQ(4294967295u, channelno);
  EXPECT_EQ(std::string(63, 'v'), camera);
  EXPECT_STREQ("d1", dev);

  // Query session: atoi through the UrlHelper; absent reads 0.
  int32_t querySession = 5;
  text = RequestText("querySession=-12");
  ASSERT_GT(DecodeQuerySessionParam(q, text.data(), static_cast<uint32_t>(text.size()),
                                    querySession), 0);
  EXPECT_EQ(-12, querySession);
  text = RequestText("other=1");
  ASSERT_GT(DecodeQuerySessionParam(q, text.data(), static_cast<uint32_t>(text.size()),
                                    querySession), 0);
  EXPECT_EQ(0, querySession);
}

TEST(SharedCodecsDecode, CompletenessAround8192) {
  // A valid answer padded with blanks to `total` body bytes, of which
  // `sent` arrive.
  auto text = [](int total, int sent) {
    std::string body = XmlBody("  <useless>ok</useless>\n");
    body.resize(static_cast<size_t>(total), ' ');
    return ResponseText(body.substr(0, static_cast<size_t>(sent)), total);
  };
  enum Body { kStrict, kLenient, kCheckLength, kCheckStrict, kRequireBody, kUnknown };
  const struct {
    const char* what;
    Body body;
    int total, sent;
    int result;  // 1: the consumed length
  } cases[] = {
      {"strict, complete", kStrict, 8191, 8191, 1},
      {"strict, short below 8192", kStrict, 8191, 100, -1},
      {"strict, large", kStrict, 9000, 9000, -1},
      {"lenient, short below 8192", kLenient, 8191, 100, -2},
      {"lenient, large goes on with the bytes kept", kLenient, 9000, 9000, 1},
      {"lenient, large and short", kLenient, 9000, 8500, 1},
      {"check length, short below 8192", kCheckLength, 8191, 100, -2},
      {"check length, large", kCheckLength, 10000, 50, 1},
      {"check length strict, short below 8192", kCheckStrict, 100, 60, -1},
      {"check length strict, large", kCheckStrict, 10000, 50, 1},
      {"require body, large", kRequireBody, 9000, 9000, -1},
      {"require body, complete", kRequireBody, 8191, 8191, 1},
      {"unknown packet, large", kUnknown, 10000, 50, 1},
      {"unknown packet, short", kUnknown, 100, 60, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SampleResponse r;
    const std::string t = text(c.total, c.sent);
    const uint32_t n = static_cast<uint32_t>(t.size());
    int got = 0;
    switch (c.body) {
      case kStrict: got = DecodeXmlEmptyResponse(r, t.data(), n); break;
      case kLenient: got = DecodeXmlUselessResponse(r, t.data(), n); break;
      case kCheckLength: got = DecodeCheckLength(r, t.data(), n); break;
      case kCheckStrict: got = DecodeCheckLengthStrict(r, t.data(), n); break;
      case kRequireBody: got = DecodeRequireBody(r, t.data(), n); break;
      case kUnknown: got = DecodeUnknownPacket(r, t.data(), n); break;
    }
    if (c.result > 0) {
      const size_t head = t.find("\r\n\r\n") + 4;
      const int kept = c.sent < kHttpBodyCapacity ? c.sent : kHttpBodyCapacity;
      EXPECT_EQ(static_cast<int>(head) + kept, got);
    } else {
      EXPECT_EQ(c.result, got);
    }
    if (c.body == kLenient && got > 0) {
      EXPECT_STREQ("ok", r.useless);
    }
  }
}

TEST(SharedCodecsDecode, GrantChannelsAndPlaybackAnswer) {
  // Channel strings: '0' clears, anything else sets; flags past the value
  // keep theirs; alarmChannel takes at most 256 characters.
  GrantRequest q;
  q.alarmChannel[2] = 1;
  q.alarmChannel[5] = 1;
  q.ptzChannel[2047] = 1;
  std::string text = RequestText("alarmChannel=1x0&ptzChannel=" + std::string(2048, '0') +
                                 "&configChannel=" + std::string(300, '1') +
                                 "&level=300&reserved=-1&id=" + std::string(70, 'i') +
                                 "&alarmChannel=" + std::string(300, '1').replace(0, 3, "1x0"));
  ASSERT_EQ(static_cast<int>(text.size()),
            q.Decode(text.data(), static_cast<uint32_t>(text.size())));
  EXPECT_EQ(1, q.alarmChannel[0]);
  EXPECT_EQ(1, q.alarmChannel[1]);
  EXPECT_EQ(0, q.alarmChannel[2]);
  EXPECT_EQ(1, q.alarmChannel[255]);
  EXPECT_EQ(0, q.ptzChannel[2047]);
  EXPECT_EQ(1, q.configChannel[299]);
  EXPECT_EQ(0, q.configChannel[300]);
  EXPECT_EQ(44, q.level);
  EXPECT_EQ(4294967295u, q.reserved);
  EXPECT_EQ(std::string(63, 'i'), q.id);
  // A short body changes nothing.
  GrantRequest untouched;
  text = RequestText("level=3", 50);
  EXPECT_EQ(-1, untouched.Decode(text.data(), static_cast<uint32_t>(text.size())));
  EXPECT_EQ(0, untouched.level);
  // "&" in the id is not sent.
  std::strcpy(untouched.id, "a&level=9");
  EXPECT_EQ(-1, untouched.Encode());

  // The playback answer: four required elements read token, url, prot,
  // session; a missing one stops the decode with what was read before.
  const struct {
    const char* what;
    std::string children;
    int result;
    uint32_t session, token;
    unsigned prot;
    const char* url;
  } cases[] = {
      {"all four", "  <session>7</session>\n  <prot>258</prot>\n  <url>rtsp://a</url>\n"
                   "  <token>9</token>\n", 1, 7, 9, 2, "rtsp://a"},
      {"no session", "  <prot>1</prot>\n  <url>u</url>\n  <token>9</token>\n", -1, 5, 9, 1, "u"},
      {"no token", "  <session>7</session>\n  <prot>1</prot>\n  <url>u</url>\n", -1, 5, 5, 5, "old"},
      {"empty url keeps the text", "  <session>7</session>\n  <prot>1</prot>\n  <url></url>\n"
                                   "  <token>9</token>\n", 1, 7, 9, 1, "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SampleResponse r;
    char url[1024] = "old";
    uint32_t session = 5, token = 5;
    uint8_t prot = 5;
    const std::string t = ResponseText(XmlBody(c.children));
    const int got = DecodeXmlPlaybackResponse(r, t.data(), static_cast<uint32_t>(t.size()), url,
                                              session, prot, token);
    EXPECT_EQ(c.result > 0 ? static_cast<int>(t.size()) : c.result, got);
    EXPECT_EQ(c.session, session);
    EXPECT_EQ(c.token, token);
    EXPECT_EQ(c.prot, prot);
    EXPECT_STREQ(c.url, url);
  }
}

TEST(SharedCodecsDecode, WebResultKeepsFifteenCharacters) {
  const struct {
    std::string text;
    int result;  // 1: the consumed length
    const char* kept;
  } cases[] = {
      {ResponseText("ok"), 1, "ok"},
      {ResponseText(std::string(40, 'r')), 1, "rrrrrrrrrrrrrrr"},
      {ResponseText(std::string("ab\0cd", 5)), 1, "ab"},
      {ResponseText("ok", 10), -1, "old"},
  };
  for (const auto& c : cases) {
    SampleResponse r;
    char result[16] = "old";
    const int got = DecodeWebResult(r, c.text.data(), static_cast<uint32_t>(c.text.size()), result);
    EXPECT_EQ(c.result > 0 ? static_cast<int>(c.text.size()) : c.result, got);
    EXPECT_STREQ(c.kept, result);
  }
}
