// MessageHelper over an XML body: a pugixml document whose root element
// (normally "body") holds one child element per field.
//
// Setters always append a new element, so setting a name twice gives two
// elements; getters read the first element with the name. After a failed
// Parse there is no root: getters read 0 or the empty text and setters do
// nothing until a later Parse succeeds.
#ifndef MESSAGING_XMLHELPER_H
#define MESSAGING_XMLHELPER_H

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "messaging/MessageHelper.h"

class XmlHelper : public MessageHelper {
 public:
  // An empty document with the root element "body".
  XmlHelper();
  ~XmlHelper() override;

  XmlHelper(const XmlHelper&) = delete;
  XmlHelper& operator=(const XmlHelper&) = delete;

  // Replaces the document; the root becomes its first node, whatever its
  // name. -1 (and no root) when pugixml rejects the text.
  int Parse(const char* text) override;
  // Prints the document, headed by the declaration version "1.0",
  // encoding "UTF-8", tab-indented. Stores at most capacity - 1 bytes and a
  // terminator; returns the bytes stored (0 for capacity 0). Saving again
  // gives the same text.
  int Save(char* buffer, uint32_t capacity) override;
  // The whole text Save prints, unbounded: what an encoder hands to
  // PlaceDocument (DocumentBody.h), which refuses a document that does
  // not fit a body rather than cutting it.
  std::string SaveText();

  int32_t GetInt(const char* name) override;
  int64_t GetInt64(const char* name) override;
  int GetString(const char* name, char* buffer, uint32_t size) override;
  std::string GetString(const char* name) override;

  int SetString(const char* name, const char* text) override;
  int SetInt64(const char* name, int64_t value) override;
  int SetUInt(const char* name, uint32_t value) override;
  int SetInt(const char* name, int32_t value) override;

  // True when the text begins with "1", "T", "Y", "t" or "y".
  virtual bool GetBool(const char* name);
  // Text of the first child of `element` with the name; empty when missing.
  virtual std::string GetChildText(pugi::xml_node element, const char* name);
  // Writes "true" or "false".
  virtual int SetBool(const char* name, bool value);

  // The field's text read as strtoul reads it with a 32-bit long: for
  // fields written "%u", so values above 2147483647 arrive whole.
  uint32_t GetUInt(const char* name);

  // Append the value of every field with the name, in document order, to
  // the list (not cleared first). Return 0.
  int GetIntList(const char* name, std::vector<uint32_t>& list);
  int GetStringList(const char* name, std::vector<std::string>& list);
  int SetElementText(const char* name, const std::string& text);

  // The element holding the fields; empty after a failed Parse.
  pugi::xml_node Root() const { return root_; }

 private:
  void AddDeclaration();
  const char* FieldText(pugi::xml_node parent, const char* name) const;
  int AppendField(const char* name, const char* text);

  pugi::xml_document document_;
  pugi::xml_node root_;
};

class KGMMessage;

// A message whose body is `document` (declaration, tab indentation),
// placed by PlaceDocument: content type 1, Content-Length = the text's
// length, then the HTTP text. -1 with the message unchanged (logged) when
// the document is over 8191 characters: a cut document would not parse.
int EncodeXmlHelperAnswer(KGMMessage& message, XmlHelper& document);

#endif  // MESSAGING_XMLHELPER_H
