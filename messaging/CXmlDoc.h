// Cursor over one TinyXML document, for the bodies that carry lists of
// records.
//
// An encoder opens a new document, walks down with newChild, writes items
// with the setters, walks back with popNode and prints with saveString; a
// decoder loads text with loadString, walks down with findChild, moves over
// records with findNext and reads items with the getters. Items are child
// elements of the current node; an item's value is its first child node's
// value (normally its text).
//
// Errors are thrown, as a std::string holding the message; this is the
// only class of the system that throws. Every user wraps its calls in
// try { ... } catch (...) and turns any exception into its -1 result.
// After a throw the document and the cursor are as they were.
//
// A CXmlDoc is a local object of one encode or decode call: one thread.
#ifndef MESSAGING_CXMLDOC_H
#define MESSAGING_CXMLDOC_H

#include <cstdint>
#include <string>
#include <vector>

#include <tinyxml.h>

class CXmlDoc {
 public:
  CXmlDoc();
  ~CXmlDoc();

  CXmlDoc(const CXmlDoc&) = delete;
  CXmlDoc& operator=(const CXmlDoc&) = delete;

  // Starts a new document with its declaration (callers pass "1.0",
  // "UTF-8", ""). Throws "xml doc is already opened".
  void open(const std::string& version, const std::string& encoding,
            const std::string& standalone);
  // Reads a document. Throws "xml doc is already opened", "loadString parse
  // failed".
  void loadString(const std::string& text);
  // Prints the document (two-space indentation) into `out`, trying five
  // buffer sizes from `initial` to `maximum` in equal steps. Throws
  // "saveString failed" when even `maximum` does not hold it.
  void saveString(std::string& out, uint32_t initial, uint32_t maximum);

  // Enters the first child element with the name (pushing the current
  // node below the document level). Throws "<name> not found".
  void findChild(const char* name);
  // Moves to the next sibling element with the name; false, cursor
  // unchanged, when there is none.
  bool findNext(const char* name);
  // Leaves the current node. Throws "node stack is empty" at the document
  // level.
  void popNode();
  // Appends a new element to the current node (or the document) and enters
  // it.
  void newChild(const char* name);
  bool hasChild(const char* name);

  std::string getAttrValue(const char* name);
  std::string getAttrString(const char* name) { return getAttrValue(name); }
  void setAttrValue(const char* name, const char* text);
  void setAttrUInt(const char* name, uint32_t value);
  void setAttrInt(const char* name, int32_t value);

  // Empty when the item has no child.
  std::string getString(const char* item);
  // Sets the item's text, adding the item when missing.
  void set_string(const char* item, const char* text);
  int32_t getInt(const char* item);
  void setInt(const char* item, int32_t value);
  uint32_t getUInt(const char* item);
  void setUInt(const char* item, uint32_t value);
  int64_t getInt64(const char* item);
  void setInt64(const char* item, int64_t value);
  // The "Time" item of the records.
  int64_t getTime() { return getInt64("Time"); }
  void setTime(int64_t value) { setInt64("Time", value); }

 private:
  void RequireOpened() const;
  TiXmlNode* Level() { return current_ != nullptr ? static_cast<TiXmlNode*>(current_) : &document_; }
  // The item's value node; throws the getters' errors, `what` naming the
  // operation in the no-current-node message.
  const TiXmlNode* ItemValueNode(const char* item, const char* what, bool needValue);

  TiXmlElement* current_;
  std::vector<TiXmlElement*> stack_;
  TiXmlDocument document_;
  bool opened_;
};

#endif  // MESSAGING_CXMLDOC_H
