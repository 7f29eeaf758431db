// Typed get and set of message body fields by name.
//
// A message's encoder creates a helper on its stack, sets the fields in
// wire order and saves the text into the message body; its decoder parses
// the received body and gets the fields. XmlHelper keeps an XML document
// whose root element holds one child element per field, UrlHelper keeps
// form text of name=value pairs joined by "&". Field names are compared
// byte for byte. A helper belongs to one thread.
#ifndef MESSAGING_MESSAGEHELPER_H
#define MESSAGING_MESSAGEHELPER_H

#include <cstdint>
#include <string>

class MessageHelper {
 public:
  virtual ~MessageHelper();

  // Reads a body text (terminated with 0). 0, or -1 when it cannot be read.
  virtual int Parse(const char* text) = 0;
  // Writes the body text into buffer[0..capacity-1], terminated; returns
  // the number of body bytes stored (the content length to send).
  virtual int Save(char* buffer, uint32_t capacity) = 0;

  // A missing field reads as 0 or as the empty text.
  virtual int32_t GetInt(const char* name) = 0;
  virtual int64_t GetInt64(const char* name) = 0;
  // Copies at most size - 1 bytes and a terminator; nothing for a null
  // buffer or a size below 1. Returns 0.
  virtual int GetString(const char* name, char* buffer, uint32_t size) = 0;
  virtual std::string GetString(const char* name) = 0;

  // Setters add the field; they return 0 (-1 for a null name).
  virtual int SetString(const char* name, const char* text) = 0;
  virtual int SetInt64(const char* name, int64_t value) = 0;
  virtual int SetUInt(const char* name, uint32_t value) = 0;
  virtual int SetInt(const char* name, int32_t value) = 0;
  // Adds text as it stands; only form text supports it (-1 otherwise).
  virtual int AddRaw(const char* text);

  std::string GetStringValue(const char* name) { return GetString(name); }
};

#endif  // MESSAGING_MESSAGEHELPER_H
