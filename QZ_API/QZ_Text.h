// Bounded formatting, growable text buffers and 32-bit text-to-number
// conversions used by every codec.
#ifndef QZ_API_QZ_TEXT_H
#define QZ_API_QZ_TEXT_H

#include <cstdarg>
#include <cstdint>
#include <string>

#include "QZ_API/QZ_OS.h"

// Formats into buffer[0..size-1]; always terminates. Returns characters
// stored (at most size - 1); 0 and nothing stored for a null buffer or
// format or a size below 1.
int SafeVsnprintf(char* buffer, int size, const char* format, va_list args);
int SafeSnprintf(char* buffer, int size, const char* format, ...) QZ_PRINTF_LIKE(3, 4);
// As SafeVsnprintf, but -1 for a room below 1.
int BoundedFormat(char* buffer, int room, const char* format, ...) QZ_PRINTF_LIKE(3, 4);
int BoundedVFormat(char* buffer, int room, const char* format, va_list args);

// The platform's strtoul/strtol as they behave with a 32-bit long: the
// result is clamped to the 32-bit range ("4294967296" gives 4294967295,
// "-1" gives 4294967295 as strtoul's negation does). `end` as in strtoul.
uint32_t QZ_StrToUL32(const char* text, char** end = nullptr, int base = 10);
int32_t QZ_StrToL32(const char* text, char** end = nullptr, int base = 10);

#endif  // QZ_API_QZ_TEXT_H
