#include "messaging/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "QZ_API/QZ_Text.h"

// errno is set as the platform's conversions set it (ERANGE on a clamp),
// so a table read and a hand-written read leave the same trace.

int32_t ReadSigned32(const char* text) { return QZ_StrToL32(text, nullptr, 10); }

uint32_t ReadUnsigned32(const char* text) { return QZ_StrToUL32(text, nullptr, 10); }

// long long is 64 bits on every build, so strtoll and strtoull clamp as
// the platform's 64-bit conversions do.
int64_t ReadSigned64(const char* text) {
  return text != nullptr ? static_cast<int64_t>(std::strtoll(text, nullptr, 10)) : 0;
}

uint64_t ReadUnsigned64(const char* text) {
  return text != nullptr ? static_cast<uint64_t>(std::strtoull(text, nullptr, 10)) : 0;
}

// The fractions go through std::from_chars and std::to_chars, which know
// no locale: strtod and printf take the decimal point from LC_NUMERIC (on
// Windows mingw's printf too), and the host may have set it to ','.

namespace {

// strtod's blanks in the C locale.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigitOf(char c, bool hex) {
  if (c >= '0' && c <= '9') return true;
  return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Whether the number text [first, last) (digits with an optional point,
// then an optional exponent: 'e' and a power of ten, or for `hex` 'p' and
// a power of two), which a double cannot hold, lies above the range rather
// than below it. Its size is about the base to the place of its first
// non-zero digit, times the exponent's power; a double's range runs from
// about 1e-324 to 1e308, so the sign of that sum's logarithm decides.
bool AboveRange(const char* first, const char* last, bool hex) {
  long long place = 0;  // digits before the point from the first non-zero; minus zeros after it
  bool point = false;
  bool nonzero = false;
  const char* p = first;
  for (; p < last && (*p == '.' || IsDigitOf(*p, hex)); ++p) {
    if (*p == '.') {
      point = true;
    } else if (!point) {
      if (nonzero || *p != '0') {
        nonzero = true;
        ++place;
      }
    } else if (!nonzero) {
      if (*p == '0') {
        --place;
      } else {
        nonzero = true;
      }
    }
  }
  long long exponent = 0;
  if (p < last && (*p == (hex ? 'p' : 'e') || *p == (hex ? 'P' : 'E'))) {
    ++p;
    const bool negative = p < last && *p == '-';
    if (p < last && (*p == '-' || *p == '+')) ++p;
    for (; p < last && *p >= '0' && *p <= '9'; ++p) {
      if (exponent < 1000000000000LL) exponent = exponent * 10 + (*p - '0');
    }
    if (negative) exponent = -exponent;
  }
  return (hex ? 4 * (place - 1) : place - 1) + exponent > 0;
}

}  // namespace

double ReadDouble(const char* text) {
  if (text == nullptr) return 0.0;
  const char* p = text;
  while (IsBlank(*p)) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // from_chars takes a '-' of its own, which would let "--1" and "+-1"
  // through; strtod reads them as 0. The sign is applied below.
  if (*p == '-') return 0.0;
  const bool hex = p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
                   (IsDigitOf(p[2], true) || (p[2] == '.' && IsDigitOf(p[3], true)));
  if (hex) p += 2;
  const char* last = p + std::strlen(p);
  double value = 0.0;
  const std::from_chars_result r =
      std::from_chars(p, last, value, hex ? std::chars_format::hex : std::chars_format::general);
  if (r.ec == std::errc::invalid_argument) return 0.0;
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value; strtod gives HUGE_VAL or 0.
    value = AboveRange(p, r.ptr, hex) ? HUGE_VAL : 0.0;
    errno = ERANGE;
  } else if (!hex && std::fpclassify(value) == FP_SUBNORMAL) {
    errno = ERANGE;
  }
  return negative ? -value : value;
}

int WriteDouble(double value, char* out, int size, DoubleForm form) {
  if (out == nullptr || size < 1) return 0;
  char text[kDoubleTextSize];
  // to_chars with a precision writes what printf writes with it in the C
  // locale: "%f" is fixed with 6, "%g" general with 6.
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof(text), value,
                    form == DoubleForm::Fixed ? std::chars_format::fixed : std::chars_format::general,
                    6);
  size_t n = r.ec == std::errc() ? static_cast<size_t>(r.ptr - text) : 0;
  if (n > static_cast<size_t>(size - 1)) n = static_cast<size_t>(size - 1);
  std::memcpy(out, text, n);
  out[n] = '\0';
  return static_cast<int>(n);
}
