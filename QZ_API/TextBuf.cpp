// Growable text buffer.
#include "QZ_API/TextBuf.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "logging/LogFile.h"

TextBuf::TextBuf(const TextBuf& other) : data_(nullptr), length_(0), capacity_(0) {
  if (other.length_ != 0 && other.data_ != nullptr) {
    Assign(other.data_, other.length_);
  } else {
    Assign("", -1);
  }
}

TextBuf::TextBuf(TextBuf&& other) noexcept
    : data_(other.data_), length_(other.length_), capacity_(other.capacity_) {
  other.data_ = nullptr;
  other.length_ = 0;
  other.capacity_ = 0;
}

TextBuf::~TextBuf() { Free(); }

void TextBuf::Free() {
  delete[] data_;
  data_ = nullptr;
  length_ = 0;
  capacity_ = 0;
}

TextBuf& TextBuf::operator=(const TextBuf& other) {
  if (this == &other) return *this;
  if (other.data_ == nullptr) return Assign("", -1);
  return Assign(other.data_, other.length_);
}

TextBuf& TextBuf::operator=(TextBuf&& other) noexcept {
  if (this == &other) return *this;
  Free();
  std::swap(data_, other.data_);
  std::swap(length_, other.length_);
  std::swap(capacity_, other.capacity_);
  return *this;
}

TextBuf& TextBuf::operator=(const char* text) {
  if (text == nullptr || text == data_) return *this;
  return Assign(text, -1);
}

bool TextBuf::Grow(size_t need) {
  if (need <= static_cast<size_t>(capacity_)) return true;
  if (need > static_cast<size_t>(INT_MAX)) {
    LogFile::Global().Print(__FILE__, __LINE__, 3, "TextBuf: %llu bytes cannot be held",
                            static_cast<unsigned long long>(need));
    return false;
  }
  const size_t doubled = 2 * static_cast<size_t>(capacity_);
  size_t size = doubled > need && doubled <= static_cast<size_t>(INT_MAX) ? doubled : need;
  char* block = new (std::nothrow) char[size];
  if (block == nullptr) {
    LogFile::Global().Print(__FILE__, __LINE__, 3, "TextBuf: %llu bytes cannot be allocated",
                            static_cast<unsigned long long>(size));
    return false;
  }
  if (data_ != nullptr && length_ > 0) memcpy(block, data_, static_cast<size_t>(length_));
  block[length_] = '\0';
  delete[] data_;
  data_ = block;
  capacity_ = static_cast<int>(size);
  return true;
}

TextBuf& TextBuf::Assign(const char* text, int n) {
  if (text == nullptr) text = "";
  // A text inside the own block would be freed by the growth below.
  if (data_ != nullptr && text >= data_ && text < data_ + capacity_) {
    std::string copy = n < 0 ? std::string(text) : std::string(text, strnlen(text, static_cast<size_t>(n)));
    return Assign(copy.c_str(), n < 0 ? -1 : n);
  }
  const size_t textLength = n < 0 ? strlen(text) : strnlen(text, static_cast<size_t>(n));
  // What is copied must fit; room for all n is made only when it can be.
  const size_t need = textLength + 1;
  size_t room = need;
  if (n >= 0 && n < INT_MAX && static_cast<size_t>(n) + 1 > need) room = static_cast<size_t>(n) + 1;
  length_ = 0;  // the old text is replaced, nothing to keep
  if (data_ != nullptr) data_[0] = '\0';
  if (!Grow(room) && (room == need || !Grow(need))) return *this;
  memcpy(data_, text, textLength);
  data_[textLength] = '\0';
  length_ = static_cast<int>(textLength);
  return *this;
}

TextBuf& TextBuf::Format(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  VFormat(format, ap);
  va_end(ap);
  return *this;
}

TextBuf& TextBuf::VFormat(const char* format, va_list args) {
  if (format == nullptr) return *this;
  va_list ap;
  va_copy(ap, args);
  int n = vsnprintf(data_, static_cast<size_t>(capacity_), format, ap);
  va_end(ap);
  if (n < 0) {
    // Invalid format: keep the old text whole and terminated.
    if (data_ != nullptr) data_[length_] = '\0';
    return *this;
  }
  if (n >= capacity_) {
    length_ = 0;  // the old text is being replaced, nothing to keep
    if (!Grow(static_cast<size_t>(n) + 1)) {
      if (data_ != nullptr) data_[0] = '\0';
      return *this;
    }
    va_copy(ap, args);
    vsnprintf(data_, static_cast<size_t>(capacity_), format, ap);
    va_end(ap);
  }
  length_ = n;
  return *this;
}

TextBuf& TextBuf::AppendFormat(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  VAppendFormat(format, ap);
  va_end(ap);
  return *this;
}

TextBuf& TextBuf::VAppendFormat(const char* format, va_list args) {
  if (format == nullptr) return *this;
  int room = capacity_ - length_;
  va_list ap;
  va_copy(ap, args);
  int n = vsnprintf(data_ != nullptr ? data_ + length_ : nullptr, static_cast<size_t>(room),
                    format, ap);
  va_end(ap);
  if (n < 0) {
    if (data_ != nullptr) data_[length_] = '\0';
    return *this;
  }
  if (n >= room) {
    if (!Grow(static_cast<size_t>(length_) + static_cast<size_t>(n) + 1)) {
      if (data_ != nullptr) data_[length_] = '\0';
      return *this;
    }
    va_copy(ap, args);
    vsnprintf(data_ + length_, static_cast<size_t>(capacity_ - length_), format, ap);
    va_end(ap);
  }
  length_ += n;
  return *this;
}
