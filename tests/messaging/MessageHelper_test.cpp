/*
 * Runs the same calls on XmlHelper and UrlHelper through their common base. One helper is filled
 * and saved to text, a second parses that text, and the values must match. The last test covers a
 * point where the two differ: raw text.
 */
#include "messaging/MessageHelper.h"

#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "messaging/UrlHelper.h"
#include "messaging/XmlHelper.h"

namespace {

// Codecs hold either helper behind the base interface; the same fields
// must come back from both body forms.
template <typename Helper>
void RoundTripThroughBase() {
  std::unique_ptr<MessageHelper> out(new Helper);
  EXPECT_EQ(out->SetInt("i", -5), 0);
  EXPECT_EQ(out->SetUInt("u", 3000000000u), 0);
  EXPECT_EQ(out->SetInt64("t", 1700000000123LL), 0);
  EXPECT_EQ(out->SetString("s", "text"), 0);
  char body[8192] = {};
  int n = out->Save(body, sizeof body);
  EXPECT_EQ(n, static_cast<int>(std::strlen(body)));

  std::unique_ptr<MessageHelper> in(new Helper);
  ASSERT_EQ(in->Parse(body), 0) << body;
  EXPECT_EQ(in->GetInt("i"), -5);
  // 3000000000 is above the largest 32-bit signed int, so it is read back as 64 bits.
  EXPECT_EQ(in->GetInt64("u"), 3000000000LL);
  EXPECT_EQ(in->GetInt64("t"), 1700000000123LL);
  EXPECT_EQ(in->GetString("s"), "text");
  EXPECT_EQ(in->GetStringValue("s"), "text");
  char small[3];
  // Three bytes hold "te" and the terminator; a cut copy still returns 0, so the result does not
  // reveal the cut.
  EXPECT_EQ(in->GetString("s", small, sizeof small), 0);
  EXPECT_STREQ(small, "te");
  EXPECT_EQ(in->GetInt("missing"), 0);
  EXPECT_EQ(in->GetString("missing"), "");
}

TEST(MessageHelperTest, XmlBodyRoundTrip) { RoundTripThroughBase<XmlHelper>(); }

TEST(MessageHelperTest, FormBodyRoundTrip) { RoundTripThroughBase<UrlHelper>(); }

TEST(MessageHelperTest, OnlyFormTextTakesRawText) {
  XmlHelper xml;
  UrlHelper form;
  MessageHelper& a = xml;
  MessageHelper& b = form;
  EXPECT_EQ(a.AddRaw("x=1"), -1);
  EXPECT_EQ(b.AddRaw("x=1"), 0);
  char body[16];
  EXPECT_EQ(b.Save(body, sizeof body), 3);
  EXPECT_STREQ(body, "x=1");
}

}  // namespace
