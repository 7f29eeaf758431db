// AppendBuf: append-only text with a fixed growth step, in which the XML
// document wrapper builds its error texts. A missing (null) text is
// appended as "NULL". Not locked: a buffer belongs to one thread at a time.
#ifndef QZ_API_APPENDBUF_H
#define QZ_API_APPENDBUF_H

#include <cstdint>
#include <string>

class AppendBuf {
 public:
  // A zero-filled block of `initialSize` bytes, empty text.
  explicit AppendBuf(uint32_t initialSize = 1024, uint32_t growStep = 1024);
  AppendBuf(const AppendBuf& other);
  AppendBuf& operator=(const AppendBuf& other);
  ~AppendBuf();

  // Appends the whole text. When the free room is at most the text's length
  // + 1 the block first grows by the growth step, or by the step plus that
  // length + 1 when the step is not larger; new bytes are zero-filled.
  AppendBuf& Append(const char* text);
  // A copy of the text; empty without storage.
  std::string ToString() const;
  // Frees the block; capacity, length and growth step become 0. Returns 0.
  int Clear();

  const char* Data() const { return data_; }
  uint32_t Length() const { return length_; }
  uint32_t Capacity() const { return capacity_; }
  uint32_t GrowStep() const { return growStep_; }

 private:
  char* data_;
  uint32_t capacity_;
  uint32_t length_;
  uint32_t growStep_;
};

#endif  // QZ_API_APPENDBUF_H
