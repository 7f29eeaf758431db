// Feeds a byte stream to a StreamAssembler in chunks whose sizes come from
// a small generator seeded by the first two input bytes, with an
// occasional Reset. Every delivered message must be a live object, every
// large body as long as its Content-Length, and no message may outlive the
// assembler.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "messaging/ICmdListener.h"
#include "messaging/KGMMessage.h"
#include "messaging/StreamAssembler.h"

namespace {

class CheckingListener : public ICmdListener {
 public:
  int OnMessage(uint32_t, uint32_t, KGMMessage* message) override {
    if (message == nullptr || message->RefCount() < 1) abort();
    if (message->Http().contentLength >= StreamAssembler::kLargeBodyThreshold) abort();
    ++messages;
    return 0;
  }
  int OnLargeMessage(uint32_t, uint32_t, KGMMessage* message, const char* body) override {
    if (message == nullptr || body == nullptr || message->RefCount() < 1) abort();
    int length = message->Http().contentLength;
    if (length < StreamAssembler::kLargeBodyThreshold) abort();
    // The whole body is there and terminated: touch its ends.
    volatile char first = body[0];
    (void)first;
    if (body[length] != '\0') abort();
    ++messages;
    return 0;
  }
  int OnStreamError(uint32_t, uint32_t, int code) override {
    if (code < StreamAssembler::kHeadIncomplete || code > StreamAssembler::kCutShort) abort();
    return 0;
  }
  int messages = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 512 * 1024) return 0;
  uint32_t state = (uint32_t(data[0]) | uint32_t(data[1]) << 8) * 2654435761u + 1;
  data += 2;
  size -= 2;
  const int32_t live = LiveMessageCount();
  {
    CheckingListener listener;
    StreamAssembler assembler(&listener);
    size_t at = 0;
    while (at < size) {
      state = state * 1103515245u + 12345u;
      uint32_t r = state >> 8;
      // Mostly small chunks, sometimes up to a full 64 KiB receive.
      size_t chunk = (r & 3) ? 1 + (r >> 2) % 97 : 1 + (r >> 2) % 65536;
      if (chunk > size - at) chunk = size - at;
      // An exact-size copy per chunk, as the transport's receive block.
      std::unique_ptr<char[]> piece(new char[chunk]);
      memcpy(piece.get(), data + at, chunk);
      assembler.Feed(piece.get(), static_cast<int>(chunk));
      at += chunk;
      if (assembler.HeldBytes() < 0 || assembler.HeldBytes() >= StreamAssembler::kBufferSize) abort();
      // Between messages nothing is held, so no buffer may be kept either.
      if (assembler.HeldBytes() == 0 && !assembler.IsCollecting() &&
          (assembler.BufferCapacity() != 0 || assembler.LargeBodyCapacity() != 0)) {
        abort();
      }
      if (((state >> 3) & 1023) == 0) assembler.Reset();
    }
  }
  if (LiveMessageCount() != live) abort();
  return 0;
}
