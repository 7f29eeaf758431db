#include "QZ_API/TextBuf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(TextBuf, StartsWithoutStorage) {
  TextBuf t;
  EXPECT_EQ(nullptr, t.Data());
  EXPECT_STREQ("", t.CStr());
  EXPECT_EQ(0, t.Length());
  EXPECT_EQ(0, t.Capacity());
}

TEST(TextBuf, AssignHonoursCountAndEarlyTerminator) {
  TextBuf t;
  t.Assign("abcdef", 3);
  EXPECT_STREQ("abc", t.Data());
  EXPECT_EQ(3, t.Length());
  EXPECT_EQ(4, t.Capacity());

  TextBuf u;
  u.Assign("ab", 5);  // room for 5 all the same
  EXPECT_STREQ("ab", u.Data());
  EXPECT_EQ(2, u.Length());
  EXPECT_GE(u.Capacity(), 6);

  u.Assign("xyz", -1);
  EXPECT_STREQ("xyz", u.Data());
  EXPECT_EQ(3, u.Length());
  EXPECT_EQ(6, u.Capacity());  // storage never shrinks

  u.Assign(nullptr, -1);
  EXPECT_STREQ("", u.Data());
  EXPECT_EQ(0, u.Length());
}

// A count of INT_MAX ("to the terminator") must not wrap the size: what is
// copied is what has to fit.
TEST(TextBuf, AssignWithCountOfIntMaxStoresTheText) {
  struct Case {
    const char* before;  // null: a buffer without storage
    const char* text;
  };
  const Case cases[] = {
      {nullptr, "abc"}, {nullptr, ""}, {"ab", "abcdef"}, {"old text", "abc"}, {"x", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before != nullptr ? c.before : "(none)") + " <- " + c.text);
    TextBuf t;
    if (c.before != nullptr) t = c.before;
    t.Assign(c.text, INT_MAX);
    ASSERT_NE(nullptr, t.Data());
    EXPECT_STREQ(c.text, t.Data());
    EXPECT_EQ(static_cast<int>(strlen(c.text)), t.Length());
    EXPECT_GT(t.Capacity(), t.Length());
    EXPECT_LT(t.Capacity(), 64);
  }
}

TEST(TextBuf, AssignGrowsToTwiceCapacityOrNeed) {
  TextBuf t;
  t = "0123456789";  // capacity 11
  ASSERT_EQ(11, t.Capacity());
  t = "0123456789ABC";  // need 14 < 22
  EXPECT_EQ(22, t.Capacity());
  t = std::string(60, 'z').c_str();  // need 61 > 44
  EXPECT_EQ(61, t.Capacity());
  EXPECT_EQ(60, t.Length());
}

TEST(TextBuf, SelfAssignmentAndOwnTextAreSafe) {
  TextBuf t;
  t = "hello world";
  t = t.Data();
  EXPECT_STREQ("hello world", t.Data());
  t.Assign(t.Data() + 6, -1);  // a part of the own text
  EXPECT_STREQ("world", t.Data());
  t.Assign(t.Data(), 40);  // would grow and free the block under the text
  EXPECT_STREQ("world", t.Data());
  EXPECT_GE(t.Capacity(), 41);
  t = static_cast<const char*>(nullptr);
  EXPECT_STREQ("world", t.Data());
  TextBuf& same = t;
  t = same;
  EXPECT_STREQ("world", t.Data());
}

TEST(TextBuf, FormatGrowthRules) {
  const std::string thirty(30, 'q');
  TextBuf fresh;
  fresh.Format("%s", thirty.c_str());
  EXPECT_EQ(31, fresh.Capacity());  // exactly length + 1 without storage
  EXPECT_EQ(30, fresh.Length());
  EXPECT_EQ(thirty, fresh.Data());

  TextBuf ten;
  ten.Assign("", 9);
  ASSERT_EQ(10, ten.Capacity());
  ten.Format("%s", thirty.c_str());
  EXPECT_EQ(31, ten.Capacity());

  TextBuf twenty;
  twenty.Assign("", 19);
  ASSERT_EQ(20, twenty.Capacity());
  twenty.Format("%s", thirty.c_str());
  EXPECT_EQ(40, twenty.Capacity());
  EXPECT_EQ(thirty, twenty.Data());

  twenty.Format("%d-%s", 7, "x");  // fits: no growth, old text replaced
  EXPECT_STREQ("7-x", twenty.Data());
  EXPECT_EQ(3, twenty.Length());
  EXPECT_EQ(40, twenty.Capacity());

  twenty.Format(nullptr);
  EXPECT_STREQ("7-x", twenty.Data());
}

TEST(TextBuf, AppendFormatKeepsTextAndGrows) {
  TextBuf t;
  t = "abc";
  t.AppendFormat("%d", 5);
  EXPECT_STREQ("abc5", t.Data());
  EXPECT_EQ(4, t.Length());

  TextBuf empty;
  empty.AppendFormat("%s=%u&", "key", 12u);
  EXPECT_STREQ("key=12&", empty.Data());
  EXPECT_EQ(8, empty.Capacity());

  // Many appends: the text stays exact and capacity at least doubles.
  std::string expect;
  TextBuf many;
  int grows = 0;
  int lastCap = 0;
  for (int i = 0; i < 1000; ++i) {
    many.AppendFormat("%s=%d&", "field", i);
    expect += "field=" + std::to_string(i) + "&";
    if (many.Capacity() != lastCap) {
      if (lastCap > 0) {
        EXPECT_GE(many.Capacity(), 2 * lastCap);
      }
      lastCap = many.Capacity();
      ++grows;
    }
  }
  EXPECT_EQ(expect, many.Data());
  EXPECT_EQ(static_cast<int>(expect.size()), many.Length());
  EXPECT_LT(grows, 20);
}

TEST(TextBuf, CopyAndMove) {
  TextBuf empty;
  TextBuf copyOfEmpty(empty);
  ASSERT_NE(nullptr, copyOfEmpty.Data());
  EXPECT_EQ(1, copyOfEmpty.Capacity());
  EXPECT_EQ(0, copyOfEmpty.Length());
  EXPECT_STREQ("", copyOfEmpty.Data());

  TextBuf a;
  a = "payload";
  TextBuf b(a);
  EXPECT_STREQ("payload", b.Data());
  EXPECT_NE(a.Data(), b.Data());
  TextBuf c;
  c = b;
  EXPECT_STREQ("payload", c.Data());
  TextBuf d(std::move(c));
  EXPECT_STREQ("payload", d.Data());
  EXPECT_EQ(nullptr, c.Data());

  std::vector<TextBuf> v(3, a);  // values in containers copy deeply
  v.push_back(d);
  for (const TextBuf& t : v) EXPECT_STREQ("payload", t.Data());
}

}  // namespace
