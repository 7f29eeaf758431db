/*
 * Tests a map of names and values that Build prints as a flat XML document and Parse reads back.
 * Build writes into a caller's buffer taken to be 8192 bytes and reports the length twice, as
 * result and through an optional pointer. Parse merges into the entries already there, so several
 * tests reuse one object to see what stays.
 */
#include "messaging/KeyValueXml.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(KeyValueXmlTest, BuildPrintsEntriesInNameOrder) {
  KeyValueXml kv;
  kv.rootName = "config";
  kv.entries["b"] = "2";
  kv.entries["a"] = "1";
  kv.entries["c"] = "x<y&z";
  kv.entries["d"] = "";
  char body[8192];
  // Filling the body with '#' means the string comparison can pass only if Build writes the
  // terminator itself.
  std::memset(body, '#', sizeof body);
  int length = -1;
  int n = kv.Build(body, &length);
  const char expected[] =
      "<?xml version=\"1.0\"?>\n"
      "<config>\n"
      "\t<a>1</a>\n"
      "\t<b>2</b>\n"
      "\t<c>x&lt;y&amp;z</c>\n"
      "\t<d></d>\n"
      "</config>\n";
  EXPECT_STREQ(body, expected);
  EXPECT_EQ(n, static_cast<int>(std::strlen(expected)));
  EXPECT_EQ(length, n);
}

TEST(KeyValueXmlTest, BuildCutsAt8191Bytes) {
  KeyValueXml kv;
  kv.rootName = "r";
  kv.entries["big"] = std::string(9000, 'v');
  // The 16 extra bytes are a guard zone: 8191 characters and the terminator fill the body, and
  // index 8192 must still hold '#'.
  std::string body(8192 + 16, '#');
  int length = 0;
  EXPECT_EQ(kv.Build(&body[0], &length), 8191);
  EXPECT_EQ(length, 8191);
  EXPECT_EQ(body[8191], '\0');
  EXPECT_EQ(body[8192], '#') << "nothing beyond the 8192-byte body";
  EXPECT_EQ(std::strlen(body.c_str()), 8191u);
}

TEST(KeyValueXmlTest, BuildWithoutRootNameBuildsNothing) {
  KeyValueXml kv;
  kv.entries["a"] = "1";
  char body[8192];
  body[0] = '#';
  int length = -1;
  EXPECT_EQ(kv.Build(body, &length), 0);
  EXPECT_EQ(length, 0);
  // Even when nothing is built, the body is made an empty string, so a caller can't take old
  // contents for a document.
  EXPECT_EQ(body[0], '\0');
  EXPECT_EQ(kv.Build(nullptr, &length), 0);
  kv.rootName = "r";
  EXPECT_GT(kv.Build(body, nullptr), 0);
}

TEST(KeyValueXmlTest, ParseFillsEntries) {
  KeyValueXml kv;
  EXPECT_EQ(kv.Parse("<cfg><a>1</a><b/><a>2</a><c><![CDATA[]]>x</c>stray<d><e>5</e></d></cfg>"),
            0);
  EXPECT_EQ(kv.rootName, "cfg");
  EXPECT_STREQ(kv.Get("a"), "2") << "the later element wins";
  EXPECT_STREQ(kv.Get("b"), "");
  EXPECT_EQ(kv.entries.count("b"), 1u) << "an element without text is stored";
  EXPECT_STREQ(kv.Get("c"), "x") << "first text with a value";
  EXPECT_STREQ(kv.Get("d"), "") << "only direct text counts";
  EXPECT_EQ(kv.entries.count(""), 0u) << "stray text is no entry";
  EXPECT_EQ(kv.entries.size(), 4u);

  // A second document adds to the first.
  EXPECT_EQ(kv.Parse("<other><a>3</a><z>9</z></other>"), 0);
  EXPECT_EQ(kv.rootName, "other");
  EXPECT_STREQ(kv.Get("a"), "3");
  EXPECT_STREQ(kv.Get("z"), "9");
  EXPECT_STREQ(kv.Get("b"), "");
  EXPECT_EQ(kv.entries.size(), 5u);

  EXPECT_STREQ(kv.Get("never"), "");
  EXPECT_STREQ(kv.Get(nullptr), "");
  EXPECT_EQ(kv.entries.size(), 5u) << "Get adds nothing";
}

TEST(KeyValueXmlTest, BadTextGivesWhatCouldBeRead) {
  KeyValueXml kv;
  kv.entries["keep"] = "1";
  EXPECT_EQ(kv.Parse("not xml at all"), 0);
  EXPECT_EQ(kv.rootName, "");
  EXPECT_EQ(kv.Parse(""), 0);
  EXPECT_EQ(kv.Parse(nullptr), 0);
  // The text ends inside b. Element a was complete, so it must be stored, and "keep" from before
  // the failed parses must survive.
  EXPECT_EQ(kv.Parse("<r><a>1</a><b>2"), 0);
  EXPECT_EQ(kv.rootName, "r");
  EXPECT_STREQ(kv.Get("a"), "1");
  EXPECT_STREQ(kv.Get("keep"), "1");
}

TEST(KeyValueXmlTest, BuildParsesBack) {
  KeyValueXml out;
  out.rootName = "values";
  // These characters are markup in XML, so the entry comes back equal only if Build escapes them
  // and Parse undoes it.
  out.entries["name"] = "A & B <\"q\">";
  out.entries["id"] = "17";
  char body[8192];
  ASSERT_GT(out.Build(body, nullptr), 0);
  KeyValueXml in;
  in.Parse(body);
  EXPECT_EQ(in.rootName, "values");
  EXPECT_EQ(in.entries, out.entries);
}

}  // namespace
