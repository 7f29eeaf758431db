// The number reads of every codec give the same values on every build,
// whatever width the platform's long has.
#include "messaging/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(NumberText, ThirtyTwoBitReadsClampAsWithAThirtyTwoBitLong) {
  const struct {
    const char* text;
    int32_t asSigned;
    uint32_t asUnsigned;
  } cases[] = {
      {"0", 0, 0},
      {" 42x", 42, 42},
      {"", 0, 0},
      {"abc", 0, 0},
      {"2147483647", 2147483647, 2147483647u},
      {"2147483648", 2147483647, 2147483648u},
      {"-2147483648", -2147483647 - 1, 2147483648u},
      {"-2147483649", -2147483647 - 1, 2147483647u},
      {"-1", -1, 4294967295u},
      {"4294967295", 2147483647, 4294967295u},
      {"4294967296", 2147483647, 4294967295u},
      {"99999999999", 2147483647, 4294967295u},
      {"-99999999999", -2147483647 - 1, 4294967295u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.asSigned, ReadSigned32(c.text));
    EXPECT_EQ(c.asUnsigned, ReadUnsigned32(c.text));
  }
  EXPECT_EQ(0, ReadSigned32(static_cast<const char*>(nullptr)));
  EXPECT_EQ(0u, ReadUnsigned32(static_cast<const char*>(nullptr)));
}

TEST(NumberText, SixtyFourBitReadsSaturate) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const struct {
    const char* text;
    int64_t asSigned;
    uint64_t asUnsigned;
  } cases[] = {
      {"-1", -1, ~0ull},
      {"4294967296", 4294967296ll, 4294967296ull},
      {"9223372036854775807", kMax, 9223372036854775807ull},
      {"9223372036854775808", kMax, 9223372036854775808ull},
      {"-9223372036854775808", kMin, 9223372036854775808ull},
      {"-9223372036854775809", kMin, 9223372036854775807ull},  // negated in 64 bits
      {"18446744073709551615", kMax, ~0ull},
      {"18446744073709551616", kMax, ~0ull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.asSigned, ReadSigned64(c.text));
    EXPECT_EQ(c.asUnsigned, ReadUnsigned64(c.text));
  }
  EXPECT_DOUBLE_EQ(2.5, ReadDouble("2.5"));
  EXPECT_DOUBLE_EQ(0.0, ReadDouble(static_cast<const char*>(nullptr)));
}

}  // namespace
