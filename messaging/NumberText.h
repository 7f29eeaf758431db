// The decimal number reads of every codec: what a received text means as a
// number of each width.
//
// The peers were built with a 32-bit long, so a 32-bit read clamps as
// strtol and strtoul clamp there; these readers give that result on every
// build (a 64-bit long included), so a value reads the same on Linux and
// on Windows. Leading blanks and a sign are accepted, reading stops at the
// first character that is not a digit, and a text without digits (or a
// null one) reads as 0.
//
// Family code reads its numbers through these and nothing else, so no
// message class can read a number otherwise than the table codecs do.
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
// Floating point (atof, strtod).
double ReadDouble(const char* text);

inline int32_t ReadSigned32(const std::string& text) { return ReadSigned32(text.c_str()); }
inline uint32_t ReadUnsigned32(const std::string& text) { return ReadUnsigned32(text.c_str()); }
inline int64_t ReadSigned64(const std::string& text) { return ReadSigned64(text.c_str()); }
inline uint64_t ReadUnsigned64(const std::string& text) { return ReadUnsigned64(text.c_str()); }
inline double ReadDouble(const std::string& text) { return ReadDouble(text.c_str()); }

#endif  // MESSAGING_NUMBERTEXT_H
