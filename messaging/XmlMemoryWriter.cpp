#include "messaging/XmlMemoryWriter.h"

#include <cstring>

namespace pugi {

xml_memory_writer::xml_memory_writer(char* buffer, uint64_t capacity)
    : buffer_(buffer), capacity_(buffer != nullptr ? capacity : 0) {}

void xml_memory_writer::write(const void* data, size_t size) {
  // The last byte stays free for the caller's terminator.
  if (capacity_ > 0 && written_ < capacity_ - 1) {
    uint64_t room = capacity_ - 1 - written_;
    uint64_t n = size < room ? size : room;
    std::memcpy(buffer_ + written_, data, static_cast<size_t>(n));
  }
  written_ += size;
}

}  // namespace pugi

void XmlStringWriter::write(const void* data, size_t size) {
  text_.append(static_cast<const char*>(data), size);
}
