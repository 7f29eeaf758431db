// Helpers shared by the fuzz targets: wire texts around a fuzzed body and
// the choice of an operation from the input.
#ifndef FUZZ_FUZZCOMMON_H
#define FUZZ_FUZZCOMMON_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/OperationTable.h"

namespace fuzz {


// The operations of the service core, tried first; a selector byte of
// 0x80 or more picks any row of the operation table with the next byte.
inline const char* PickOperation(const uint8_t*& data, size_t& size,
                                 const char* const* core, size_t coreCount) {
  if (size == 0) return core[0];
  uint8_t s = data[0];
  data++;
  size--;
  if (s < 0x80 || size == 0) return core[s % coreCount];
  int row = (((s & 0x7f) << 8) | data[0]) % (kOperationTableSize - 1) + 1;
  data++;
  size--;
  return OperationTableEntries()[row].name;
}

// "<start line>\r\nContent-Length: n\r\nContent-Type: ...\r\nKGM_Asynch:...\r\n\r\n" + body.
inline std::string WireText(bool request, const char* operation, const std::string& body,
                            const char* contentType) {
  std::string t;
  if (request) {
    t = "POST http://:0/";
    t += operation;
    t += " HTTP/1.1\r\n";
  } else {
    t = "HTTP/1.1 200 OK\r\n";
  }
  t += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  t += "Content-Type: ";
  t += contentType;
  t += "\r\nKGM_Asynch:operation=";
  t += operation;
  t += "&session=0&sequence=17&unit=UnKnown&id=0\r\n\r\n";
  t += body;
  return t;
}

// Parses `wire` from a buffer of exactly its size (so ASan sees any read
// past it), re-encodes what the factory made and releases it; aborts on a
// consumed length outside the text or a message left alive.
inline void ParseAndReencode(const std::string& wire) {
  const int32_t live = LiveMessageCount();
  std::unique_ptr<char[]> text(new char[wire.size()]);
  std::memcpy(text.get(), wire.data(), wire.size());
  int consumed = 0;
  KGMMessage* message =
      KGMMessageFactory::ParseMessage(text.get(), static_cast<uint32_t>(wire.size()), &consumed);
  if (message != nullptr) {
    message->AddRef();
    if (consumed <= 0 || static_cast<size_t>(consumed) > wire.size()) abort();
    (void)message->Encode();
    message->Release();
  }
  if (LiveMessageCount() != live) abort();
}

}  // namespace fuzz

#endif  // FUZZ_FUZZCOMMON_H
