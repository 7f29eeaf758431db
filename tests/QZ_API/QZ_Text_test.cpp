#include "QZ_API/QZ_Text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <string>

namespace {

TEST(SafeVsnprintf, RejectsMissingBufferSizeOrFormat) {
  char buf[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(0, SafeSnprintf(nullptr, 10, "abc"));
  EXPECT_EQ(0, SafeSnprintf(buf, 0, "abc"));
  EXPECT_EQ(0, SafeSnprintf(buf, -5, "abc"));
  EXPECT_EQ(0, SafeSnprintf(buf, 4, nullptr));
  EXPECT_EQ('x', buf[0]);  // nothing stored
}

TEST(SafeVsnprintf, CutsAtSizeMinusOneAndTerminates) {
  struct Case {
    int size;
    const char* text;
    int result;
    const char* stored;
  } cases[] = {
      {1, "abc", 0, ""},
      {8, "0123456789", 7, "0123456"},
      {8, "01234567", 7, "0123456"},  // exactly size characters loses the last
      {8, "0123456", 7, "0123456"},
      {8, "", 0, ""},
      {64, "short", 5, "short"},
  };
  for (const Case& c : cases) {
    char buf[80];
    memset(buf, 'x', sizeof(buf));
    EXPECT_EQ(c.result, SafeSnprintf(buf, c.size, "%s", c.text)) << c.size << " " << c.text;
    EXPECT_STREQ(c.stored, buf);
    EXPECT_EQ('x', buf[c.size]) << "wrote past the buffer";
  }
}

TEST(SafeVsnprintf, PortableSixtyFourBitFormats) {
  char buf[64];
  uint64_t big = 18446744073709551615ull;
  EXPECT_EQ(20, SafeSnprintf(buf, sizeof(buf), "%" PRIu64, big));
  EXPECT_STREQ("18446744073709551615", buf);
  EXPECT_EQ(20, SafeSnprintf(buf, sizeof(buf), "%lld", static_cast<long long>(INT64_MIN)));
  EXPECT_STREQ("-9223372036854775808", buf);
}

TEST(BoundedFormat, RoomBelowOneIsAnError) {
  char buf[8] = "keep";
  EXPECT_EQ(-1, BoundedFormat(buf, 0, "%d", 12));
  EXPECT_EQ(-1, BoundedFormat(buf, -1, "%d", 12));
  EXPECT_STREQ("keep", buf);
  EXPECT_EQ(3, BoundedFormat(buf, 4, "%d", 123456));
  EXPECT_STREQ("123", buf);
  EXPECT_EQ(0, BoundedFormat(buf, 1, "%d", 9));
  EXPECT_STREQ("", buf);
}

TEST(StrToNumber32, ClampsLikeA32BitLong) {
  struct Case {
    const char* text;
    int base;
    uint32_t value;
    size_t consumed;
  } cases[] = {
      {"0", 10, 0u, 1},
      {"123abc", 10, 123u, 3},
      {"  42", 10, 42u, 4},
      {"+7", 10, 7u, 2},
      {"4294967295", 10, 4294967295u, 10},
      {"4294967296", 10, 4294967295u, 10},
      {"99999999999999999999999", 10, 4294967295u, 23},
      {"-1", 10, 4294967295u, 2},
      {"-4294967295", 10, 1u, 11},
      {"-4294967296", 10, 4294967295u, 11},
      {"ff", 16, 255u, 2},
      {"0x10", 16, 16u, 4},
      {"0x100000000", 16, 4294967295u, 11},
      {"abc", 10, 0u, 0},
      {"", 10, 0u, 0},
  };
  for (const Case& c : cases) {
    char* end = nullptr;
    EXPECT_EQ(c.value, QZ_StrToUL32(c.text, &end, c.base)) << c.text;
    EXPECT_EQ(c.consumed, static_cast<size_t>(end - c.text)) << c.text;
  }
  EXPECT_EQ(0u, QZ_StrToUL32(nullptr));
}

TEST(StrToNumber32, ReportsRangeErrorOnlyWhenClamped) {
  errno = 0;
  QZ_StrToUL32("4294967296");
  EXPECT_EQ(ERANGE, errno);
  errno = 0;
  QZ_StrToUL32("4294967295");
  EXPECT_EQ(0, errno);
}

TEST(StrToNumber32, SignedClampsToInt32Range) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"2147483647", 2147483647},   {"2147483648", 2147483647},
      {"-2147483648", INT32_MIN},   {"-2147483649", INT32_MIN},
      {"-17", -17},                 {"4294967295", 2147483647},
      {"99999999999999999999", 2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, QZ_StrToL32(c.text)) << c.text;
  EXPECT_EQ(-16, QZ_StrToL32("-0x10", nullptr, 16));
}

}  // namespace
