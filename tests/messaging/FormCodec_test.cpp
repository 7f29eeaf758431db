#include "messaging/FormCodec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"
#include "tests/logging/LogCapture.h"

namespace {

// Two sample declarations, the way the message families declare classes.
class KGMSampleFormRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return FormDecode(*this, kSpec, t, n); }
  uint32_t type = 0;
  uint32_t status = 0;
  char message[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};
const CodecField KGMSampleFormRequest::kFields[] = {
    Field<&KGMSampleFormRequest::type>("type"),
    Field<&KGMSampleFormRequest::status>("status"),
    Field<&KGMSampleFormRequest::message>("message", kFieldLast),
};
const FormSpec KGMSampleFormRequest::kSpec = MakeFormSpec(KGMSampleFormRequest::kFields, 32, 32, false);

class KGMSampleMixedRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return FormDecode(*this, kSpec, t, n); }
  int32_t level = 0;
  int32_t wide = 0;
  uint64_t big = 0;
  int64_t delta = 0;
  double ratio = 0;
  std::string note;
  char name[8] = {};
  char extra[16] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};
const CodecField KGMSampleMixedRequest::kFields[] = {
    Field<&KGMSampleMixedRequest::level>("level"),
    Field<&KGMSampleMixedRequest::wide>("wide", kFieldI32AsU32),
    Field<&KGMSampleMixedRequest::big>("big"),
    Field<&KGMSampleMixedRequest::delta>("delta"),
    Field<&KGMSampleMixedRequest::ratio>("ratio"),
    Field<&KGMSampleMixedRequest::note>("note"),
    Literal("name="),
    Field<&KGMSampleMixedRequest::name>("name", kFieldDirect),
    Field<&KGMSampleMixedRequest::extra>("extra", kFieldOptionalPair),
};
const FormSpec KGMSampleMixedRequest::kSpec = [] {
  FormSpec spec = MakeFormSpec(KGMSampleMixedRequest::kFields, 128, 128, true);
  spec.url = FormUrl::OperationQuery;
  return spec;
}();

std::string Wire(const HTTPCommon& h) { return std::string(h.head, h.encodedLength); }

// A received form request around `body`.
std::string Received(const std::string& body, int contentLength = -1) {
  if (contentLength < 0) contentLength = static_cast<int>(body.size());
  return "POST /x HTTP/1.1\r\nContent-Length: " + std::to_string(contentLength) +
         "\r\nKGM_Asynch:operation=cuLogin\r\n\r\n" + body;
}

}  // namespace

TEST(FormCodecTest, GoldenRequestText) {
  KGMSampleFormRequest r;
  r.operation = 41;
  r.method = METHOD_POST;
  std::strcpy(r.host, "10.0.0.1");
  r.port = 8080;
  r.type = 3;
  r.status = 1;
  ASSERT_EQ(0, r.Encode());
  EXPECT_EQ(
      "POST http://10.0.0.1:8080/cuLogin HTTP/1.1\r\n"
      "Content-Length: 24\r\n"
      "Content-Type: application/octet-stream\r\n"
      "KGM_Asynch:operation=cuLogin&session=0&sequence=0&unit=UnKnown&id=0\r\n"
      "\r\n"
      "type=3&status=1&message=",
      Wire(r));

  // Encoding again rebuilds the same text: the pairs are rewritten, not
  // appended a second time.
  const std::string first = Wire(r);
  ASSERT_EQ(0, r.Encode());
  EXPECT_STREQ("type=3&status=1&message=", r.body);
  EXPECT_EQ(first, Wire(r));

  // Text the sender put into the body first stays in front, once.
  KGMSampleFormRequest prefixed;
  prefixed.operation = 41;
  prefixed.method = METHOD_POST;
  std::strcpy(prefixed.body, "x=1&");
  ASSERT_EQ(0, prefixed.Encode());
  ASSERT_EQ(0, prefixed.Encode());
  EXPECT_STREQ("x=1&type=0&status=0&message=", prefixed.body);
}

TEST(FormCodecTest, TextTheSenderWritesAfterAnEncodeOrDecodeStaysInFront) {
  // Two encoders over the same rule: a spec's pairs, and the shared id
  // piece (as the U-disk check sends it).
  const struct {
    const char* name;
    int (*encode)(KGMSampleFormRequest&);
    const char* pairs;  // what the encoder appends for the fields below
  } encoders[] = {
      {"spec pairs", [](KGMSampleFormRequest& r) { return r.Encode(); },
       "type=3&status=1&message="},
      {"id piece", [](KGMSampleFormRequest& r) { return EncodeIdParam(r, "U42"); }, "id=U42"},
  };
  const std::string kSameLength = "<as long as the body>";
  const struct {
    const char* name;
    bool decodeFirst;     // the pairs arrive by Decode instead of a first Encode
    const char* before;   // the sender's text before the first Encode
    std::string written;  // what the sender writes into the body afterwards
    const char* kept;     // what stands in front of the pairs at the end
  } cases[] = {
      {"a plain second encode", false, "a=1&", "", "a=1&"},
      {"longer text after an encode", false, "a=1&", "abc=12345&", "abc=12345&"},
      {"shorter text after an encode", false, "abc=12345&", "a=1&", "a=1&"},
      {"text as long as the body after an encode", false, "a=1&", kSameLength, nullptr},
      {"a plain encode after a decode", true, "", "", ""},
      {"text after a decode", true, "", "tag=9&", "tag=9&"},
      {"text as long as the body after a decode", true, "", kSameLength, nullptr},
  };
  for (const auto& e : encoders) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(e.name) + ": " + c.name);
      KGMSampleFormRequest r;
      r.operation = 41;
      r.method = METHOD_POST;
      r.type = 3;
      r.status = 1;
      if (c.decodeFirst) {
        const std::string text = Received(e.pairs);
        ASSERT_GT(r.Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
        ASSERT_STREQ(e.pairs, r.body);
      } else {
        std::strcpy(r.body, c.before);
        ASSERT_EQ(0, e.encode(r));
        ASSERT_EQ(std::string(c.before) + e.pairs, r.body);
      }
      std::string kept = c.kept ? c.kept : "";
      if (c.written == kSameLength) {
        kept.assign(std::strlen(r.body), 'z');
        std::strcpy(r.body, kept.c_str());
      } else if (!c.written.empty()) {
        std::memset(r.body, 0, sizeof(r.body));
        std::strcpy(r.body, c.written.c_str());
      }
      ASSERT_EQ(0, e.encode(r));
      const std::string expected = kept + e.pairs;
      EXPECT_EQ(expected, r.body);
      EXPECT_EQ(static_cast<int>(expected.size()), r.contentLength);
      const std::string wire = Wire(r);
      EXPECT_NE(std::string::npos,
                wire.find("Content-Length: " + std::to_string(expected.size()) + "\r\n"));
      EXPECT_EQ(expected, wire.substr(wire.size() - expected.size()));
      // Encoding once more changes nothing.
      ASSERT_EQ(0, e.encode(r));
      EXPECT_EQ(wire, Wire(r));
    }
  }
}

TEST(FormCodecTest, NumbersAreFormattedWholeBeforeTheirPairIsCut) {
  // 1e70 by "%f" is 71 digits and six decimals.
  char whole[400];
  std::snprintf(whole, sizeof(whole), "%f", 1e70);
  ASSERT_GT(std::strlen(whole), 70u);
  static const CodecField fields[] = {
      Field<&KGMSampleMixedRequest::ratio>("ratio", kFieldLast),
  };
  const struct {
    const char* name;
    FormSpec spec;
    std::string body;
    size_t cutLines;
  } cases[] = {
      {"pair scratch large enough", MakeFormSpec(fields, 128, 128, false),
       std::string("ratio=") + whole, 0},
      {"pair scratch too small: cut at 31, logged", MakeFormSpec(fields, 32, 128, false),
       (std::string("ratio=") + whole).substr(0, 31), 1},
      {"through a UrlHelper", MakeUrlHelperFormSpec(fields), std::string("ratio=") + whole, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    KGMSampleMixedRequest r;
    r.ratio = 1e70;
    ASSERT_TRUE(FormEncodeBody(r, c.spec));
    EXPECT_EQ(c.body, r.body);
    EXPECT_EQ(c.cutLines, log.CountHolding({"form pair \"ratio\" cut to 31 characters"}));
    if (c.cutLines == 0) {
      KGMSampleMixedRequest back;
      FormDecodeBody(back, c.spec, r.body);
      EXPECT_DOUBLE_EQ(1e70, back.ratio);
    }
  }
}

TEST(FormCodecTest, KindsDirectPiecesOptionalPairsAndClearing) {
  KGMSampleMixedRequest r;
  r.operation = 999999;
  std::strcpy(r.host, "h");
  r.port = 1;
  r.level = -2;
  r.wide = -1;
  r.big = 18446744073709551615ull;
  r.delta = -5;
  r.ratio = 0.5;
  r.note = "n";
  std::strcpy(r.name, "abc");
  std::strcpy(r.body, "stale");
  ASSERT_EQ(0, r.Encode());
  EXPECT_STREQ("http://h:1/invalidOperation?", r.url);
  EXPECT_STREQ("level=-2&wide=-1&big=18446744073709551615&delta=-5&ratio=0.500000&note=n&name=abc",
               r.body);
  std::strcpy(r.extra, "e");
  ASSERT_EQ(0, r.Encode());
  EXPECT_STREQ(
      "level=-2&wide=-1&big=18446744073709551615&delta=-5&ratio=0.500000&note=n&name=abc&extra=e",
      r.body);

  KGMSampleMixedRequest in;
  std::string text = Received(r.body);
  ASSERT_GT(in.Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
  EXPECT_EQ(-2, in.level);
  EXPECT_EQ(-1, in.wide);
  EXPECT_EQ(18446744073709551615ull, in.big);
  EXPECT_EQ(-5, in.delta);
  EXPECT_DOUBLE_EQ(0.5, in.ratio);
  EXPECT_EQ("n", in.note);
  EXPECT_STREQ("abc", in.name);
  EXPECT_STREQ("e", in.extra);
}

TEST(FormCodecTest, TokenWalkRules) {
  const struct {
    const char* name;
    std::string body;
    uint32_t type, status;
    const char* message;
  } cases[] = {
      {"other order", "status=1&type=3", 3, 1, "m"},
      {"token without '='", "type&status=2", 7, 2, "m"},
      {"empty key", "=5&status=2", 7, 2, "m"},
      {"'&&' ends the walk", "type=1&&status=2", 1, 7, "m"},
      {"last duplicate wins", "type=1&type=2", 2, 7, "m"},
      {"trailing '&'", "type=4&", 4, 7, "m"},
      {"trimmed", " type \t= 12\r\n&\bstatus\f=\n5 ", 12, 5, "m"},
      {"vertical tab is not trimmed", "\vtype=1", 7, 7, "m"},
      {"key case matters", "Type=1", 7, 7, "m"},
      {"value keeps further '='", "message=a=b", 7, 7, "a=b"},
      {"text cut at width - 1", "message=" + std::string(100, 'x'), 7, 7, nullptr},
      {"minus one", "type=-1", 4294967295u, 7, "m"},
      {"clamped to 32 bits", "type=4294967296&status=99999999999", 4294967295u, 4294967295u, "m"},
      {"digits then letters", "type=12ab&status=x", 12, 0, "m"},
      {"empty body", "", 7, 7, "m"},
      // Token buffer of 32: the token is cut to 31 characters, and the walk
      // continues after its '&'.
      {"token cut", "message=" + std::string(40, 'y') + "&type=9", 9, 7, nullptr},
  };
  for (const auto& c : cases) {
    KGMSampleFormRequest r;
    r.type = 7;
    r.status = 7;
    std::strcpy(r.message, "m");
    std::string text = Received(c.body);
    EXPECT_EQ(static_cast<int>(text.size()), r.Decode(text.data(), static_cast<uint32_t>(text.size())))
        << c.name;
    EXPECT_EQ(c.type, r.type) << c.name;
    EXPECT_EQ(c.status, r.status) << c.name;
    if (c.message) {
      EXPECT_STREQ(c.message, r.message) << c.name;
    }
  }
  KGMSampleFormRequest cut;
  std::string text = Received("message=" + std::string(40, 'y') + "&type=9");
  cut.Decode(text.data(), static_cast<uint32_t>(text.size()));
  EXPECT_EQ(std::string(31 - 8, 'y'), cut.message);
}

TEST(FormCodecTest, DecodeRefusesBrokenOrShortTexts) {
  KGMSampleFormRequest r;
  r.type = 7;
  std::string shortBody = Received("type=1", 100);
  EXPECT_EQ(-1, r.Decode(shortBody.data(), static_cast<uint32_t>(shortBody.size())));
  EXPECT_EQ(7u, r.type);
  std::string noHead = "POST /x HTTP/1.1\r\n";
  EXPECT_EQ(-1, r.Decode(noHead.data(), static_cast<uint32_t>(noHead.size())));
  std::string large = Received(std::string(9000, 'a'), 9000);
  EXPECT_EQ(-1, r.Decode(large.data(), static_cast<uint32_t>(large.size())));
}

TEST(FormCodecTest, PairCutAtScratchSizeMinusOne) {
  // Pair buffer 32: "message=" + 22 characters of the value survive and
  // the middle pair keeps its '&', so the next key stays a key.
  static const CodecField fields[] = {
      Field<&KGMSampleFormRequest::message>("message"),
      Field<&KGMSampleFormRequest::type>("type", kFieldLast),
  };
  const FormSpec spec = MakeFormSpec(fields, 32, 32, false);
  KGMSampleFormRequest r;
  std::memset(r.message, 'v', 63);
  r.message[63] = '\0';
  r.type = 5;
  FormEncodeBody(r, spec);
  EXPECT_EQ("message=" + std::string(22, 'v') + "&type=5", std::string(r.body));
  // The receiver reads both fields back.
  KGMSampleFormRequest back;
  FormDecodeBody(back, spec, r.body);
  EXPECT_EQ(std::string(22, 'v'), back.message);
  EXPECT_EQ(5u, back.type);

  // The last pair (no '&') is cut at 31 characters as before.
  static const CodecField lastFields[] = {
      Field<&KGMSampleFormRequest::message>("message", kFieldLast),
  };
  const FormSpec lastSpec = MakeFormSpec(lastFields, 32, 32, false);
  KGMSampleFormRequest last;
  std::memset(last.message, 'v', 63);
  FormEncodeBody(last, lastSpec);
  EXPECT_EQ("message=" + std::string(23, 'v'), std::string(last.body));
}

TEST(FormCodecTest, BodyStopsAt8191Characters) {
  char body[kHttpBodyCapacity + 1] = "";
  std::string piece(1000, 'p');
  int appended = 0;
  while (FormAppend(body, piece.c_str())) ++appended;
  EXPECT_EQ(8, appended);
  EXPECT_EQ(8191u, std::strlen(body));
  EXPECT_FALSE(FormAppend(body, "more"));
  EXPECT_EQ(8191u, std::strlen(body));
  EXPECT_TRUE(FormAppend(body, ""));

  // Through a whole encode: the crossing pair is cut, Content-Length 8191.
  static const CodecField fields[] = {
      Field<&KGMSampleMixedRequest::note>("note"),
      Field<&KGMSampleMixedRequest::level>("level"),
  };
  const FormSpec spec = MakeFormSpec(fields, 8192, 128, false);
  KGMSampleMixedRequest r;
  r.note.assign(8184, 'n');
  r.level = 123456;
  ASSERT_EQ(0, FormEncode(r, spec));
  EXPECT_EQ(8191, r.contentLength);
  EXPECT_TRUE(std::string(r.body) == "note=" + std::string(8184, 'n') + "&l")
      << "tail: " << std::string(r.body).substr(8180);
}

TEST(FormCodecTest, SharedFormBodies) {
  KGMSampleFormRequest r;
  r.operation = 53;
  std::strcpy(r.host, "h");
  r.port = 2;
  ASSERT_EQ(0, EncodeSessionParam(r, 77));
  EXPECT_STREQ("http://h:2/cuStopPlayBack", r.url);
  EXPECT_STREQ("session=77", r.body);
  EXPECT_EQ(CONTENT_TYPE_OCTET_STREAM, r.contentType);

  KGMSampleFormRequest ids;
  ASSERT_EQ(0, EncodeIdParam(ids, "a1"));
  ASSERT_EQ(0, EncodeIdParam(ids, "a1"));
  EXPECT_STREQ("id=a1", ids.body) << "a second encode rewrites its pair";

  KGMSampleFormRequest empty;
  std::strcpy(empty.body, "junk");
  ASSERT_EQ(0, EncodeEmptyBody(empty));
  EXPECT_EQ(0, empty.contentLength);
  EXPECT_STREQ("", empty.body);

  const struct {
    std::string body;
    uint32_t id;
  } idCases[] = {{"id=5", 5}, {"x=1&id=9&id=10", 10}, {"ID=3", 0}, {"id=4294967296", 4294967295u}};
  for (const auto& c : idCases) {
    KGMSampleFormRequest in;
    uint32_t id = 0;
    std::string text = Received(c.body);
    EXPECT_GT(DecodeNumericIdParam(in, text.data(), static_cast<uint32_t>(text.size()), id), 0);
    EXPECT_EQ(c.id, id) << c.body;
    uint32_t type = 0;
    std::string typeText = Received("type=" + c.body.substr(c.body.find('=') + 1));
    DecodeServerListType(in, typeText.data(), static_cast<uint32_t>(typeText.size()), type);
  }

  // The single-key decode takes the text after the body's first '='.
  const struct {
    std::string body;
    const char* result;
  } uselessCases[] = {
      {"useless=abcdef", "abc"}, {"x=12&useless=9", "12&"}, {"nothing=1", "old"}, {"useless", ""},
      {"useless= \t", ""},
  };
  for (const auto& c : uselessCases) {
    KGMSampleFormRequest in;
    std::strcpy(in.useless, "old");
    std::string text = Received(c.body);
    EXPECT_GT(DecodeUselessParam(in, text.data(), static_cast<uint32_t>(text.size())), 0);
    EXPECT_STREQ(c.result, in.useless) << c.body;
  }
}

TEST(FormCodecTest, SignedReadsSaturate) {
  const struct {
    const char* body;
    int32_t level;
    int64_t delta;
  } cases[] = {
      {"level=2147483647&delta=9223372036854775807", 2147483647, INT64_MAX},
      {"level=2147483648&delta=9223372036854775808", 2147483647, INT64_MAX},
      {"level=-2147483649&delta=-9223372036854775809", INT32_MIN, INT64_MIN},
      {"level=99999999999999999999999&delta=-99999999999999999999999", 2147483647, INT64_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    KGMSampleMixedRequest r;
    std::string text = Received(c.body);
    ASSERT_GT(r.Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
    EXPECT_EQ(c.level, r.level);
    EXPECT_EQ(c.delta, r.delta);
  }
}

TEST(FormCodecTest, SingleKeyDecodeTakesTheBodysFirstEquals) {
  const struct {
    const char* body;
    bool found;
    const char* value;
  } cases[] = {
      {"x=5&id=7", true, "5&id=7"},  // the first "=" of the body, not the key's
      {"id= 12 ", true, "12"},
      {"id", true, ""},
      {"other=3", false, "keep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    KGMSampleFormRequest r;
    char value[64] = "keep";
    bool found = false;
    std::string text = Received(c.body);
    ASSERT_EQ(static_cast<int>(text.size()),
              DecodeSingleKey(r, text.data(), static_cast<uint32_t>(text.size()), "id", value,
                              &found));
    EXPECT_EQ(c.found, found);
    EXPECT_STREQ(c.value, value);
  }
  // Read as a number, as the date-time template query does: x=5&id=7 gives 5.
  char value[64] = {};
  bool found = false;
  KGMSampleFormRequest r;
  std::string text = Received("x=5&id=7");
  DecodeSingleKey(r, text.data(), static_cast<uint32_t>(text.size()), "id", value, &found);
  uint32_t id = 0;
  StoreValueAt(&id, FieldKind::U32, 0, 0, value);
  EXPECT_EQ(5u, id);
}

TEST(FormCodecTest, UnsafeValuesAndHostsAreNotSent) {
  struct Case {
    const char* what;
    const char* message;
    const char* host;
  };
  const Case cases[] = {
      {"'&' in a text value", "a&admin=1", "h"},
      {"blank in the host", "m", "h x"},
      {"CR in the host", "m", "h\r"},
      {"LF in the host", "m", "h\nX: y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KGMSampleFormRequest r;
    r.operation = 41;
    r.method = METHOD_POST;
    std::strcpy(r.message, c.message);
    std::strcpy(r.host, c.host);
    EXPECT_EQ(-1, r.Encode());
    EXPECT_EQ(0, r.encodedLength);
    EXPECT_STREQ("", r.body);
    EXPECT_STREQ("", r.url);
  }
  // "=" inside a pair's value still travels: the walk splits at the first.
  KGMSampleFormRequest ok;
  ok.operation = 41;
  ok.method = METHOD_POST;
  std::strcpy(ok.message, "a=b");
  EXPECT_EQ(0, ok.Encode());

  // The shared one-pair bodies refuse alike.
  KGMSampleFormRequest id;
  EXPECT_EQ(-1, EncodeIdParam(id, "1&x=2"));
  std::strcpy(id.host, "a b");
  EXPECT_EQ(-1, EncodeSessionParam(id, 1));
  EXPECT_EQ(0, id.encodedLength);
}

TEST(FormCodecTest, CutPiecesKeepTheirSeparator) {
  const struct {
    const char* format;
    const char* expected;  // pair buffer of 8: at most 7 characters
  } cases[] = {
      {"%s=%s&", "k=vvvv&"},
      {"%s=%s,", "k=vvvv,"},
      {"%s=%s|", "k=vvvv|"},
      {"%s=%s;", "k=vvvv;"},
      {"%s=%s", "k=vvvvv"},  // a last pair has nothing to keep
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    char body[kHttpBodyCapacity + 1] = "";
    EXPECT_TRUE(FormAppendPair(body, 8, c.format, "k", "vvvvvvvvvv"));
    EXPECT_STREQ(c.expected, body);
  }
  // Exactly fitting pairs are not touched.
  char body[kHttpBodyCapacity + 1] = "";
  FormAppendPair(body, 8, "%s=%s&", "k", "vvvv");
  EXPECT_STREQ("k=vvvv&", body);
}
