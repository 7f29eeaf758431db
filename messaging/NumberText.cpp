#include "messaging/NumberText.h"

#include <cstdlib>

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

double ReadDouble(const char* text) { return text != nullptr ? std::strtod(text, nullptr) : 0.0; }
