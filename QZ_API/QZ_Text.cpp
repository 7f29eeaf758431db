// Placeholder bodies; the runtime's text tools replace this file.
#include "QZ_API/QZ_Text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int SafeVsnprintf(char* buffer, int size, const char* format, va_list args) {
  if (buffer == nullptr || size < 1 || format == nullptr) return 0;
  int n = vsnprintf(buffer, static_cast<size_t>(size), format, args);
  if (n < 0) {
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

uint32_t QZ_StrToUL32(const char* text, char** end, int base) {
  errno = 0;
  unsigned long long v = strtoull(text, end, base);
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = (*p == '-');
  if (errno == ERANGE) return 0xFFFFFFFFu;
  if (negative) {
    // strtoul negates the magnitude; a magnitude beyond 32 bits overflows.
    unsigned long long mag = 0ull - v;
    if (mag > 0xFFFFFFFFull) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(0ull - mag);
  }
  return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
}

int32_t QZ_StrToL32(const char* text, char** end, int base) {
  long long v = strtoll(text, end, base);
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}
