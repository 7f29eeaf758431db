#include "messaging/UrlHelper.h"

#include <cinttypes>
#include <cstdlib>

#include "QZ_API/QZ_Text.h"
#include "logging/LogPrint.h"
#include "messaging/NumberText.h"

UrlHelper::UrlHelper() = default;

UrlHelper::~UrlHelper() = default;

void UrlHelper::Store(const char* name, int nameLength, const char* value, int valueLength) {
  TextBuf key;
  key.Assign(name, nameLength);
  entries_[std::move(key)].Assign(value, valueLength);
}

int UrlHelper::Parse(const char* text) {
  if (text == nullptr) return 0;
  const char* nameStart = text;
  const char* valueStart = nullptr;  // behind the token's last "="
  const char* p = text;
  for (; *p != '\0'; ++p) {
    if (*p == '=') {
      valueStart = p + 1;
    } else if (*p == '&') {
      if (valueStart != nullptr) {
        Store(nameStart, static_cast<int>(valueStart - 1 - nameStart), valueStart,
              static_cast<int>(p - valueStart));
      }
      nameStart = p + 1;
      valueStart = nullptr;
    }
  }
  if (valueStart != nullptr) {
    Store(nameStart, static_cast<int>(valueStart - 1 - nameStart), valueStart,
          static_cast<int>(p - valueStart));
  }
  return 0;
}

int UrlHelper::Save(char* buffer, uint32_t capacity) {
  if (buffer == nullptr || capacity < 1) return 0;
  if (refused_) {
    buffer[0] = '\0';
    return -1;
  }
  // Every setter ends its pair with "&"; the last one is not sent.
  uint32_t length = text_.Length() > 0 ? static_cast<uint32_t>(text_.Length() - 1) : 0;
  uint32_t stored = length < capacity - 1 ? length : capacity - 1;
  if (stored < length) {
    QZ_LOG(LOG_WARNING, "UrlHelper::Save: form text of %u bytes cut to %u", length, stored);
  }
  std::memcpy(buffer, text_.CStr(), stored);
  buffer[stored] = '\0';
  return static_cast<int>(stored);
}

const char* UrlHelper::Value(const char* name) const {
  if (name == nullptr) return "";
  auto it = entries_.find(name);
  return it != entries_.end() ? it->second.CStr() : "";
}

bool UrlHelper::Has(const char* name) const {
  return name != nullptr && entries_.find(name) != entries_.end();
}

int32_t UrlHelper::GetInt(const char* name) { return ReadSigned32(Value(name)); }

int64_t UrlHelper::GetInt64(const char* name) { return ReadSigned64(Value(name)); }

uint32_t UrlHelper::GetUInt(const char* name) { return ReadUnsigned32(Value(name)); }

uint64_t UrlHelper::GetUInt64(const char* name) { return ReadUnsigned64(Value(name)); }

int UrlHelper::GetString(const char* name, char* buffer, uint32_t size) {
  if (buffer == nullptr || size < 1) return 0;
  const char* value = Value(name);
  size_t n = std::strlen(value);
  if (n > size - 1) n = size - 1;
  std::memcpy(buffer, value, n);
  buffer[n] = '\0';
  return 0;
}

std::string UrlHelper::GetString(const char* name) { return Value(name); }

TextBuf UrlHelper::GetTextBuf(const char* name) {
  TextBuf copy;
  copy = Value(name);
  return copy;
}

int UrlHelper::SetString(const char* name, const char* text) {
  if (name == nullptr) {
    QZ_LOG(LOG_WARNING, "UrlHelper: field without a name");
    return -1;
  }
  if (text != nullptr && text[std::strcspn(text, "&=")] != '\0') {
    QZ_LOG(LOG_WARNING, "UrlHelper: value of \"%s\" holds '&' or '=': message not sent", name);
    refused_ = true;
    return -1;
  }
  text_.AppendFormat("%s=%s&", name, text != nullptr ? text : "");
  return 0;
}

int UrlHelper::SetInt64(const char* name, int64_t value) {
  char text[32];
  SafeSnprintf(text, sizeof text, "%" PRId64, value);
  return SetString(name, text);
}

int UrlHelper::SetUInt(const char* name, uint32_t value) {
  char text[16];
  SafeSnprintf(text, sizeof text, "%u", value);
  return SetString(name, text);
}

int UrlHelper::SetInt(const char* name, int32_t value) {
  char text[16];
  SafeSnprintf(text, sizeof text, "%d", value);
  return SetString(name, text);
}

int UrlHelper::AddRaw(const char* text) {
  text_.AppendFormat("%s&", text != nullptr ? text : "");
  return 0;
}
