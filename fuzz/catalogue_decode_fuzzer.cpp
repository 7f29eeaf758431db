// Fuzzes every registered decoder of the catalogue: the first two input
// bytes name an operation id (little endian; an id without creators picks
// a registered row by its value), the third the side and the framing, and
// the rest goes to a new object's own Decode, either as the whole text or
// as a body behind a well-formed head of that operation. What decodes is
// encoded again (and, for a request, answered); no message may outlive the
// input, and nothing may be read beyond the text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCommon.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/OperationTable.h"

namespace {

const std::vector<const OperationEntry*>& RegisteredRows() {
  static const std::vector<const OperationEntry*> rows = [] {
    std::vector<const OperationEntry*> list;
    const OperationEntry* entries = OperationTableEntries();
    for (int i = 0; i < OperationTableSize(); ++i) {
      if (entries[i].requestCreator || entries[i].responseCreator) list.push_back(&entries[i]);
    }
    return list;
  }();
  return rows;
}

const char* const kContentTypes[] = {"application/octet-stream", "text/xml", "application/json",
                                     "application/x-www-form-urlencoded;charset=UTF-8"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3 || size > 24 * 1024) return 0;
  const std::vector<const OperationEntry*>& rows = RegisteredRows();
  if (rows.empty()) return 0;
  const uint32_t id = static_cast<uint32_t>(data[0]) | (static_cast<uint32_t>(data[1]) << 8);
  const uint8_t mode = data[2];
  data += 3;
  size -= 3;

  const OperationEntry* entry = FindOperationById(id);
  if (!entry || (!entry->requestCreator && !entry->responseCreator)) {
    entry = rows[id % rows.size()];
  }
  bool request = (mode & 1) == 0;
  if (request && !entry->requestCreator) request = false;
  if (!request && !entry->responseCreator) request = true;
  MessageCreator creator = request ? entry->requestCreator : entry->responseCreator;

  std::string text(reinterpret_cast<const char*>(data), size);
  if (mode & 2) {
    text = fuzz::WireText(request, entry->name, text, kContentTypes[(mode >> 2) & 3]);
  }

  const int32_t live = LiveMessageCount();
  KGMMessage* message = creator();
  if (message == nullptr) abort();
  message->AddRef();
  // Exact size: the decode must read nothing beyond `length`.
  std::unique_ptr<char[]> buffer(new char[text.size() ? text.size() : 1]);
  if (!text.empty()) std::memcpy(buffer.get(), text.data(), text.size());
  const int r = message->Decode(buffer.get(), static_cast<uint32_t>(text.size()));
  if (r > static_cast<int>(text.size())) abort();
  if (r > 0) {
    HTTPCommon& http = message->Http();
    if (http.bodyLength < 0 || http.bodyLength > kHttpBodyCapacity) abort();
    if (message->Encode() == 0 && http.encodedLength < 0) abort();
    if (request) {
      KGMMessage* response = KGMMessageFactory::CreateResponse(message, 200, "OK");
      if (response == nullptr) abort();
      response->AddRef();
      (void)response->Encode();
      response->Release();
    }
  }
  message->Release();
  if (LiveMessageCount() != live) abort();
  return 0;
}
