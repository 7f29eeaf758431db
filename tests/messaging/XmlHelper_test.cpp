/*
 * Checks the pugixml side of the messaging code. XmlHelper builds or parses a document with one
 * root and flat named fields, and Save prints it through xml_memory_writer, which stores what fits
 * and counts the rest. The last test sends such a document through a message, where a text that
 * would be cut is refused instead. Buffers are prefilled with a marker character so that a missing
 * terminator or a write past the limit becomes visible.
 */
#include "messaging/XmlHelper.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "messaging/KGMMessage.h"
#include "messaging/XmlMemoryWriter.h"

namespace {

// Indented with tabs and without a blank before "?>", unlike the text TinyXML prints, so the two
// forms cannot share one expected string.
const char kGolden[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<body>\n"
    "\t<count>5</count>\n"
    "\t<name>a&amp;b</name>\n"
    "</body>\n";

// The writer stores at most capacity - 1 characters and leaves the last byte for a terminator that
// its caller must add. With capacity 4, "abcd" is cut to "abc" and "efg" is dropped, yet written()
// reports 7. Comparing that count with the capacity is how truncation can be noticed.
TEST(XmlMemoryWriterTest, StoresBelowTheLastByteAndCountsEverything) {
  struct Case {
    uint64_t capacity;
    const char* stored;
  };
  const Case cases[] = {{0, ""}, {1, ""}, {4, "abc"}, {6, "abcde"}, {16, "abcdefg"}};
  for (const Case& c : cases) {
    char buffer[17];
    std::memset(buffer, '#', sizeof buffer);
    pugi::xml_memory_writer writer(buffer, c.capacity);
    writer.write("abcd", 4);
    writer.write("efg", 3);
    EXPECT_EQ(writer.written(), 7u) << c.capacity;
    size_t n = std::strlen(c.stored);
    EXPECT_EQ(std::string(buffer, n), c.stored) << c.capacity;
    EXPECT_EQ(buffer[n], '#') << "no terminator, nothing beyond, capacity " << c.capacity;
  }
  // Without a buffer the writer only counts, whatever capacity is claimed.
  pugi::xml_memory_writer none(nullptr, 100);
  none.write("abc", 3);
  EXPECT_EQ(none.written(), 3u);
}

TEST(XmlHelperTest, SaveWritesDeclarationAndIndentedFields) {
  XmlHelper helper;
  helper.SetInt("count", 5);
  helper.SetString("name", "a&b");
  char body[8192];
  std::memset(body, 'x', sizeof body);
  int n = helper.Save(body, sizeof body);
  EXPECT_EQ(n, static_cast<int>(std::strlen(kGolden)));
  EXPECT_STREQ(body, kGolden);

  // A second save gives the same text, not a second declaration.
  std::memset(body, 'x', sizeof body);
  EXPECT_EQ(helper.Save(body, sizeof body), n);
  EXPECT_STREQ(body, kGolden);
}

// Save returns the characters stored, not the length the document needs, so a cut result looks
// like a short success. Capacity 21 gives the first 20 characters and a terminator at index 20. A
// null buffer or capacity 0 yields 0, and capacity 1 has room for the terminator only.
TEST(XmlHelperTest, SaveCutsAtCapacityMinusOne) {
  XmlHelper helper;
  helper.SetInt("count", 5);
  helper.SetString("name", "a&b");
  char body[32];
  std::memset(body, 'x', sizeof body);
  EXPECT_EQ(helper.Save(body, 21), 20);
  EXPECT_EQ(std::string(body), std::string(kGolden, 20));
  EXPECT_EQ(body[21], 'x');
  EXPECT_EQ(helper.Save(body, 0), 0);
  EXPECT_EQ(helper.Save(nullptr, 100), 0);
  EXPECT_EQ(helper.Save(body, 1), 0);
  EXPECT_EQ(body[0], '\0');
}

TEST(XmlHelperTest, SavedFieldsParseBack) {
  XmlHelper out;
  out.SetInt("int", -7);
  out.SetUInt("uint", 4000000000u);
  out.SetInt64("int64", -1234567890123LL);
  out.SetString("text", "x <y> & 'z'");
  out.SetElementText("str", std::string("from string"));
  out.SetBool("yes", true);
  out.SetBool("no", false);
  // Setting a name twice adds a second element rather than replacing the first. GetInt then reads
  // the 3, while the list getters return both values in document order.
  out.SetInt("type", 3);
  out.SetInt("type", 9);
  out.SetString("empty", "");
  char body[8192] = {};
  ASSERT_GT(out.Save(body, sizeof body), 0);

  XmlHelper in;
  ASSERT_EQ(in.Parse(body), 0);
  EXPECT_STREQ(in.Root().name(), "body");
  EXPECT_EQ(in.GetInt("int"), -7);
  // Read through GetInt64 because GetInt is limited to the signed 32-bit range, and 4000000000
  // lies above 2147483647.
  EXPECT_EQ(static_cast<uint32_t>(in.GetInt64("uint")), 4000000000u);
  EXPECT_EQ(in.GetInt64("int64"), -1234567890123LL);
  EXPECT_EQ(in.GetString("text"), "x <y> & 'z'");
  EXPECT_EQ(in.GetStringValue("str"), "from string");
  EXPECT_TRUE(in.GetBool("yes"));
  EXPECT_FALSE(in.GetBool("no"));
  EXPECT_EQ(in.GetInt("type"), 3) << "the first of two elements";
  // The list getter appends: the 1 already in the vector must still be there afterwards.
  std::vector<uint32_t> types = {1};
  in.GetIntList("type", types);
  EXPECT_EQ(types, (std::vector<uint32_t>{1, 3, 9}));
  std::vector<std::string> texts;
  in.GetStringList("type", texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"3", "9"}));
  EXPECT_EQ(in.GetString("empty"), "");

  // Missing fields read as defaults; names are case-sensitive.
  EXPECT_EQ(in.GetInt("INT"), 0);
  EXPECT_EQ(in.GetInt64("missing"), 0);
  EXPECT_FALSE(in.GetBool("missing"));
  EXPECT_EQ(in.GetString("missing"), "");

  // The buffer is one byte larger than the capacity passed, so a write beyond it would destroy the
  // last '#'. Capacity 4 leaves room for "x <" and the terminator.
  char small[5];
  std::memset(small, '#', sizeof small);
  EXPECT_EQ(in.GetString("text", small, 4), 0);
  EXPECT_STREQ(small, "x <");
  EXPECT_EQ(small[4], '#');
  // A missing field empties the buffer, so text from an earlier read cannot be mistaken for its
  // value.
  EXPECT_EQ(in.GetString("missing", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
  small[0] = '#';
  EXPECT_EQ(in.GetString("text", small, 0), 0);
  EXPECT_EQ(in.GetString("text", nullptr, 10), 0);
  EXPECT_EQ(small[0], '#');
}

// Parse does not insist on "body" as the root. CDATA reads like ordinary text, an element holding
// only other elements reads as empty, and a null node given to GetChildText yields an empty
// string.
TEST(XmlHelperTest, ParseTakesAnyRootAndCdata) {
  XmlHelper helper;
  ASSERT_EQ(helper.Parse("<reply><code>42</code><note><![CDATA[a<b]]></note>"
                         "<nested><inner>1</inner></nested><huge>99999999999</huge></reply>"),
            0);
  EXPECT_STREQ(helper.Root().name(), "reply");
  EXPECT_EQ(helper.GetInt("code"), 42);
  EXPECT_EQ(helper.GetString("note"), "a<b");
  EXPECT_EQ(helper.GetString("nested"), "") << "no text child";
  EXPECT_EQ(helper.GetChildText(helper.Root().child("nested"), "inner"), "1");
  EXPECT_EQ(helper.GetChildText(pugi::xml_node(), "inner"), "");
  EXPECT_EQ(helper.GetInt("huge"), INT32_MAX) << "kept to 32 bits";
  EXPECT_EQ(helper.GetInt64("huge"), 99999999999LL);
}

// Only the first character decides: 1, t, T, y or Y mean true. Nothing is skipped before it, so "
// 1" is false.
TEST(XmlHelperTest, GetBoolLooksAtTheFirstCharacter) {
  const struct {
    const char* text;
    bool expected;
  } cases[] = {{"1", true},   {"true", true},   {"Yes", true},  {"y", true},   {"T", true},
               {"0", false},  {"false", false}, {"no", false},  {"", false},   {" 1", false}};
  for (const auto& c : cases) {
    XmlHelper helper;
    ASSERT_EQ(helper.Parse((std::string("<body><f>") + c.text + "</f></body>").c_str()), 0);
    EXPECT_EQ(helper.GetBool("f"), c.expected) << c.text;
  }
}

// A failed parse leaves no root, and getters then return their defaults, the same values as for a
// missing field. Only the -1 from Parse tells the two apart. Setters return 0 although nothing is
// stored.
TEST(XmlHelperTest, BadXmlLeavesNothingToRead) {
  const char* bad[] = {"", "not xml", "<body><a>1</a>", "<body><a>1</b></body>"};
  for (const char* text : bad) {
    XmlHelper helper;
    EXPECT_EQ(helper.Parse(text), -1) << text;
    EXPECT_FALSE(helper.Root());
    EXPECT_EQ(helper.GetInt("a"), 0) << text;
    EXPECT_EQ(helper.GetString("a"), "") << text;
    EXPECT_EQ(helper.SetInt("a", 1), 0);
    EXPECT_EQ(helper.GetInt("a"), 0) << "setters do nothing without a root";
  }
  XmlHelper helper;
  EXPECT_EQ(helper.Parse(nullptr), -1);
  EXPECT_EQ(helper.SetString(nullptr, "x"), -1);
  EXPECT_EQ(helper.AddRaw("a=1"), -1);
  // A later parse recovers.
  EXPECT_EQ(helper.Parse("<body><a>5</a></body>"), 0);
  EXPECT_EQ(helper.GetInt("a"), 5);
}

// Carries its own document, which Encode prints into the body. Decode refuses everything, since
// these tests only send.
class XmlDocumentAnswer : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlHelperAnswer(*this, document); }
  int Decode(const char*, uint32_t) override { return -1; }
  XmlHelper document;
};

// The document goes out whole under content type 1; one that does not
// fit the body is refused and leaves the message as it was.
TEST(XmlHelperAnswerTest, WholeDocumentsGoOutAndOversizedOnesLeaveTheMessageAlone) {
  struct Case {
    const char* name;
    size_t valueLength;
    int result;
  } cases[] = {
      {"fits", 3, 0},
      {"passes 8191 characters", 8200, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XmlDocumentAnswer m;
    // An earlier body and its matching length of 7 are put in place first; a refused document must
    // leave both alone and encodedLength at 0.
    std::strcpy(m.body, "earlier");
    m.contentLength = 7;
    m.document.SetString("v", std::string(c.valueLength, 'v').c_str());
    EXPECT_EQ(c.result, m.Encode());
    if (c.result == 0) {
      const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<v>" +
                                   std::string(c.valueLength, 'v') + "</v>\n</body>\n";
      EXPECT_EQ(expected, std::string(m.body));
      EXPECT_EQ(static_cast<int32_t>(expected.size()), m.contentLength);
      EXPECT_EQ(CONTENT_TYPE_XML, m.contentType);
      EXPECT_GT(m.encodedLength, 0);
    } else {
      EXPECT_STREQ("earlier", m.body);
      EXPECT_EQ(7, m.contentLength);
      EXPECT_EQ(0, m.encodedLength);
    }
  }
}

}  // namespace
