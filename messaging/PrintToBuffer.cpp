#include "messaging/PrintToBuffer.h"

#include <cstdio>
#include <cstring>

#include <tinyxml.h>

#include "QZ_API/QZ_Text.h"

namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Writes `text` at the position; -6 when the position reached the last
// byte (which counts as full even when the text fitted exactly).
int Write(char* buffer, int capacity, int* position, const char* text) {
  int n = BoundedFormat(buffer + *position, capacity - *position, "%s", text);
  if (n > 0) *position += n;
  return *position >= capacity - 1 ? kPrintBufferFull : 0;
}

int WriteIndent(char* buffer, int capacity, int depth, int* position) {
  int spaces = 2 * depth;
  if (*position + spaces > capacity - 1) return kPrintIndentFull;
  std::memset(buffer + *position, ' ', static_cast<size_t>(spaces));
  *position += spaces;
  buffer[*position] = '\0';
  return 0;
}

int PrintEncoded(const char* text, char* buffer, int capacity, int* position) {
  std::string encoded;
  EncodeXmlEntities(text, &encoded);
  return Write(buffer, capacity, position, encoded.c_str());
}

int PrintAttribute(const TiXmlAttribute* attribute, char* buffer, int capacity, int* position) {
  std::string name, value;
  EncodeXmlEntities(attribute->Name(), &name);
  EncodeXmlEntities(attribute->Value(), &value);
  std::string text = name + "=\"" + value + "\"";
  return Write(buffer, capacity, position, text.c_str());
}

int PrintElement(const TiXmlElement* element, char* buffer, int capacity, int depth,
                 int* position) {
  if (int r = WriteIndent(buffer, capacity, depth, position)) return r;
  std::string open = std::string("<") + element->Value();
  if (Write(buffer, capacity, position, open.c_str())) return kPrintBufferFull;
  for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
    if (Write(buffer, capacity, position, " ")) return kPrintBufferFull;
    if (PrintAttribute(a, buffer, capacity, position) < 0) return kPrintChildFailed;
  }
  std::string close = std::string("</") + element->Value() + ">";
  const TiXmlNode* first = element->FirstChild();
  if (!first) return Write(buffer, capacity, position, " />");
  if (first == element->LastChild() && first->Type() == TiXmlNode::TINYXML_TEXT) {
    if (Write(buffer, capacity, position, ">")) return kPrintBufferFull;
    if (PrintToBuffer(first, buffer, capacity, depth + 1, position) < 0) return kPrintChildFailed;
    return Write(buffer, capacity, position, close.c_str());
  }
  if (Write(buffer, capacity, position, ">")) return kPrintBufferFull;
  for (const TiXmlNode* child = first; child; child = child->NextSibling()) {
    if (child->Type() != TiXmlNode::TINYXML_TEXT) {
      if (Write(buffer, capacity, position, "\n")) return kPrintBufferFull;
    }
    if (PrintToBuffer(child, buffer, capacity, depth + 1, position) < 0) return kPrintChildFailed;
  }
  if (Write(buffer, capacity, position, "\n")) return kPrintBufferFull;
  if (int r = WriteIndent(buffer, capacity, depth, position)) return r;
  return Write(buffer, capacity, position, close.c_str());
}

int PrintDeclaration(const TiXmlDeclaration* declaration, char* buffer, int capacity,
                     int* position) {
  std::string text = "<?xml ";
  if (declaration->Version() && *declaration->Version()) {
    text += std::string("version=\"") + declaration->Version() + "\" ";
  }
  if (declaration->Encoding() && *declaration->Encoding()) {
    text += std::string("encoding=\"") + declaration->Encoding() + "\" ";
  }
  if (declaration->Standalone() && *declaration->Standalone()) {
    text += std::string("standalone=\"") + declaration->Standalone() + "\" ";
  }
  text += "?>";
  return Write(buffer, capacity, position, text.c_str());
}

}  // namespace

void EncodeXmlEntities(const char* text, std::string* out) {
  out->clear();
  if (!text) return;
  for (const char* p = text; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == '&') {
      // A well-formed hexadecimal reference passes; anything else is
      // escaped, so no text can smuggle markup in.
      if (p[1] == '#' && p[2] == 'x' && IsHexDigit(p[3])) {
        const char* q = p + 3;
        while (IsHexDigit(*q)) ++q;
        if (*q == ';') {
          out->append(p, static_cast<size_t>(q - p + 1));
          p = q;
          continue;
        }
      }
      out->append("&amp;");
    } else if (c == '<') {
      out->append("&lt;");
    } else if (c == '>') {
      out->append("&gt;");
    } else if (c == '"') {
      out->append("&quot;");
    } else if (c == '\'') {
      out->append("&apos;");
    } else if (c < 0x20 || c == 0x7F) {
      char ref[8];
      SafeSnprintf(ref, sizeof(ref), "&#x%02X;", unsigned(c));
      out->append(ref);
    } else {
      out->push_back(static_cast<char>(c));
    }
  }
}

int PrintToBuffer(const TiXmlNode* node, char* buffer, int capacity, int depth, int* position) {
  if (!node || !buffer || !position || capacity < 1 || *position < 0 ||
      *position >= capacity) {
    return kPrintBufferFull;
  }
  switch (node->Type()) {
    case TiXmlNode::TINYXML_DOCUMENT:
      for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
        if (PrintToBuffer(child, buffer, capacity, depth, position) < 0) return kPrintChildFailed;
        if (Write(buffer, capacity, position, "\n")) return kPrintBufferFull;
      }
      return 0;
    case TiXmlNode::TINYXML_ELEMENT:
      return PrintElement(node->ToElement(), buffer, capacity, depth, position);
    case TiXmlNode::TINYXML_TEXT:
      return PrintEncoded(node->Value(), buffer, capacity, position);
    case TiXmlNode::TINYXML_DECLARATION:
      return PrintDeclaration(node->ToDeclaration(), buffer, capacity, position);
    case TiXmlNode::TINYXML_COMMENT: {
      if (int r = WriteIndent(buffer, capacity, depth, position)) return r;
      std::string text = std::string("<!--") + node->Value() + "-->";
      return Write(buffer, capacity, position, text.c_str());
    }
    case TiXmlNode::TINYXML_UNKNOWN: {
      if (int r = WriteIndent(buffer, capacity, depth, position)) return r;
      return Write(buffer, capacity, position, node->Value());
    }
    default:
      return 0;
  }
}
