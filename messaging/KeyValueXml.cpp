#include "messaging/KeyValueXml.h"

#include <cinttypes>
#include <cstring>

#include <pugixml.hpp>

#include "logging/LogPrint.h"
#include "messaging/XmlMemoryWriter.h"

int KeyValueXml::Parse(const char* text) {
  if (text == nullptr) return 0;
  pugi::xml_document doc;
  // What pugixml read before an error still counts, so the status is only
  // logged.
  pugi::xml_parse_result result =
      doc.load_buffer(text, std::strlen(text), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    QZ_LOG(LOG_WARNING, "KeyValueXml::Parse: %s at offset %td", result.description(),
           result.offset);
  }
  pugi::xml_node root = doc.first_child();
  rootName = root.name();
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    // Stray text between the pairs is no pair; a nameless entry could not be
    // built again.
    if (child.type() != pugi::node_element) continue;
    const char* value = "";
    for (pugi::xml_node part = child.first_child(); part; part = part.next_sibling()) {
      if ((part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) &&
          part.value()[0] != '\0') {
        value = part.value();
        break;
      }
    }
    entries[child.name()] = value;
  }
  return 0;
}

std::string KeyValueXml::Text() const {
  if (rootName.empty()) return std::string();
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child(rootName.c_str());
  for (const auto& entry : entries) {
    if (entry.first.empty()) continue;
    root.append_child(entry.first.c_str())
        .append_child(pugi::node_pcdata)
        .set_value(entry.second.c_str());
  }
  XmlStringWriter writer;
  doc.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);
  return writer.text();
}

int KeyValueXml::Build(char* buffer, int* length, bool* whole) const {
  if (length != nullptr) *length = 0;
  if (whole != nullptr) *whole = true;
  if (buffer == nullptr) return 0;
  buffer[0] = '\0';
  if (rootName.empty()) {
    QZ_LOG(LOG_WARNING, "KeyValueXml::Build: no root name");
    return 0;
  }
  const std::string text = Text();
  const size_t kept = text.size() < static_cast<size_t>(kBuildCapacity - 1)
                          ? text.size()
                          : static_cast<size_t>(kBuildCapacity - 1);
  if (text.size() > kept) {
    if (whole != nullptr) *whole = false;
    QZ_LOG(LOG_WARNING, "KeyValueXml::Build: body of %zu bytes cut to %zu", text.size(), kept);
  }
  std::memcpy(buffer, text.data(), kept);
  buffer[kept] = '\0';
  int n = static_cast<int>(kept);
  if (length != nullptr) *length = n;
  return n;
}

const char* KeyValueXml::Get(const char* name) const {
  if (name == nullptr) return "";
  auto it = entries.find(name);
  return it != entries.end() ? it->second.c_str() : "";
}
