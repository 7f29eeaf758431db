// pugixml output sink over a caller's fixed character buffer.
//
// The body helpers print their documents straight into a message's body
// with it. The writer never writes the last byte of the buffer and never
// writes a terminator; it counts every byte pugixml produces, also those
// that did not fit, so a caller can see that the text was cut.
#ifndef MESSAGING_XMLMEMORYWRITER_H
#define MESSAGING_XMLMEMORYWRITER_H

#include <cstdint>

#include <pugixml.hpp>

namespace pugi {

class xml_memory_writer : public xml_writer {
 public:
  // A null buffer or a capacity of 0 stores nothing.
  xml_memory_writer(char* buffer, uint64_t capacity);

  void write(const void* data, size_t size) override;

  // Bytes produced so far, stored or not.
  uint64_t written() const { return written_; }

 private:
  char* buffer_;
  uint64_t capacity_;
  uint64_t written_ = 0;
};

}  // namespace pugi

#endif  // MESSAGING_XMLMEMORYWRITER_H
