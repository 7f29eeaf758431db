// Bounded formatting and 32-bit text-to-number conversions.
#include "QZ_API/QZ_Text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int SafeVsnprintf(char* buffer, int size, const char* format, va_list args) {
  if (buffer == nullptr || size < 1 || format == nullptr) return 0;
  va_list ap;
  va_copy(ap, args);
  int n = vsnprintf(buffer, static_cast<size_t>(size), format, ap);
  va_end(ap);
  if (n < 0) {
    // The formatter gave up: keep nothing rather than a partial text.
    buffer[0] = '\0';
    return 0;
  }
  if (n > size - 1) {
    buffer[size - 1] = '\0';
    return size - 1;
  }
  return n;
}

int SafeSnprintf(char* buffer, int size, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  int n = SafeVsnprintf(buffer, size, format, ap);
  va_end(ap);
  return n;
}

int BoundedVFormat(char* buffer, int room, const char* format, va_list args) {
  if (room < 1) return -1;
  return SafeVsnprintf(buffer, room, format, args);
}

int BoundedFormat(char* buffer, int room, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  int n = BoundedVFormat(buffer, room, format, ap);
  va_end(ap);
  return n;
}

// strtoull and strtoll see 64 bits; the value is then clamped as strtoul
// and strtol clamp with a 32-bit long, setting ERANGE the same way.
uint32_t QZ_StrToUL32(const char* text, char** end, int base) {
  if (text == nullptr) {
    if (end != nullptr) *end = nullptr;
    return 0;
  }
  const int savedErrno = errno;
  errno = 0;
  unsigned long long v = strtoull(text, end, base);
  const bool overflow = (errno == ERANGE);
  const int convErrno = errno;
  errno = savedErrno;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  const bool negative = (*p == '-');
  unsigned long long magnitude = negative ? 0ull - v : v;
  if (overflow || magnitude > 0xFFFFFFFFull) {
    errno = ERANGE;
    return 0xFFFFFFFFu;
  }
  if (convErrno != 0) errno = convErrno;
  // strtoul negates the magnitude in the unsigned type.
  return negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(magnitude))
                  : static_cast<uint32_t>(magnitude);
}

int32_t QZ_StrToL32(const char* text, char** end, int base) {
  if (text == nullptr) {
    if (end != nullptr) *end = nullptr;
    return 0;
  }
  long long v = strtoll(text, end, base);
  if (v > INT32_MAX) {
    errno = ERANGE;
    return INT32_MAX;
  }
  if (v < INT32_MIN) {
    errno = ERANGE;
    return INT32_MIN;
  }
  return static_cast<int32_t>(v);
}
