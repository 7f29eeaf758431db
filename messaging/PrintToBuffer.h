// Prints a TinyXML node tree into a caller's fixed character buffer: the
// wire form of every XML body of the protocol.
//
// Output rules: a document prints each top-level node followed by "\n"; a
// declaration as "<?xml " + version="..." + " " + encoding="..." + " " +
// standalone="..." + " " (each only when not empty) + "?>"; an element
// indented two spaces per depth as "<name", then " " and name="value" per
// attribute, then " />" without children, ">text</name>" when its only
// child is a text, else ">", each child (a "\n" before every non-text
// child) one level deeper, "\n", the indentation and "</name>"; a comment
// as indentation + "<!--text-->"; an unknown node as indentation + its
// value; a text as its value. Texts, attribute names and values pass the
// entity encoding (EncodeXmlEntities).
//
// Thread-safe for distinct buffers and documents.
#ifndef MESSAGING_PRINTTOBUFFER_H
#define MESSAGING_PRINTTOBUFFER_H

#include <string>

class TiXmlNode;

constexpr int kPrintChildFailed = -2;   // a child or attribute failed
constexpr int kPrintIndentFull = -5;    // the indentation did not fit
constexpr int kPrintBufferFull = -6;    // a write reached the last byte (capacity - 1)

// Writes `node` at buffer + *position, advancing *position by what was
// written and keeping the text terminated. Returns 0, or -2 / -5 / -6. A
// text that ends exactly on the last byte (position capacity - 1) counts
// as not fitting. A whole document is printed with depth 0 and position 0.
int PrintToBuffer(const TiXmlNode* node, char* buffer, int capacity, int depth, int* position);

// The entity encoding of texts and attributes: "&" -> "&amp;" unless it
// begins a well-formed hexadecimal character reference ("&#x", one or more
// hexadecimal digits, ";"), which is copied unchanged; "<" "&lt;", ">"
// "&gt;", '"' "&quot;", "'" "&apos;"; bytes 0x01..0x1F and 0x7F as
// "&#x%02X;"; every other byte unchanged.
void EncodeXmlEntities(const char* text, std::string* out);

#endif  // MESSAGING_PRINTTOBUFFER_H
