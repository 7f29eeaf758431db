#include "messaging/TinyXmlParse.h"

#include <cstring>
#include <string>

#include <tinyxml.h>

namespace {
// Longer than the longest UTF-8 sequence TinyXML may step over.
constexpr size_t kPadding = 8;
}  // namespace

void ParseXmlText(TiXmlDocument* document, const char* text) {
  size_t length = text ? std::strlen(text) : 0;
  std::string copy;
  copy.reserve(length + kPadding);
  if (length > 0) copy.assign(text, length);
  copy.append(kPadding, '\0');
  // Nothing reads the rows and columns of nodes or errors; without a tab
  // size TinyXML skips counting them, a good part of its parse time.
  document->SetTabSize(0);
  document->Parse(copy.data());
}
