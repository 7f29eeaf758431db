// Append-only text buffer.
#include "QZ_API/AppendBuf.h"

#include <cstring>
#include <utility>

AppendBuf::AppendBuf(uint32_t initialSize, uint32_t growStep)
    : data_(nullptr), capacity_(0), length_(0), growStep_(growStep) {
  if (initialSize > 0) {
    data_ = new char[initialSize]();
    capacity_ = initialSize;
  }
}

AppendBuf::AppendBuf(const AppendBuf& other)
    : data_(nullptr), capacity_(other.capacity_), length_(other.length_), growStep_(other.growStep_) {
  if (other.data_ != nullptr && capacity_ > 0) {
    data_ = new char[capacity_];
    memcpy(data_, other.data_, capacity_);
  } else {
    capacity_ = 0;
    length_ = 0;
  }
}

AppendBuf& AppendBuf::operator=(const AppendBuf& other) {
  if (this != &other) {
    AppendBuf copy(other);
    std::swap(data_, copy.data_);
    std::swap(capacity_, copy.capacity_);
    std::swap(length_, copy.length_);
    std::swap(growStep_, copy.growStep_);
  }
  return *this;
}

AppendBuf::~AppendBuf() { Clear(); }

AppendBuf& AppendBuf::Append(const char* text) {
  if (text == nullptr) text = "NULL";
  // The growth below frees the old block; keep a text that lives in it.
  std::string own;
  if (data_ != nullptr && text >= data_ && text < data_ + capacity_) {
    own = text;
    text = own.c_str();
  }
  const size_t textLength = strlen(text);
  if (static_cast<uint64_t>(capacity_) + growStep_ + 2 * (static_cast<uint64_t>(textLength) + 1) >
      0xFFFFFFFFull) {
    return *this;  // the sizes would overflow 32 bits
  }
  const uint32_t n = static_cast<uint32_t>(textLength) + 1;
  if (capacity_ - length_ <= n) {
    uint32_t step = growStep_;
    if (step <= n) step += n;
    char* block = new char[capacity_ + step]();
    if (data_ != nullptr) memcpy(block, data_, capacity_);
    delete[] data_;
    data_ = block;
    capacity_ += step;
  }
  // The room now exceeds the text's length, so it is stored whole.
  memcpy(data_ + length_, text, textLength);
  data_[length_ + textLength] = '\0';
  length_ += static_cast<uint32_t>(textLength);
  return *this;
}

std::string AppendBuf::ToString() const {
  if (data_ == nullptr) return std::string();
  return std::string(data_, strnlen(data_, capacity_));
}

int AppendBuf::Clear() {
  delete[] data_;
  data_ = nullptr;
  capacity_ = 0;
  length_ = 0;
  growStep_ = 0;
  return 0;
}
