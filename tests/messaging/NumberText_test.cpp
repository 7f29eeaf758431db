// The number reads of every codec give the same values on every build,
// whatever width the platform's long has.
#include "messaging/NumberText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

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

// The bits of a double, so that -0.0, the sign of a NaN and HUGE_VAL are
// compared exactly.
uint64_t Bits(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof(b));
  return b;
}

// Every reading strtod gives in the C locale: blanks, '+', "inf" and
// "nan", hexadecimal, a stop at the first foreign character, and the
// range ends with their sign and ERANGE.
TEST(NumberText, FractionReadsAsStrtodInTheCLocale) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::string zeros(400, '0');
  const struct {
    std::string text;
    double value;
    int error;  // errno after the read (0: untouched)
  } cases[] = {
      {"12.5", 12.5, 0},
      {"0.75", 0.75, 0},
      {" \t\n\v\f\r+1.5x", 1.5, 0},
      {"-0.75", -0.75, 0},
      {".5", 0.5, 0},
      {"5.", 5.0, 0},
      {"1,5", 1.0, 0},
      {"2.5e+2kg", 250.0, 0},
      {"1E-2", 0.01, 0},
      {"1e", 1.0, 0},
      {"1e+", 1.0, 0},
      {"12345678901234567890", 12345678901234567890.0, 0},
      {"-0", -0.0, 0},
      {"", 0.0, 0},
      {"abc", 0.0, 0},
      {"-", 0.0, 0},
      {".", 0.0, 0},
      {"+-1", 0.0, 0},
      {"--1", 0.0, 0},
      {"- 1", 0.0, 0},
      {"0x1p3", 8.0, 0},
      {"-0X1.8p1", -3.0, 0},
      {"0x.8", 0.5, 0},
      {"0x1p", 1.0, 0},
      {"0x", 0.0, 0},
      {"0xg", 0.0, 0},
      {"0x-1", 0.0, 0},
      {"inf", inf, 0},
      {"-Infinity", -inf, 0},
      {"infinit", inf, 0},
      {"1e400", HUGE_VAL, ERANGE},
      {"-1e400", -HUGE_VAL, ERANGE},
      {"1" + zeros, HUGE_VAL, ERANGE},
      {"1e99999999999999999999", HUGE_VAL, ERANGE},
      {"0x1p99999", HUGE_VAL, ERANGE},
      {"1e-400", 0.0, ERANGE},
      {"-1e-400", -0.0, ERANGE},
      {"0." + zeros + "1", 0.0, ERANGE},
      {"1e-99999999999999999999", 0.0, ERANGE},
      {"-0x1p-99999", -0.0, ERANGE},
      {"1e-310", 1e-310, ERANGE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    errno = 0;
    const double got = ReadDouble(c.text);
    EXPECT_EQ(c.error, errno);
    EXPECT_EQ(Bits(c.value), Bits(got)) << got;
    // The platform's own strtod in the C locale reads the same number
    // (mingw's gives -0 for "--1" and "- 1", glibc's 0).
    errno = 0;
    const double platform = std::strtod(c.text.c_str(), nullptr);
    EXPECT_EQ(platform, got);
    EXPECT_EQ(errno, c.error);
  }
  const char* nans[] = {"nan", "NaN(123)", "nan(", "-nan"};
  for (const char* text : nans) {
    SCOPED_TRACE(text);
    const double got = ReadDouble(text);
    EXPECT_TRUE(std::isnan(got));
    EXPECT_EQ(text[0] == '-', std::signbit(got));
  }
}

// "%f" and "%g" as printf writes them in the C locale, cut like
// SafeSnprintf.
TEST(NumberText, FractionWritesAsPrintfInTheCLocale) {
  const double values[] = {12.5,     0.75,          0.0,           -0.0,    1e308,   -DBL_MAX,
                           DBL_MIN,  5e-324,        0.0000005,     0.0000015, 2.5e-7, 0.1,
                           1.0 / 3,  2.675,         1e21,          1e-5,    123456.5, 999999.5,
                           1e6,      1234567.0,     1e15 + 0.3,    -7.25,   HUGE_VAL, -HUGE_VAL};
  for (double v : values) {
    SCOPED_TRACE(v);
    char printed[400];
    char written[kDoubleTextSize];
    std::snprintf(printed, sizeof(printed), "%f", v);
    EXPECT_EQ(static_cast<int>(std::strlen(printed)), WriteDouble(v, written, sizeof(written)));
    EXPECT_STREQ(printed, written);
    std::snprintf(printed, sizeof(printed), "%g", v);
    WriteDouble(v, written, sizeof(written), DoubleForm::General);
    EXPECT_STREQ(printed, written);
  }
  // NaN by its sign bit on every build (mingw's printf drops the sign).
  const double nan = std::numeric_limits<double>::quiet_NaN();
  char out[16];
  WriteDouble(nan, out, sizeof(out));
  EXPECT_STREQ("nan", out);
  WriteDouble(-nan, out, sizeof(out), DoubleForm::General);
  EXPECT_STREQ("-nan", out);

  char cut[5];
  EXPECT_EQ(4, WriteDouble(12.5, cut, sizeof(cut)));
  EXPECT_STREQ("12.5", cut);
  EXPECT_EQ(0, WriteDouble(12.5, cut, 1));
  EXPECT_STREQ("", cut);
  EXPECT_EQ(0, WriteDouble(12.5, nullptr, 8));
  char longest[kDoubleTextSize];
  EXPECT_EQ(317, WriteDouble(-DBL_MAX, longest, sizeof(longest)));
}

}  // namespace
