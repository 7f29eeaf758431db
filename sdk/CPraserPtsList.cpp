#include "sdk/CPraserPtsList.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>

#include "QZ_API/QZ_Text.h"
#include "logging/LogPrint.h"
#include "messaging/TinyXmlParse.h"

namespace {

template <size_t N>
void CopyAttribute(const TiXmlElement* element, const char* key, char (&out)[N]) {
  const char* value = element->Attribute(key);
  if (value == nullptr) return;
  std::strncpy(out, value, N - 1);
  out[N - 1] = '\0';
}

void NumberAttribute(const TiXmlElement* element, const char* key, uint32_t* out) {
  const char* value = element->Attribute(key);
  if (value != nullptr) *out = QZ_StrToUL32(value);
}

}  // namespace

int CPraserPtsList::Parse(const char* xml, std::map<uint32_t, PtsListEntry>* entries) {
  if (xml == nullptr || entries == nullptr) return -1;
  TiXmlDocument document;
  ParseXmlText(&document, xml);
  if (document.Error()) {
    std::printf("Error in %s:%s\n", document.Value(), document.ErrorDesc());
    QZ_LOG(LOG_INFO, "PTS list is no XML document: %s", document.ErrorDesc());
    return -1;
  }
  const TiXmlElement* list = document.FirstChildElement("PTSLIST");
  if (list == nullptr) {
    std::printf("the body is null!\n");
    QZ_LOG(LOG_INFO, "PTS list without a PTSLIST element");
    return -1;
  }
  for (const TiXmlElement* item = list->FirstChildElement("pts"); item != nullptr;
       item = item->NextSiblingElement()) {
    PtsListEntry entry;
    NumberAttribute(item, "id", &entry.id);
    CopyAttribute(item, "name", entry.name);
    CopyAttribute(item, "ip", entry.ip);
    NumberAttribute(item, "serverId", &entry.serverId);
    NumberAttribute(item, "type", &entry.type);
    NumberAttribute(item, "bandWidth", &entry.bandWidth);
    CopyAttribute(item, "ipy", entry.ipy);
    NumberAttribute(item, "port", &entry.port);
    CopyAttribute(item, "coding", entry.coding);
    NumberAttribute(item, "picPort", &entry.picPort);
    NumberAttribute(item, "picPorty", &entry.picPorty);
    (*entries)[entry.id] = entry;
  }
  return 0;
}
