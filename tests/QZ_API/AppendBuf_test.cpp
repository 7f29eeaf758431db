#include "QZ_API/AppendBuf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AppendBuf, AppendsAndMissingTextIsNull) {
  AppendBuf b;
  EXPECT_EQ(1024u, b.Capacity());
  EXPECT_EQ("", b.ToString());
  b.Append("Error in ").Append(nullptr).Append(": x");
  EXPECT_EQ("Error in NULL: x", b.ToString());
  EXPECT_EQ(16u, b.Length());
  b.Append("");
  EXPECT_EQ("Error in NULL: x", b.ToString());
  EXPECT_EQ(16u, b.Length());
  EXPECT_EQ(1024u, b.Capacity());
}

TEST(AppendBuf, GrowsByStepWhenRoomIsAtMostTextPlusOne) {
  AppendBuf b;
  b.Append(std::string(1000, 'a').c_str());  // room left 24
  ASSERT_EQ(1024u, b.Capacity());
  b.Append(std::string(22, 'b').c_str());  // n = 23 < 24: fits
  EXPECT_EQ(1024u, b.Capacity());
  EXPECT_EQ(1022u, b.Length());
  b.Append("c");  // room 2 == n: grows by the step
  EXPECT_EQ(2048u, b.Capacity());
  EXPECT_EQ(1023u, b.Length());
  // A text longer than the step grows by step + its length + 1.
  std::string big(3000, 'd');
  b.Append(big.c_str());
  EXPECT_EQ(2048u + 1024u + 3001u, b.Capacity());
  EXPECT_EQ(std::string(1000, 'a') + std::string(22, 'b') + "c" + big, b.ToString());
  // The new bytes are zero-filled.
  EXPECT_EQ('\0', b.Data()[b.Capacity() - 1]);
}

TEST(AppendBuf, ClearAndAppendAgain) {
  AppendBuf b;
  b.Append("abc");
  EXPECT_EQ(0, b.Clear());
  EXPECT_EQ(nullptr, b.Data());
  EXPECT_EQ(0u, b.Capacity());
  EXPECT_EQ(0u, b.GrowStep());
  EXPECT_EQ("", b.ToString());
  b.Append("xyz");  // step 0 grows by the text's length + 1
  EXPECT_EQ("xyz", b.ToString());
  EXPECT_EQ(4u, b.Capacity());
  b.Append(b.Data());  // its own text, moved by the growth
  EXPECT_EQ("xyzxyz", b.ToString());
}

TEST(AppendBuf, CopiesAreIndependent) {
  AppendBuf a;
  a.Append("one");
  AppendBuf b(a);
  b.Append("two");
  EXPECT_EQ("one", a.ToString());
  EXPECT_EQ("onetwo", b.ToString());
  a = b;
  EXPECT_EQ("onetwo", a.ToString());
}

}  // namespace
