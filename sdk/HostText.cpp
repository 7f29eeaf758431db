#include "sdk/HostText.h"

#include <cstring>

#include "logging/LogPrint.h"

size_t BoundedLength(const char* text, size_t width) {
  if (text == nullptr) return 0;
  const void* nul = std::memchr(text, 0, width);
  return nul != nullptr ? static_cast<size_t>(static_cast<const char*>(nul) - text) : width;
}

bool IsFormSafeText(const char* what, const char* text, size_t length) {
  for (size_t i = 0; text != nullptr && i < length; ++i) {
    char c = text[i];
    if (c == '&' || c == '\r' || c == '\n') {
      QZ_LOG(LOG_WARNING, "refused %s: it holds a character the form body cannot carry (0x%02X)",
             what, static_cast<unsigned>(static_cast<unsigned char>(c)));
      return false;
    }
  }
  return true;
}

void CopyBounded(char* out, size_t width, const char* text, size_t sourceWidth) {
  if (width == 0) return;
  size_t n = BoundedLength(text, sourceWidth);
  if (n > width - 1) n = width - 1;
  if (n > 0) std::memcpy(out, text, n);
  out[n] = '\0';
}
