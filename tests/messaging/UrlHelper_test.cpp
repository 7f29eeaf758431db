#include "messaging/UrlHelper.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(UrlHelperTest, SaveJoinsPairsWithoutTheTrailingSeparator) {
  UrlHelper helper;
  helper.SetInt("a", -3);
  helper.SetUInt("b", 4);
  helper.SetString("c", "x y");
  char body[64];
  std::memset(body, '#', sizeof body);
  EXPECT_EQ(helper.Save(body, sizeof body), 14);
  EXPECT_STREQ(body, "a=-3&b=4&c=x y");
  // Saving again loses nothing.
  EXPECT_EQ(helper.Save(body, sizeof body), 14);
  EXPECT_STREQ(body, "a=-3&b=4&c=x y");
  // Fields set after a save join the text properly.
  helper.SetInt64("d", -9000000000LL);
  helper.AddRaw("raw=1&e=2");
  EXPECT_EQ(helper.Save(body, sizeof body), 38);
  EXPECT_STREQ(body, "a=-3&b=4&c=x y&d=-9000000000&raw=1&e=2");
}

TEST(UrlHelperTest, SaveCutsAndReportsWhatWasStored) {
  UrlHelper helper;
  helper.SetString("name", "value");  // "name=value", 10 bytes
  char body[16];
  std::memset(body, '#', sizeof body);
  EXPECT_EQ(helper.Save(body, 6), 5);
  EXPECT_STREQ(body, "name=");
  EXPECT_EQ(body[6], '#');
  EXPECT_EQ(helper.Save(body, 11), 10);
  EXPECT_STREQ(body, "name=value");
  EXPECT_EQ(helper.Save(body, 1), 0);
  EXPECT_STREQ(body, "");
  EXPECT_EQ(helper.Save(nullptr, 16), 0);
  EXPECT_EQ(helper.Save(body, 0), 0);

  UrlHelper empty;
  body[0] = '#';
  EXPECT_EQ(empty.Save(body, sizeof body), 0);
  EXPECT_STREQ(body, "");
}

TEST(UrlHelperTest, ParseSplitsTokens) {
  const struct {
    const char* text;
    std::map<std::string, std::string> pairs;  // present names
    std::vector<std::string> absent;
  } cases[] = {
      {"a=1&b=2&c=3", {{"a", "1"}, {"b", "2"}, {"c", "3"}}, {}},
      {"a=b=c&d=", {{"a=b", "c"}, {"d", ""}}, {"a", "b=c"}},
      {"x&y=1", {{"y", "1"}}, {"x", "x&y"}},
      {"y=1&", {{"y", "1"}}, {"", "1&"}},
      {"=v&k= spaced + %20", {{"", "v"}, {"k", " spaced + %20"}}, {}},
      {"a=1&a=2", {{"a", "2"}}, {}},
      {"", {}, {""}},
  };
  for (const auto& c : cases) {
    UrlHelper helper;
    EXPECT_EQ(helper.Parse(c.text), 0);
    for (const auto& pair : c.pairs) {
      EXPECT_EQ(helper.GetString(pair.first.c_str()), pair.second) << c.text << " " << pair.first;
    }
    for (const auto& name : c.absent) {
      EXPECT_EQ(helper.GetString(name.c_str()), "") << c.text << " " << name;
    }
  }
}

TEST(UrlHelperTest, ParseAddsToEarlierEntries) {
  UrlHelper helper;
  helper.Parse("a=1&b=2");
  helper.Parse("b=3&c=4");
  EXPECT_EQ(helper.GetInt("a"), 1);
  EXPECT_EQ(helper.GetInt("b"), 3);
  EXPECT_EQ(helper.GetInt("c"), 4);
  EXPECT_EQ(helper.Parse(nullptr), 0);
  EXPECT_EQ(helper.GetInt("a"), 1);
}

TEST(UrlHelperTest, TypedGetters) {
  UrlHelper helper;
  helper.Parse("i=-12&u=4294967295&big=99999999999&i64=-9000000000&u64=18446744073709551615"
               "&s=hello&n=12abc");
  EXPECT_EQ(helper.GetInt("i"), -12);
  EXPECT_EQ(helper.GetInt("big"), INT32_MAX) << "kept to 32 bits";
  EXPECT_EQ(helper.GetInt("n"), 12);
  EXPECT_EQ(helper.GetUInt("u"), 4294967295u);
  EXPECT_EQ(helper.GetUInt("big"), 4294967295u);
  EXPECT_EQ(helper.GetInt64("i64"), -9000000000LL);
  EXPECT_EQ(helper.GetUInt64("u64"), 18446744073709551615ULL);
  EXPECT_STREQ(helper.GetTextBuf("s").CStr(), "hello");
  EXPECT_STREQ(helper.GetTextBuf("missing").CStr(), "");
  EXPECT_EQ(helper.GetInt("never"), 0);
  EXPECT_EQ(helper.GetUInt("never"), 0u);
  EXPECT_EQ(helper.GetInt64(nullptr), 0);

  char small[4];
  std::memset(small, '#', sizeof small);
  EXPECT_EQ(helper.GetString("s", small, 3), 0);
  EXPECT_STREQ(small, "he");
  EXPECT_EQ(small[3], '#');
  EXPECT_EQ(helper.GetString("missing", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
}

TEST(UrlHelperTest, SettersAndParseRoundTrip) {
  UrlHelper out;
  out.SetInt("flag1", INT32_MIN);
  out.SetUInt("type", UINT32_MAX);
  out.SetInt64("time", INT64_MIN);
  out.SetString("pwd", "p w d");
  out.SetString("none", nullptr);
  EXPECT_EQ(out.SetString(nullptr, "x"), -1);
  char body[256] = {};
  ASSERT_GT(out.Save(body, sizeof body), 0);
  EXPECT_STREQ(body, "flag1=-2147483648&type=4294967295&time=-9223372036854775808&pwd=p w d&none=");

  UrlHelper in;
  in.Parse(body);
  EXPECT_EQ(in.GetInt("flag1"), INT32_MIN);
  EXPECT_EQ(in.GetUInt("type"), UINT32_MAX);
  EXPECT_EQ(in.GetInt64("time"), INT64_MIN);
  EXPECT_EQ(in.GetString("pwd"), "p w d");
  EXPECT_EQ(in.GetString("none"), "");

  // The value starts behind the last "=", so a raw "=" (or "&") in a value
  // would reach the receiver as another pair: such a value is refused and
  // the whole text with it.
  UrlHelper refused;
  refused.SetString("user", "u1");
  EXPECT_EQ(refused.SetString("pwd", "p=w"), -1);
  EXPECT_EQ(refused.SetString("next", "a&admin=1"), -1);
  EXPECT_TRUE(refused.HasRefusedValue());
  std::memset(body, 'x', sizeof body);
  EXPECT_EQ(refused.Save(body, sizeof body), -1);
  EXPECT_STREQ(body, "");
  in.Parse("pwd=p=w");
  EXPECT_EQ(in.GetString("pwd=p"), "w") << "what such a value would have become";
}

}  // namespace

namespace {

// Has tells a key the text named from one it did not, and enters nothing.
TEST(UrlHelperTest, HasNamesOnlyParsedKeys) {
  UrlHelper helper;
  helper.Parse("a=1&b=&c");
  EXPECT_TRUE(helper.Has("a"));
  EXPECT_TRUE(helper.Has("b"));
  EXPECT_FALSE(helper.Has("c"));
  EXPECT_FALSE(helper.Has("d"));
  EXPECT_FALSE(helper.Has(nullptr));
  EXPECT_FALSE(helper.Has("d")) << "asking enters nothing";
}

}  // namespace
