// Body of the key-value messages: a flat XML document of one root element
// whose child elements are name/text pairs.
//
// The owning message fills rootName and entries before encoding and reads
// them back with Get after Parse. Entries are kept in byte-wise name
// order, which is also the order Build writes them in.
#ifndef MESSAGING_KEYVALUEXML_H
#define MESSAGING_KEYVALUEXML_H

#include <map>
#include <string>

class KeyValueXml {
 public:
  // Size of the buffer Build prints into (a message body).
  static const int kBuildCapacity = 8192;

  // Adds the child elements of the text's root to entries (a name read
  // again takes the later text; other entries stay) and takes the root's
  // name. Text pugixml cannot read adds what it could read. Returns 0.
  int Parse(const char* text);

  // Prints the declaration, the root and one tab-indented line per entry
  // into buffer[0..kBuildCapacity-1], terminated; at most 8191 bytes are
  // kept. Returns the bytes kept, also stored in *length (when not null).
  // Nothing is built (0) without a root name or a buffer.
  // `whole` (when not null) tells whether the document fitted uncut.
  int Build(char* buffer, int* length, bool* whole = nullptr) const;

  // The document Build prints, whole (empty without a root name): what an
  // encoder hands to PlaceDocument (DocumentBody.h).
  std::string Text() const;

  // Text of the entry, or the empty text; never adds an entry. Valid until
  // the entry changes or the object goes.
  const char* Get(const char* name) const;

  std::map<std::string, std::string> entries;
  std::string rootName;
};

#endif  // MESSAGING_KEYVALUEXML_H
