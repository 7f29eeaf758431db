// Feeds arbitrary bytes to the message factory: the class is chosen from
// the head's operation, the object decodes the text, and whatever comes out
// is encoded again, answered with a response and released. No message may
// outlive the input.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const int32_t live = LiveMessageCount();
  // Exact size: the factory must read nothing beyond `length`.
  std::unique_ptr<char[]> text(new char[size ? size : 1]);
  if (size) memcpy(text.get(), data, size);

  int consumed = 12345;
  KGMMessage* message =
      KGMMessageFactory::ParseMessage(text.get(), static_cast<uint32_t>(size), &consumed);
  if (message == nullptr) {
    if (consumed > 0 && consumed != 12345) abort();
  } else {
    if (consumed <= 0 || static_cast<size_t>(consumed) > size) abort();
    message->AddRef();
    HTTPCommon& http = message->Http();
    if (http.bodyLength < 0 || http.bodyLength > kHttpBodyCapacity) abort();
    if (message->GetKind() == kMessageKindRequest) {
      KGMMessage* response = KGMMessageFactory::CreateResponse(message, 200, "OK");
      if (response == nullptr) abort();
      response->AddRef();
      if (response->operation != message->operation) abort();
      if (response->Encode() == 0 && response->Http().encodedLength < 0) abort();
      response->Release();
    }
    // Encoding what was decoded must stay inside the message's buffers.
    (void)message->Encode();
    message->Release();
  }
  if (LiveMessageCount() != live) abort();
  return 0;
}
