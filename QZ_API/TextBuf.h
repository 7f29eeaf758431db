// TextBuf: growable, always-terminated text with printf-style assign and
// append, used for message fields and by the body helpers.
//
// A new buffer holds no storage (Data() null, Length() 0, Capacity() 0);
// once anything was stored the text is terminated at Length(). Growth
// allocates max(2 x capacity, needed) bytes and never shrinks. Not locked:
// a buffer belongs to one thread at a time. Format arguments must not point
// into the buffer itself (Assign and operator= may take its own text).
#ifndef QZ_API_TEXTBUF_H
#define QZ_API_TEXTBUF_H

#include <cstdarg>
#include <cstddef>

#include "QZ_API/QZ_OS.h"

class TextBuf {
 public:
  TextBuf() : data_(nullptr), length_(0), capacity_(0) {}
  // Copies the text; an empty other gives an allocated empty text.
  TextBuf(const TextBuf& other);
  TextBuf(TextBuf&& other) noexcept;
  ~TextBuf();

  TextBuf& operator=(const TextBuf& other);
  TextBuf& operator=(TextBuf&& other) noexcept;
  // A null text or the buffer's own data leaves the buffer unchanged;
  // otherwise as Assign(text, -1).
  TextBuf& operator=(const char* text);

  // Replaces the text with `text`: all of it when n is negative, else its
  // first n characters or fewer when a NUL comes first (room for n is made
  // all the same when it can be). A null text stores the empty text.
  // A text too long for an int capacity (or for memory) is refused: the
  // buffer is left empty, here and in Format; AppendFormat keeps the text.
  TextBuf& Assign(const char* text, int n);
  // printf-style assign; a null format leaves the buffer unchanged, an
  // invalid one leaves the length as it was.
  TextBuf& Format(const char* format, ...) QZ_PRINTF_LIKE(2, 3);
  TextBuf& VFormat(const char* format, va_list args);
  // printf-style append behind the current text.
  TextBuf& AppendFormat(const char* format, ...) QZ_PRINTF_LIKE(2, 3);
  TextBuf& VAppendFormat(const char* format, va_list args);

  // Null while the buffer has no storage.
  const char* Data() const { return data_; }
  // The text, "" while the buffer has no storage.
  const char* CStr() const { return data_ != nullptr ? data_ : ""; }
  int Length() const { return length_; }
  int Capacity() const { return capacity_; }
  bool Empty() const { return length_ == 0; }

 private:
  // Makes room for `need` bytes (text and terminator), keeping the text.
  // False, with the buffer unchanged and a line in the runtime's daily log,
  // when `need` is above what an int capacity holds or the block cannot be
  // allocated.
  bool Grow(size_t need);
  void Free();

  char* data_;
  int length_;
  int capacity_;
};

#endif  // QZ_API_TEXTBUF_H
