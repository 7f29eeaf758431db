// Fuzzes the PTS list: a selector byte, then either the list's XML text
// (given to CPraserPtsList::Parse) or a whole "funNotifyPtsList" form body
// (split by ParseBody first, its xml value then parsed).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "sdk/CPraserPtsList.h"
#include "sdk/NotifyPtsListMessages.h"

namespace {

void CheckEntries(const std::map<uint32_t, PtsListEntry>& entries) {
  for (const auto& [id, entry] : entries) {
    if (entry.id != id) abort();
    if (memchr(entry.name, 0, sizeof entry.name) == nullptr) abort();
    if (memchr(entry.ip, 0, sizeof entry.ip) == nullptr) abort();
    if (memchr(entry.ipy, 0, sizeof entry.ipy) == nullptr) abort();
    if (memchr(entry.coding, 0, sizeof entry.coding) == nullptr) abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return 0;
  bool asBody = data[0] & 1;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  CPraserPtsList parser;
  std::map<uint32_t, PtsListEntry> entries;
  if (!asBody) {
    int rc = parser.Parse(text.c_str(), &entries);
    if (rc != 0 && rc != -1) abort();
    if (rc == -1 && !entries.empty()) abort();
  } else {
    auto request = std::make_unique<KGMNotifyPtsListRequest>();
    // ParseBody reads `length` bytes or up to a NUL: give it an exact-size copy.
    std::unique_ptr<char[]> body(new char[text.size() + 1]);
    memcpy(body.get(), text.data(), text.size());
    body[text.size()] = '\0';
    if (request->ParseBody(body.get(), static_cast<uint32_t>(text.size())) != 0) abort();
    if (request->xml == nullptr && !text.empty()) abort();
    if (request->xml != nullptr) parser.Parse(request->xml, &entries);
  }
  CheckEntries(entries);
  if (!asBody) {
    // The null text is refused.
    std::map<uint32_t, PtsListEntry> none;
    if (parser.Parse(nullptr, &none) != -1) abort();
  }
  return 0;
}
