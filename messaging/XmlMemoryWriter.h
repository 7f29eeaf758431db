// pugixml output sinks: over a caller's fixed character buffer, and into a
// string.
//
// The body helpers' bounded saves print into a caller's buffer with the
// first. It never writes the last byte of the buffer and never writes a
// terminator; it counts every byte pugixml produces, also those that did
// not fit, so a caller can see that the text was cut.
#ifndef MESSAGING_XMLMEMORYWRITER_H
#define MESSAGING_XMLMEMORYWRITER_H

#include <cstddef>
#include <cstdint>
#include <string>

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

// pugixml output sink that collects the whole text, for documents that are
// built aside and then placed as a body (DocumentBody.h).
class XmlStringWriter : public pugi::xml_writer {
 public:
  void write(const void* data, size_t size) override;

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

#endif  // MESSAGING_XMLMEMORYWRITER_H
