#include "messaging/XmlHelper.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "QZ_API/QZ_Text.h"
#include "logging/LogPrint.h"
#include "messaging/DocumentBody.h"
#include "messaging/KGMMessage.h"
#include "messaging/NumberText.h"
#include "messaging/XmlMemoryWriter.h"

XmlHelper::XmlHelper() { root_ = document_.append_child("body"); }

XmlHelper::~XmlHelper() = default;

int XmlHelper::Parse(const char* text) {
  root_ = pugi::xml_node();
  if (text == nullptr) {
    QZ_LOG(LOG_WARNING, "XmlHelper::Parse: no body text");
    return -1;
  }
  pugi::xml_parse_result result =
      document_.load_buffer(text, std::strlen(text), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    QZ_LOG(LOG_WARNING, "XmlHelper::Parse: %s at offset %td", result.description(),
           result.offset);
    return -1;
  }
  root_ = document_.first_child();
  return 0;
}

void XmlHelper::AddDeclaration() {
  // One declaration only, however often the helper is saved.
  if (document_.first_child().type() != pugi::node_declaration) {
    pugi::xml_node decl = document_.prepend_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
  }
}

int XmlHelper::Save(char* buffer, uint32_t capacity) {
  if (buffer == nullptr || capacity == 0) return 0;
  AddDeclaration();
  pugi::xml_memory_writer writer(buffer, capacity);
  document_.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
  uint64_t stored = writer.written() < capacity - 1 ? writer.written() : capacity - 1;
  if (writer.written() > stored) {
    QZ_LOG(LOG_WARNING, "XmlHelper::Save: body of %" PRIu64 " bytes cut to %" PRIu64,
           writer.written(), stored);
  }
  buffer[stored] = '\0';
  return static_cast<int>(stored);
}

std::string XmlHelper::SaveText() {
  AddDeclaration();
  XmlStringWriter writer;
  document_.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
  return writer.text();
}

const char* XmlHelper::FieldText(pugi::xml_node parent, const char* name) const {
  if (!parent || name == nullptr) return "";
  // xml_text is the node itself for text and CDATA nodes, else the first
  // such child.
  return parent.child(name).text().get();
}

int32_t XmlHelper::GetInt(const char* name) { return ReadSigned32(FieldText(root_, name)); }

uint32_t XmlHelper::GetUInt(const char* name) { return ReadUnsigned32(FieldText(root_, name)); }

int64_t XmlHelper::GetInt64(const char* name) {
  return ReadSigned64(FieldText(root_, name));
}

int XmlHelper::GetString(const char* name, char* buffer, uint32_t size) {
  if (buffer == nullptr || size < 1) return 0;
  const char* text = FieldText(root_, name);
  size_t n = std::strlen(text);
  if (n > size - 1) n = size - 1;
  std::memcpy(buffer, text, n);
  buffer[n] = '\0';
  return 0;
}

std::string XmlHelper::GetString(const char* name) { return FieldText(root_, name); }

bool XmlHelper::GetBool(const char* name) {
  char c = FieldText(root_, name)[0];
  return c == '1' || c == 'T' || c == 'Y' || c == 't' || c == 'y';
}

std::string XmlHelper::GetChildText(pugi::xml_node element, const char* name) {
  return FieldText(element, name);
}

int XmlHelper::GetIntList(const char* name, std::vector<uint32_t>& list) {
  if (!root_ || name == nullptr) return 0;
  for (pugi::xml_node n = root_.child(name); n; n = n.next_sibling(name)) {
    list.push_back(static_cast<uint32_t>(ReadSigned32(n.text().get())));
  }
  return 0;
}

int XmlHelper::GetStringList(const char* name, std::vector<std::string>& list) {
  if (!root_ || name == nullptr) return 0;
  for (pugi::xml_node n = root_.child(name); n; n = n.next_sibling(name)) {
    list.emplace_back(n.text().get());
  }
  return 0;
}

int XmlHelper::AppendField(const char* name, const char* text) {
  if (name == nullptr) {
    QZ_LOG(LOG_WARNING, "XmlHelper: field without a name");
    return -1;
  }
  if (!root_) return 0;
  pugi::xml_node field = root_.append_child(name);
  field.append_child(pugi::node_pcdata).set_value(text != nullptr ? text : "");
  return 0;
}

int XmlHelper::SetString(const char* name, const char* text) { return AppendField(name, text); }

int XmlHelper::SetElementText(const char* name, const std::string& text) {
  return AppendField(name, text.c_str());
}

int XmlHelper::SetInt64(const char* name, int64_t value) {
  char text[32];
  SafeSnprintf(text, sizeof text, "%" PRId64, value);
  return AppendField(name, text);
}

int XmlHelper::SetUInt(const char* name, uint32_t value) {
  char text[16];
  SafeSnprintf(text, sizeof text, "%u", value);
  return AppendField(name, text);
}

int XmlHelper::SetInt(const char* name, int32_t value) {
  char text[16];
  SafeSnprintf(text, sizeof text, "%d", value);
  return AppendField(name, text);
}

int XmlHelper::SetBool(const char* name, bool value) {
  return AppendField(name, value ? "true" : "false");
}

int EncodeXmlHelperAnswer(KGMMessage& message, XmlHelper& document) {
  HTTPCommon& http = message.Http();
  if (PlaceDocument(http, document.SaveText(), CONTENT_TYPE_XML) < 0) return -1;
  return http.Encode();
}
