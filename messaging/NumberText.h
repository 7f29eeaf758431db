// The number texts of every codec: what a received text means as a number
// of each width, and how a number with a fraction is written.
//
// The peers were built with a 32-bit long, so a 32-bit read clamps as
// strtol and strtoul clamp there; these readers give that result on every
// build (a 64-bit long included), so a value reads the same on Linux and
// on Windows. Leading blanks and a sign are accepted, reading stops at the
// first character that is not a digit, and a text without digits (or a
// null one) reads as 0.
//
// Numbers with a fraction travel in the C locale's form (a '.' and no
// grouping): the wire format is the protocol's, and a host that calls
// setlocale(LC_ALL, "") must not turn 12.5 into "12,500000" nor read "0.75"
// as 0. WriteDouble and ReadDouble never consult the locale.
//
// Family code reads its numbers, and writes its fractions, through these
// and nothing else, so no message class can read or write a number
// otherwise than the table codecs do.
#ifndef MESSAGING_NUMBERTEXT_H
#define MESSAGING_NUMBERTEXT_H

#include <cstdint>
#include <string>

// Signed 32-bit (atoi, strtol): saturates at -2147483648 and 2147483647.
int32_t ReadSigned32(const char* text);
// Unsigned 32-bit (strtoul): above 4294967295 gives 4294967295; a negative
// value is negated in 32 bits as strtoul does ("-1" gives 4294967295).
uint32_t ReadUnsigned32(const char* text);
// Signed 64-bit (_strtoi64, _atoi64): saturates at the 64-bit bounds.
int64_t ReadSigned64(const char* text);
// Unsigned 64-bit (_strtoui64): above 18446744073709551615 gives that
// value; a negative value is negated in 64 bits.
uint64_t ReadUnsigned64(const char* text);
// Floating point (atof, strtod), as strtod reads in the C locale: leading
// blanks, a sign ('+' or '-'), then "inf", "infinity", "nan" or "nan(...)"
// in any case, or decimal digits with an optional '.' fraction and 'e'
// exponent, or "0x" and hexadecimal digits with an optional '.' fraction
// and 'p' exponent; reading stops at the first character that does not
// belong, and no digits read as 0. Beyond a double's range: HUGE_VAL or a
// zero, with the text's sign, and errno ERANGE; a subnormal result of a
// decimal text also sets ERANGE, as glibc's strtod does. errno is left
// alone otherwise.
double ReadDouble(const char* text);

inline int32_t ReadSigned32(const std::string& text) { return ReadSigned32(text.c_str()); }
inline uint32_t ReadUnsigned32(const std::string& text) { return ReadUnsigned32(text.c_str()); }
inline int64_t ReadSigned64(const std::string& text) { return ReadSigned64(text.c_str()); }
inline uint64_t ReadUnsigned64(const std::string& text) { return ReadUnsigned64(text.c_str()); }
inline double ReadDouble(const std::string& text) { return ReadDouble(text.c_str()); }

// The printf conversion whose C-locale text WriteDouble writes.
enum class DoubleForm : uint8_t {
  Fixed,    // "%f": six digits after the point
  General,  // "%g": six significant digits, trailing zeros dropped
};

// Room for any text WriteDouble writes, whole: the longest is "%f" of
// -DBL_MAX (a sign, 309 digits, the point and six decimals) and its NUL.
constexpr int kDoubleTextSize = 320;

// Writes `value` as printf writes it by "%f" or "%g" in the C locale,
// whatever locale the host has set: a '.' and no grouping; "inf", "-inf",
// "nan" and "-nan" (by the sign bit, on every build). Into `out` of `size`
// bytes, cut at size - 1 and terminated. Returns the characters stored; 0
// and nothing stored for a null `out` or a size below 1.
int WriteDouble(double value, char* out, int size, DoubleForm form = DoubleForm::Fixed);

#endif  // MESSAGING_NUMBERTEXT_H
