// MessageHelper over form text: name=value pairs joined by "&".
//
// Setters append to the text that Save writes; getters read the pairs
// that Parse stored. Names and values travel raw: nothing is escaped,
// trimmed or percent-decoded. A missing name reads as 0 or the empty text.
#ifndef MESSAGING_URLHELPER_H
#define MESSAGING_URLHELPER_H

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "QZ_API/TextBuf.h"
#include "messaging/MessageHelper.h"

class UrlHelper : public MessageHelper {
 public:
  UrlHelper();
  ~UrlHelper() override;

  UrlHelper(const UrlHelper&) = delete;
  UrlHelper& operator=(const UrlHelper&) = delete;

  // Adds the pairs of the text to those already stored; a repeated name
  // takes the later value. A token without "=" is skipped; with several,
  // the value starts behind the last one. Always 0.
  int Parse(const char* text) override;
  // Writes the text built by the setters, without the trailing "&", into
  // buffer[0..capacity-1], terminated. Returns the bytes stored (cut to
  // capacity - 1; 0 for a null buffer or capacity 0). Saving again gives
  // the same text. -1, with an empty text stored, once a setter refused a
  // value (see SetString): such a message must not be sent.
  int Save(char* buffer, uint32_t capacity) override;
  // True once a setter refused a value.
  bool HasRefusedValue() const { return refused_; }

  int32_t GetInt(const char* name) override;
  int64_t GetInt64(const char* name) override;
  int GetString(const char* name, char* buffer, uint32_t size) override;
  std::string GetString(const char* name) override;

  // "name=text&"; a null text is written as the empty text. A text holding
  // "&" or "=" would hand the receiver other pairs: it is refused (-1,
  // logged with the name, nothing appended) and Save then refuses too.
  int SetString(const char* name, const char* text) override;
  int SetInt64(const char* name, int64_t value) override;
  int SetUInt(const char* name, uint32_t value) override;
  int SetInt(const char* name, int32_t value) override;
  // "text&".
  int AddRaw(const char* text) override;

  virtual uint32_t GetUInt(const char* name);
  virtual TextBuf GetTextBuf(const char* name);
  uint64_t GetUInt64(const char* name);
  // True when the parsed text named `name` (nothing is entered).
  bool Has(const char* name) const;

 private:
  // Byte-wise name order, as strcmp; finds by plain text too.
  struct NameLess {
    using is_transparent = void;
    bool operator()(const TextBuf& a, const TextBuf& b) const {
      return std::strcmp(a.CStr(), b.CStr()) < 0;
    }
    bool operator()(const TextBuf& a, const char* b) const { return std::strcmp(a.CStr(), b) < 0; }
    bool operator()(const char* a, const TextBuf& b) const { return std::strcmp(a, b.CStr()) < 0; }
  };

  const char* Value(const char* name) const;
  void Store(const char* name, int nameLength, const char* value, int valueLength);

  TextBuf text_;
  bool refused_ = false;
  std::map<TextBuf, TextBuf, NameLess> entries_;
};

#endif  // MESSAGING_URLHELPER_H
