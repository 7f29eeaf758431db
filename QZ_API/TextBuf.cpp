// Growable text buffer.
#include "QZ_API/TextBuf.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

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

void TextBuf::Grow(int need) {
  if (need <= capacity_) return;
  long long doubled = 2LL * capacity_;
  int size = doubled > need && doubled <= 0x7FFFFFFF ? static_cast<int>(doubled) : need;
  char* block = new char[static_cast<size_t>(size)];
  if (data_ != nullptr && length_ > 0) memcpy(block, data_, static_cast<size_t>(length_));
  block[length_] = '\0';
  delete[] data_;
  data_ = block;
  capacity_ = size;
}

TextBuf& TextBuf::Assign(const char* text, int n) {
  if (text == nullptr) text = "";
  // A text inside the own block would be freed by the growth below.
  if (data_ != nullptr && text >= data_ && text < data_ + capacity_) {
    std::string copy = n < 0 ? std::string(text) : std::string(text, strnlen(text, static_cast<size_t>(n)));
    return Assign(copy.c_str(), n < 0 ? -1 : n);
  }
  size_t textLength;
  int need;
  if (n < 0) {
    textLength = strlen(text);
    need = static_cast<int>(textLength) + 1;
  } else {
    textLength = strnlen(text, static_cast<size_t>(n));
    need = n + 1;
  }
  length_ = 0;
  Grow(need);
  size_t copy = textLength;
  if (copy > static_cast<size_t>(capacity_ - 1)) copy = static_cast<size_t>(capacity_ - 1);
  memcpy(data_, text, copy);
  data_[copy] = '\0';
  length_ = static_cast<int>(copy);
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
    Grow(n + 1);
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
    Grow(length_ + n + 1);
    va_copy(ap, args);
    vsnprintf(data_ + length_, static_cast<size_t>(capacity_ - length_), format, ap);
    va_end(ap);
  }
  length_ += n;
  return *this;
}
