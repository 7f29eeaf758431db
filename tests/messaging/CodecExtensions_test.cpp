// Engine extensions the catalogue families use: UrlHelper form bodies,
// lenient form decodes, web posts, JSON bodies, item lists and the decode
// guard.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include <json/json.h>

#include "messaging/CXmlDoc.h"
#include "messaging/DecodeGuard.h"
#include "messaging/DocumentBody.h"
#include "messaging/FormCodec.h"
#include "messaging/ItemList.h"
#include "messaging/JsonCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/KeyValueXml.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlHelper.h"

namespace {

class HelperFormRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return FormDecode(*this, kSpec, t, n); }
  int32_t flag = 0;
  uint32_t type = 0;
  char name[16] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};
const CodecField HelperFormRequest::kFields[] = {
    Field<&HelperFormRequest::flag>("flag"),
    Field<&HelperFormRequest::type>("type"),
    Field<&HelperFormRequest::name>("name"),
};
const FormSpec HelperFormRequest::kSpec = MakeUrlHelperFormSpec(HelperFormRequest::kFields, true);

class WebDeleteRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return DecodeRequireBody(*this, t, n); }
  uint32_t sessionId = 0;
  uint32_t domainId = 0;
  char orgCode[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};
const CodecField WebDeleteRequest::kFields[] = {
    Field<&WebDeleteRequest::sessionId>("sessionId"),
    Field<&WebDeleteRequest::domainId>("domainId"),
    Literal("orgCode"),
    Literal("="),
    Field<&WebDeleteRequest::orgCode>("orgCode", kFieldDirect),
};
const FormSpec WebDeleteRequest::kSpec =
    MakeWebPostSpec(WebDeleteRequest::kFields, 128, 128, "/admin/cascade_deleteOrg.action");

class PlainRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeUrlOnlyRequest(*this); }
  int Decode(const char* t, uint32_t n) override { return DecodeRequireBody(*this, t, n); }
};

std::string Received(const std::string& body, int contentLength = -1,
                     const char* type = "application/octet-stream") {
  if (contentLength < 0) contentLength = static_cast<int>(body.size());
  return std::string("POST /x HTTP/1.1\r\nContent-Type: ") + type +
         "\r\nContent-Length: " + std::to_string(contentLength) + "\r\n\r\n" + body;
}

// A u32 sent signed, a 64-bit date sent as its low 32 bits and texts
// that keep their value when the body does not name them.
class SignedFieldsRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* t, uint32_t n) override { return FormDecode(*this, kSpec, t, n); }
  uint32_t type = 0;
  int64_t date = 0;
  char kept[8] = {};
  char plain[8] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};
const CodecField SignedFieldsRequest::kFields[] = {
    Field<&SignedFieldsRequest::type>("type", kFieldSigned),
    Field<&SignedFieldsRequest::date>("date", kFieldLow32 | kFieldSigned),
    Field<&SignedFieldsRequest::kept>("kept", kFieldKeepAbsent),
    Field<&SignedFieldsRequest::plain>("plain"),
};
const FormSpec SignedFieldsRequest::kSpec = MakeUrlHelperFormSpec(SignedFieldsRequest::kFields);

struct Row {
  int32_t id = 0;
  uint32_t count = 0;
  uint32_t time = 0;
  char name[8] = {};
};
const ItemField kRowFields[] = {
    Item<&Row::id>("Id"),
    Item<&Row::count>("Count"),
    Item<&Row::time>("Time", ItemKind::Int64),
    Item<&Row::name>("Name"),
};

}  // namespace

TEST(UrlHelperFormTest, EncodesWholePairsAndReadsAbsentKeysAsEmpty) {
  HelperFormRequest r;
  r.operation = 41;
  r.method = METHOD_POST;
  r.flag = -3;
  r.type = 4294967295u;
  std::strcpy(r.name, "n1");
  ASSERT_EQ(0, r.Encode());
  EXPECT_STREQ("flag=-3&type=4294967295&name=n1", r.body);
  EXPECT_EQ(31, r.contentLength);
  ASSERT_EQ(0, r.Encode());
  EXPECT_STREQ("flag=-3&type=4294967295&name=n1", r.body) << "the body is replaced";

  HelperFormRequest back;
  back.type = 9;
  std::strcpy(back.name, "old");
  std::string text = Received("flag=-3&name=x");
  ASSERT_EQ(static_cast<int>(text.size()), back.Decode(text.data(), static_cast<uint32_t>(text.size())));
  EXPECT_EQ(-3, back.flag);
  EXPECT_EQ(0u, back.type) << "an absent key reads as 0";
  EXPECT_STREQ("x", back.name);

  // Lenient: a short body below 8192 is -2; a value with "=" is refused.
  text = Received("flag=1", 50);
  EXPECT_EQ(-2, back.Decode(text.data(), static_cast<uint32_t>(text.size())));
  HelperFormRequest bad;
  std::strcpy(bad.name, "a=b");
  EXPECT_EQ(-1, bad.Encode());
  EXPECT_EQ(0, bad.encodedLength);
}

TEST(LenientFormSpecTest, ShortBodiesWaitBelow8192AndLargeOnesAreReadFromTheBytesKept) {
  static const CodecField fields[] = {
      Field<&HelperFormRequest::flag>("flag"),
      Field<&HelperFormRequest::name>("name", kFieldLast),
  };
  const FormSpec lenient = MakeLenientFormSpec(fields, 128, 128);
  const FormSpec strict = MakeFormSpec(fields, 128, 128, false);
  EXPECT_EQ(FormStyle::Pairs, lenient.style);
  EXPECT_EQ(128, lenient.pairBufferSize);
  EXPECT_EQ(128, lenient.tokenBufferSize);
  EXPECT_FALSE(lenient.clearBody);
  struct Case {
    const char* name;
    std::string text;
    int lenientResult;  // 1: the whole text is read
    int strictResult;
  } cases[] = {
      {"complete", Received("flag=4&name=ab"), 1, 1},
      {"short below 8192", Received("flag=4", 50), -2, -1},
      {"short at 9000", Received("flag=4&name=ab", 9000), 1, -1},
  };
  for (const Case& c : cases) {
    HelperFormRequest a, b;
    const uint32_t n = static_cast<uint32_t>(c.text.size());
    const int full = static_cast<int>(n);
    EXPECT_EQ(c.lenientResult == 1 ? full : c.lenientResult, FormDecode(a, lenient, c.text.data(), n))
        << c.name;
    EXPECT_EQ(c.strictResult == 1 ? full : c.strictResult, FormDecode(b, strict, c.text.data(), n))
        << c.name;
    if (c.lenientResult == 1) {
      EXPECT_EQ(4, a.flag) << c.name;
      EXPECT_STREQ("ab", a.name) << c.name;
    }
  }
}

TEST(UrlHelperFormTest, SignedNumbersLowDatesAndKeptTexts) {
  struct Case {
    uint32_t type;
    int64_t date;
    const char* body;
  };
  const Case cases[] = {
      {4294967295u, 0x1FFFFFFFFLL, "type=-1&date=-1&kept=&plain="},
      {7, 1700000000, "type=7&date=1700000000&kept=&plain="},
      {2147483648u, -5, "type=-2147483648&date=-5&kept=&plain="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    SignedFieldsRequest r;
    r.type = c.type;
    r.date = c.date;
    ASSERT_EQ(0, r.Encode());
    EXPECT_STREQ(c.body, r.body);
    // Read back: the same 32 bits, the date widened with its sign.
    SignedFieldsRequest back;
    const std::string text = Received(c.body);
    ASSERT_GT(back.Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
    EXPECT_EQ(c.type, back.type);
    EXPECT_EQ(static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(c.date))), back.date);
  }
  SignedFieldsRequest absent;
  std::strcpy(absent.kept, "k");
  std::strcpy(absent.plain, "p");
  const std::string text = Received("type=1");
  ASSERT_GT(absent.Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
  EXPECT_STREQ("k", absent.kept) << "an absent text keeps its value";
  EXPECT_STREQ("", absent.plain) << "without the flag it reads as empty";
}

TEST(WebPostTest, FixedPathsAndTheFormContentType) {
  WebDeleteRequest r;
  r.operation = 365;
  r.method = METHOD_POST;
  std::strcpy(r.host, "10.1.1.1:8080");
  r.sessionId = 5;
  r.domainId = 2;
  std::strcpy(r.orgCode, "A1");
  ASSERT_EQ(0, r.Encode());
  EXPECT_STREQ("sessionId=5&domainId=2&orgCode=A1", r.body);
  EXPECT_EQ(33, r.contentLength);
  EXPECT_STREQ("http://10.1.1.1:8080/admin/cascade_deleteOrg.action", r.url);
  const std::string head(r.head, static_cast<size_t>(r.encodedLength));
  EXPECT_NE(std::string::npos,
            head.find("Content-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n"));
  EXPECT_EQ(0u, head.find("POST http://10.1.1.1:8080/admin/cascade_deleteOrg.action HTTP/1.1\r\n"));

  // A body the sender put first stays in front, once, however often it
  // is encoded.
  WebDeleteRequest prefixed;
  prefixed.method = METHOD_POST;
  std::strcpy(prefixed.body, "x=1&");
  ASSERT_EQ(0, prefixed.Encode());
  ASSERT_EQ(0, prefixed.Encode());
  EXPECT_STREQ("x=1&sessionId=0&domainId=0&orgCode=", prefixed.body);

  // The code text is a direct piece; "&" in it is refused all the same.
  std::strcpy(r.orgCode, "A1&domainId=9");
  EXPECT_EQ(-1, r.Encode());

  // The sender-filled post: URL and content type only; the path is checked.
  PlainRequest post;
  post.method = METHOD_POST;
  std::strcpy(post.host, "h");
  std::strcpy(post.body, "a=1");
  ASSERT_EQ(0, EncodeWebPost(post, "/admin/access_addDev.action"));
  EXPECT_STREQ("http://h/admin/access_addDev.action", post.url);
  EXPECT_EQ(3, post.contentLength);
  EXPECT_EQ(-1, EncodeWebPost(post, "/admin/x HTTP/1.1\r\nHost: evil"));
}

TEST(JsonCodecTest, PrintsStyledAndRefusesWhatDoesNotFit) {
  HelperFormRequest r;
  Json::Value root;
  root["params"]["QueryPointList"] = Json::Value();
  ASSERT_GT(JsonPrintToBody(r, root), 0);
  EXPECT_STREQ("{\n   \"params\" : {\n      \"QueryPointList\" : null\n   }\n}\n", r.body);
  EXPECT_EQ(CONTENT_TYPE_JSON, r.contentType);

  Json::Value big;
  big["text"] = std::string(9000, 'j');
  std::strcpy(r.body, "kept");
  EXPECT_EQ(-1, JsonPrintToBody(r, big));
  EXPECT_STREQ("kept", r.body);

  const struct {
    const char* what;
    std::string text;
    XmlComplete complete;
    int result;
  } cases[] = {
      {"parses", Received("{\"a\":[1,2]}"), XmlComplete::Strict, 1},
      {"comments allowed", Received("// c\n{\"a\":1}"), XmlComplete::Strict, 1},
      {"malformed", Received("{\"a\":"), XmlComplete::Strict, -1},
      {"short strict", Received("{}", 10), XmlComplete::Strict, -1},
      {"short lenient", Received("{}", 10), XmlComplete::Lenient, -2},
      {"broken head", "nonsense\r\n\r\n{}", XmlComplete::Strict, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HelperFormRequest m;
    Json::Value parsed;
    int got = JsonDecodeBody(m, c.text.data(), static_cast<uint32_t>(c.text.size()), c.complete,
                             &parsed);
    EXPECT_EQ(c.result > 0 ? static_cast<int>(c.text.size()) : c.result, got);
  }
}

TEST(KeyValueBodiesTest, DocumentsOverTheBodyAreRefused) {
  PlainRequest r;
  r.operation = 41;
  r.method = METHOD_POST;
  KeyValueXml doc;
  doc.rootName = "cfg";
  doc.entries["a"] = "1";
  ASSERT_EQ(0, EncodeKeyValueXmlRequest(r, doc));
  EXPECT_EQ(CONTENT_TYPE_XML, r.contentType);
  EXPECT_NE(nullptr, std::strstr(r.body, "<cfg>"));
  KeyValueXml back;
  std::string text(r.head, static_cast<size_t>(r.encodedLength));
  PlainRequest in;
  ASSERT_GT(DecodeKeyValueXmlBody(in, text.data(), static_cast<uint32_t>(text.size()), back), 0);
  EXPECT_EQ("cfg", back.rootName);
  EXPECT_STREQ("1", back.Get("a"));

  doc.entries["b"] = std::string(9000, 'v');
  std::strcpy(r.body, "kept");
  EXPECT_EQ(-1, EncodeKeyValueXmlRequest(r, doc));
  EXPECT_STREQ("kept", r.body);

  // Without a root name the body goes as the sender left it.
  KeyValueXml none;
  ASSERT_EQ(0, EncodeKeyValueXmlResponse(r, none));
  EXPECT_STREQ("kept", r.body);

  // Strict and lenient completeness.
  std::string shortText = Received("<a><b>1</b></a>", 40, "text/xml");
  EXPECT_EQ(-1, DecodeKeyValueXmlBody(in, shortText.data(), static_cast<uint32_t>(shortText.size()), back));
  EXPECT_EQ(-2, DecodeKeyValueXmlResponse(in, shortText.data(),
                                          static_cast<uint32_t>(shortText.size()), back));
}

TEST(ItemListTest, WritesAndReadsRecordsInOrder) {
  std::vector<Row> rows(2);
  rows[0].id = -1;
  rows[0].count = 4294967295u;
  rows[0].time = 4000000000u;
  std::strcpy(rows[0].name, "abc");
  rows[1].id = 7;
  CXmlDoc out;
  out.open("1.0", "UTF-8", "");
  ASSERT_EQ(0, WriteItemList(out, "List", "Row", rows, kRowFields));
  std::string text;
  out.saveString(text, 1024, 8192);
  EXPECT_NE(std::string::npos, text.find("<Time>4000000000</Time>"));

  CXmlDoc in;
  in.loadString(text);
  std::deque<Row> back;
  ASSERT_EQ(0, ReadItemList(in, "List", "Row", back, kRowFields));
  ASSERT_EQ(2u, back.size());
  EXPECT_EQ(-1, back[0].id);
  EXPECT_EQ(4294967295u, back[0].count);
  EXPECT_EQ(4000000000u, back[0].time);
  EXPECT_STREQ("abc", back[0].name);
  EXPECT_EQ(7, back[1].id);

  // Texts are cut to the width; a list without items throws to the caller.
  CXmlDoc longName;
  longName.loadString("<List><Row><Id>1</Id><Count>2</Count><Time>3</Time>"
                      "<Name>abcdefghij</Name></Row></List>");
  std::vector<Row> cut;
  ReadItemList(longName, "List", "Row", cut, kRowFields);
  EXPECT_STREQ("abcdefg", cut.at(0).name);
  CXmlDoc empty;
  empty.loadString("<List></List>");
  std::vector<Row> none;
  EXPECT_THROW(ReadItemList(empty, "List", "Row", none, kRowFields), std::string);
  EXPECT_TRUE(none.empty());
}

TEST(DecodeGuardTest, NothingThrownLeavesADecode) {
  EXPECT_EQ(5, GuardedDecode("ok", [] { return 5; }));
  EXPECT_EQ(-1, GuardedDecode("string", []() -> int { throw std::string("xml doc is not opened"); }));
  EXPECT_EQ(-1, GuardedDecode("exception", []() -> int { throw std::runtime_error("json"); }));
  EXPECT_EQ(-1, GuardedDecode("alloc", []() -> int { throw std::bad_alloc(); }));
  EXPECT_EQ(-1, GuardedDecode("other", []() -> int { throw 3; }));
}

TEST(XmlHelperBodyTest, ADocumentThatDoesNotFitIsNotPlaced) {
  PlainRequest r;
  XmlHelper small;
  small.SetInt("status", -2);
  const std::string text = small.SaveText();
  EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<status>-2</status>\n</body>\n",
            text);
  ASSERT_EQ(static_cast<int>(text.size()), PlaceDocument(r, text, CONTENT_TYPE_XML));
  EXPECT_EQ(text, r.body);
  EXPECT_EQ(static_cast<int32_t>(text.size()), r.contentLength);

  XmlHelper big;
  big.SetString("flag", std::string(9000, 'f').c_str());
  PlainRequest refused;
  std::strcpy(refused.body, "x");
  EXPECT_EQ(-1, PlaceDocument(refused, big.SaveText(), CONTENT_TYPE_XML));
  EXPECT_STREQ("x", refused.body);

  // The bounded save is the start of the same text, declared once.
  char buffer[128];
  const int whole = small.Save(buffer, sizeof buffer);
  EXPECT_EQ(text, std::string(buffer, static_cast<size_t>(whole)));
  EXPECT_EQ(text.substr(0, 9), std::string(buffer, static_cast<size_t>(small.Save(buffer, 10))));
}
