/*
 * Exercises the path from message fields to XML text and back. PrintToBuffer turns a TinyXML tree
 * into indented text in a fixed buffer, and XmlEncode and XmlDecode drive it from a static table
 * of fields. The sample classes below declare such tables, while PlainResponse offers bare storage
 * for the shared one-element encoders and decoders. Print and Response supply the two ends:
 * printed text to compare, and an HTTP answer to decode. Many cases preset a field or buffer
 * first, so that a value left alone can be told from one written.
 */
#include "messaging/XmlCodec.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <string>

#include <tinyxml.h>

#include "messaging/KGMMessage.h"
#include "messaging/PrintToBuffer.h"
#include "messaging/SharedCodecs.h"

namespace {

// A sample declaration, the way the message families declare XML answers.
class KGMSampleXmlResponse : public KGMMessageResponse {
 public:
  // Both overrides hand the message and the same spec to the codec, so the field table alone
  // decides what is written and what is read back.
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return XmlDecode(*this, kSpec, t, n); }
  uint32_t result = 0;
  int32_t delta = 0;
  uint64_t total = 0;
  // Holds seven characters and the terminator.
  char name[8] = {};
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};
// Table order is the order of the elements in the encoded body; decoding accepts them in another
// order. Only result carries kFieldRequired, so an answer without it fails to decode, while a
// missing delta, total or name is accepted.
const CodecField KGMSampleXmlResponse::kFields[] = {
    Field<&KGMSampleXmlResponse::result>("result", kFieldRequired),
    Field<&KGMSampleXmlResponse::delta>("delta"),
    Field<&KGMSampleXmlResponse::total>("total"),
    Field<&KGMSampleXmlResponse::name>("name"),
};
// Must stay below kFields: objects in one source file are initialized in the order of their
// definitions, and the spec is built from the table.
const XmlSpec KGMSampleXmlResponse::kSpec = MakeXmlSpec(KGMSampleXmlResponse::kFields);

// An answer with a double, whose "%f" text can run to 317 characters.
class KGMSampleRatioXmlResponse : public KGMMessageResponse {
 public:
  int Encode() override { return XmlEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return XmlDecode(*this, kSpec, t, n); }
  // The longest case is -DBL_MAX: a sign, 309 digits, the point and six decimals make 317
  // characters.
  double ratio = 0;
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};
const CodecField KGMSampleRatioXmlResponse::kFields[] = {
    Field<&KGMSampleRatioXmlResponse::ratio>("ratio", kFieldRequired),
};
const XmlSpec KGMSampleRatioXmlResponse::kSpec = MakeXmlSpec(KGMSampleRatioXmlResponse::kFields);

// Has no field table: Encode only finishes a body that a shared encoder has already placed in the
// message. The members are targets for the shared decoders, and their sizes set the limits tested
// below, such as 127 characters of day and level values modulo 256.
class PlainResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* t, uint32_t n) override { return DecodeCheckLength(*this, t, n); }
  char day[128] = {};
  char client[64] = {};
  uint8_t level = 0;
  uint32_t session = 0;
};

// The declaration as TinyXML writes it, with a blank before the closing "?>". It is 40 characters
// long with its newline, which counts towards the body lengths checked below.
const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

// Prints a node at depth 0 and returns the text up to the first terminator. The buffer is
// prefilled with 0x7f, so a printer that forgot the terminator would return trailing filler and
// fail the comparison. The printer's return code goes to result when the caller passes one.
std::string Print(const TiXmlNode& node, int capacity = 8192, int* result = nullptr) {
  std::string buffer(static_cast<size_t>(capacity), '\x7f');
  int position = 0;
  int r = PrintToBuffer(&node, &buffer[0], capacity, 0, &position);
  if (result) *result = r;
  return std::string(buffer.c_str());
}

// Wraps a body in a minimal HTTP answer. A negative contentLength means the body's real size; a
// larger explicit one, such as 100 for a 34-character body, imitates an answer that was cut short.
std::string Response(const std::string& body, int contentLength = -1) {
  if (contentLength < 0) contentLength = static_cast<int>(body.size());
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(contentLength) +
         "\r\nContent-Type: text/xml\r\n\r\n" + body;
}

}  // namespace

TEST(PrintToBufferTest, GoldenDocument) {
  TiXmlDocument doc;
  TiXmlElement* body = XmlStartDocument(&doc);
  XmlAddTextElement(body, "a", "5");
  XmlAddTextElement(body, "b", "7");
  // Starts at a value the printer is not expected to return, so the check for 0 proves that it was
  // set.
  int r = -99;
  EXPECT_EQ(std::string(kDecl) + "<body>\n  <a>5</a>\n  <b>7</b>\n</body>\n", Print(doc, 8192, &r));
  EXPECT_EQ(0, r);
}

// The form of an element depends on its children. Without children it closes itself, with a single
// text child it stays on one line even if that text is empty, and with an element child its end
// tag gets its own line at the parent's indentation. Text that comes first follows the start tag
// directly, as in mixed.
TEST(PrintToBufferTest, ElementFormsIndentationAndOtherNodes) {
  TiXmlDocument doc;
  // The empty encoding is left out of the printed declaration. LinkEndChild hands ownership to the
  // parent, so the nodes created here are freed together with doc.
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "", "yes"));
  auto* root = new TiXmlElement("r");
  doc.LinkEndChild(root);
  root->SetAttribute("k", "v<\"");
  root->LinkEndChild(new TiXmlElement("empty"));
  XmlAddTextElement(root, "blank", "");
  auto* l1 = new TiXmlElement("l1");
  root->LinkEndChild(l1);
  auto* l2 = new TiXmlElement("l2");
  l1->LinkEndChild(l2);
  XmlAddTextElement(l2, "l3", "x");
  l2->LinkEndChild(new TiXmlElement("l3b"));
  root->LinkEndChild(new TiXmlComment("note"));
  auto* mixed = new TiXmlElement("mixed");
  root->LinkEndChild(mixed);
  mixed->LinkEndChild(new TiXmlText("t"));
  mixed->LinkEndChild(new TiXmlElement("e"));
  EXPECT_EQ(
      "<?xml version=\"1.0\" standalone=\"yes\" ?>\n"
      "<r k=\"v&lt;&quot;\">\n"
      "  <empty />\n"
      "  <blank></blank>\n"
      "  <l1>\n"
      "    <l2>\n"
      "      <l3>x</l3>\n"
      "      <l3b />\n"
      "    </l2>\n"
      "  </l1>\n"
      "  <!--note-->\n"
      "  <mixed>t\n"
      "    <e />\n"
      "  </mixed>\n"
      "</r>\n",
      Print(doc));
}

// An ampersand is kept only when it opens a complete hexadecimal reference: "&#x", at least one
// hex digit, then ";". In the other cases it becomes "&amp;", decimal references included. Control
// characters and 0x7F turn into two-digit hex references, and bytes from 0x80 up pass through
// unchanged, even where they are not valid UTF-8.
TEST(PrintToBufferTest, EntityEncoding) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"a<b&c", "a&lt;b&amp;c"},
      {"&#x41;", "&#x41;"},
      {"&#x1F600;", "&#x1F600;"},
      {"&#x41", "&amp;#x41"},          // no ';'
      {"&#x;", "&amp;#x;"},            // no digits
      {"&#xZZ;<b>", "&amp;#xZZ;&lt;b&gt;"},
      {"&#x41<script>", "&amp;#x41&lt;script&gt;"},
      {"&#65;", "&amp;#65;"},
      {"'\"", "&apos;&quot;"},
      {"\x07\t\n\x7f", "&#x07;&#x09;&#x0A;&#x7F;"},
      {"\xc3\xa9\x80", "\xc3\xa9\x80"},
  };
  for (const auto& c : cases) {
    std::string out;
    EncodeXmlEntities(c.in, &out);
    EXPECT_EQ(c.out, out) << c.in;
  }
}

// Walks across the limit of an 8192-byte buffer. With 8182 characters of text the total is 8190
// and fits. With 8183 the element still fits, but the newline after it reaches 8191. With 8186 the
// start tag and text take 8189, so the four characters of the end tag no longer fit and the
// failure is reported as that of a child.
TEST(PrintToBufferTest, CapacityLimits) {
  // "<a>" + text + "</a>" + "\n" needs 8 + L characters; 8191 counts as full.
  const struct {
    int textLength;
    int result;
  } cases[] = {
      {8182, 0},                  // 8190 characters
      {8183, kPrintBufferFull},   // the document's last "\n" reaches 8191
      {8186, kPrintChildFailed},  // the element's end tag fails; the document says -2
  };
  for (const auto& c : cases) {
    TiXmlDocument doc;
    auto* a = new TiXmlElement("a");
    doc.LinkEndChild(a);
    a->LinkEndChild(new TiXmlText(std::string(static_cast<size_t>(c.textLength), 't')));
    int r = 0;
    std::string printed = Print(doc, 8192, &r);
    EXPECT_EQ(c.result, r) << c.textLength;
    EXPECT_LE(printed.size(), 8191u);
    if (c.result == 0) {
      EXPECT_EQ(8190u, printed.size());
    }
  }
  TiXmlElement deep("d");
  char buffer[16];
  int position = 0;
  // Depth 8 needs 16 blanks of indentation, which cannot fit into 16 bytes together with a
  // terminator, so this fails before the tag itself.
  EXPECT_EQ(kPrintIndentFull, PrintToBuffer(&deep, buffer, sizeof(buffer), 8, &position));
  position = 0;
  // "<d />" is longer than the four bytes offered. Even on failure the text must be terminated at
  // position, so that callers can treat the buffer as a string.
  EXPECT_EQ(kPrintBufferFull, PrintToBuffer(&deep, buffer, 4, 0, &position));
  EXPECT_EQ('\0', buffer[position]);
  // A document without children prints nothing, succeeds and leaves position at 0.
  TiXmlDocument empty;
  position = 0;
  EXPECT_EQ(0, PrintToBuffer(&empty, buffer, sizeof(buffer), 0, &position));
  EXPECT_EQ(0, position);
}

// Uses values that narrower handling would damage: the largest uint32_t, a negative number, 2 to
// the power of 40, and a string with a character that must be escaped.
TEST(XmlCodecTest, SampleClassRoundTrip) {
  KGMSampleXmlResponse out;
  out.result = 4294967295u;
  out.delta = -3;
  out.total = 1ull << 40;
  std::strcpy(out.name, "a&b");
  ASSERT_EQ(0, out.Encode());
  const std::string body = std::string(kDecl) +
                           "<body>\n  <result>4294967295</result>\n  <delta>-3</delta>\n"
                           "  <total>1099511627776</total>\n  <name>a&amp;b</name>\n</body>\n";
  // Content-Length counts the body alone. The KGM_Asynch line shows what a message carries when
  // its operation, session, sequence, unit and id have not been set.
  EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nContent-Type: text/xml\r\n"
                "KGM_Asynch:operation=invalidOperation&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n" +
                body,
            std::string(out.head, out.encodedLength));

  // Starting at head, encodedLength characters cover headers and body as one text. A successful
  // Decode returns the number of characters it was given, not 0.
  KGMSampleXmlResponse in;
  std::string text(out.head, out.encodedLength);
  EXPECT_EQ(static_cast<int>(text.size()), in.Decode(text.data(), static_cast<uint32_t>(text.size())));
  EXPECT_EQ(4294967295u, in.result);
  EXPECT_EQ(-3, in.delta);
  EXPECT_EQ(1ull << 40, in.total);
  EXPECT_STREQ("a&b", in.name);
}

// Values whose "%f" text is long must reach the body uncut; a shortened digit string would still
// parse, but as a different number.
TEST(XmlCodecTest, NumbersAreWrittenWhole) {
  const double values[] = {1e70, -DBL_MAX, 0.25};
  for (double value : values) {
    char whole[400];
    std::snprintf(whole, sizeof(whole), "%f", value);
    SCOPED_TRACE(whole);
    KGMSampleRatioXmlResponse out;
    out.ratio = value;
    ASSERT_EQ(0, out.Encode());
    EXPECT_EQ(std::string(kDecl) + "<body>\n  <ratio>" + whole + "</ratio>\n</body>\n",
              std::string(out.body));

    KGMSampleRatioXmlResponse in;
    std::string text(out.head, out.encodedLength);
    EXPECT_EQ(static_cast<int>(text.size()),
              in.Decode(text.data(), static_cast<uint32_t>(text.size())));
    EXPECT_DOUBLE_EQ(value, in.ratio);
  }
}

// The text alone is 8200 characters, more than a body takes. The refusal must come before
// contentLength is set, or the message would announce a body it does not have.
TEST(XmlCodecTest, EncodeRefusesABodyThatDoesNotFit) {
  KGMSampleXmlResponse r;
  static const CodecField fields[] = {Field<&PlainResponse::day>("day")};
  (void)fields;
  TiXmlDocument doc;
  XmlAddTextElement(XmlStartDocument(&doc), "x", std::string(8200, 'x').c_str());
  EXPECT_EQ(-1, XmlPrintToBody(r, doc));
  EXPECT_EQ(0, r.contentLength);
}

// Each case starts with result at 9, so a 9 afterwards means that the decoder did not touch the
// field. That happens on the failures, but also for an empty result element: being present
// satisfies kFieldRequired, and having no text it leaves the old value. A number that is too big
// is held at 4294967295, and leading blanks are skipped.
TEST(XmlCodecTest, DecodeRules) {
  const struct {
    const char* name;
    std::string text;
    int result;  // 1: success (the text's length)
    uint32_t value;
  } cases[] = {
      {"all present", Response("<body><result>5</result><name>nm</name></body>"), 1, 5},
      {"order free, extras ignored", Response("<body><x/><name>n</name><result> 6</result></body>"), 1, 6},
      {"required missing", Response("<body><name>n</name></body>"), -1, 9},
      {"root not body", Response("<resp><result>5</result></resp>"), -1, 9},
      {"element without text", Response("<body><result/></body>"), 1, 9},
      {"short body, strict", Response("<body><result>5</result></body>", 100), -1, 9},
      {"text too big", Response("<body><result>99999999999</result></body>"), 1, 4294967295u},
  };
  for (const auto& c : cases) {
    KGMSampleXmlResponse r;
    r.result = 9;
    // Success returns the text's length, which differs by case, so the table writes 1 for it and
    // the real number is worked out here.
    int expected = c.result == 1 ? static_cast<int>(c.text.size()) : c.result;
    EXPECT_EQ(expected, r.Decode(c.text.data(), static_cast<uint32_t>(c.text.size()))) << c.name;
    EXPECT_EQ(c.value, r.result) << c.name;
  }
  KGMSampleXmlResponse broken;
  std::string text = Response("<body><result>5</body>");
  // The parser reports malformed XML on standard output. Capturing has to begin before Decode,
  // both to check the message and to keep it out of the test log.
  testing::internal::CaptureStdout();
  EXPECT_EQ(-1, broken.Decode(text.data(), static_cast<uint32_t>(text.size())));
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(0u, printed.find("Error in : ")) << printed;
}

TEST(SharedXmlBodiesTest, OneElementAnswers) {
  PlainResponse r;
  ASSERT_EQ(0, EncodeXmlUselessResponse(r));
  const std::string useless = std::string(kDecl) + "<body>\n  <useless></useless>\n</body>\n";
  // 40 characters of declaration, 7 for the body's start line, 22 for the element line and 8 for
  // the end line.
  EXPECT_EQ(77u, useless.size());
  EXPECT_STREQ(useless.c_str(), r.body);
  EXPECT_EQ(77, r.contentLength);
  EXPECT_EQ(CONTENT_TYPE_XML, r.contentType);

  PlainResponse t;
  ASSERT_EQ(0, EncodeXmlTimeResponse(t, 0));
  // Declaration and body tags take 55 characters, which leaves 17 for the element line with the
  // one digit of time 0.
  EXPECT_EQ(72, t.contentLength);
  PlainResponse res;
  ASSERT_EQ(0, EncodeXmlResultResponse(res, 7));
  EXPECT_EQ(std::string(kDecl) + "<body>\n  <result>7</result>\n</body>\n", res.body);
  PlainResponse day;
  ASSERT_EQ(0, EncodeXmlDayResponse(day, "2024<"));
  EXPECT_EQ(std::string(kDecl) + "<body>\n  <day>2024&lt;</day>\n</body>\n", day.body);
  PlainResponse session;
  ASSERT_EQ(0, EncodeXmlSessionResponse(session, 12));
  EXPECT_EQ(std::string(kDecl) + "<body>\n  <session>12</session>\n</body>\n", session.body);
}

TEST(SharedXmlBodiesTest, OneElementDecoders) {
  // Runs a useless decoder on a fresh message; returns its result and
  // the text it left.
  auto run = [](int (*decode)(KGMMessage&, const char*, uint32_t), const std::string& text,
                const char* before, std::string* after) {
    PlainResponse r;
    std::strcpy(r.useless, before);
    int result = decode(r, text.data(), static_cast<uint32_t>(text.size()));
    *after = r.useless;
    return result;
  };
  std::string after;
  std::string full = Response("<body><useless>abcde</useless></body>");
  EXPECT_EQ(static_cast<int>(full.size()), run(&DecodeXmlEmptyResponse, full, "", &after));
  // The useless field keeps three characters, so "abcde" is cut and decoding still succeeds.
  EXPECT_EQ("abc", after);
  std::string empty = Response("<body><useless/></body>");
  EXPECT_EQ(static_cast<int>(empty.size()), run(&DecodeXmlEmptyResponse, empty, "ok", &after));
  // An element without text counts as present but does not overwrite what the field held.
  EXPECT_EQ("ok", after);
  std::string missing = Response("<body></body>");
  EXPECT_EQ(-1, run(&DecodeXmlEmptyResponse, missing, "", &after));
  std::string shortBody = Response(std::string(60, ' '), 100);
  // The same truncated answer gives -1 from one decoder and -2 from the other, so callers cannot
  // treat the two as interchangeable.
  EXPECT_EQ(-1, run(&DecodeXmlEmptyResponse, shortBody, "", &after));
  EXPECT_EQ(-2, run(&DecodeXmlUselessResponse, shortBody, "", &after));

  PlainResponse d;
  std::strcpy(d.day, "keep");
  std::string noDay = Response("<body></body>");
  // Unlike session below, day is optional: without the element decoding succeeds and the old text
  // stays.
  EXPECT_GT(DecodeXmlDayResponse(d, noDay.data(), static_cast<uint32_t>(noDay.size()), d.day), 0);
  EXPECT_STREQ("keep", d.day);
  std::string longDay = Response("<body><day>" + std::string(200, 'y') + "</day></body>");
  EXPECT_GT(DecodeXmlDayResponse(d, longDay.data(), static_cast<uint32_t>(longDay.size()), d.day), 0);
  EXPECT_EQ(std::string(127, 'y'), d.day);

  PlainResponse s;
  std::string sessionText = Response("<body><session>4294967296</session></body>");
  EXPECT_GT(DecodeXmlSessionResponse(s, sessionText.data(), static_cast<uint32_t>(sessionText.size()),
                                     s.session), 0);
  // 4294967296 is one more than a uint32_t holds and is kept at the maximum instead of wrapping to
  // 0.
  EXPECT_EQ(4294967295u, s.session);
  std::string noSession = Response("<body/>");
  EXPECT_EQ(-1, DecodeXmlSessionResponse(s, noSession.data(), static_cast<uint32_t>(noSession.size()),
                                         s.session));

  PlainResponse p;
  std::string ptz = Response("<body><clientname>cam</clientname><level>258</level><useless>1</useless></body>");
  EXPECT_GT(DecodeXmlPtzResponse(p, ptz.data(), static_cast<uint32_t>(ptz.size()), p.client, p.level), 0);
  EXPECT_STREQ("cam", p.client);
  // The level is narrowed to eight bits without a range check: 258 - 256 = 2. This differs from
  // session, which stops at its maximum.
  EXPECT_EQ(2, p.level);
  EXPECT_STREQ("1", p.useless);
  std::string noUseless = Response("<body><level>3</level></body>");
  EXPECT_EQ(-1, DecodeXmlPtzResponse(p, noUseless.data(), static_cast<uint32_t>(noUseless.size()),
                                     p.client, p.level));
}
