// Feeds arbitrary bytes to the framing decoder as a request and as a
// response, then re-encodes what was parsed. The input buffer is exactly
// the input's size, so any read past `length` is caught by the sanitizer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "messaging/HTTPCommon.h"

namespace {

// Checks what Decode promises about its result and the body it kept.
void CheckDecoded(HTTPCommon& http, int result, size_t size) {
  if (result == kDecodeNoHead || result == kDecodeError) return;
  if (result < 0 || static_cast<size_t>(result) > size) abort();
  if (http.bodyLength < 0 || http.bodyLength > kHttpBodyCapacity) abort();
  if (http.bodyLength > 0 && http.bodyLength > http.contentLength) abort();
  // The kept body is terminated for the text codecs.
  if (http.body[http.bodyLength] != '\0') abort();
  // Every text field the header table fills stays terminated.
  if (memchr(http.url, 0, sizeof http.url) == nullptr) abort();
  if (memchr(http.contentTypeText, 0, sizeof http.contentTypeText) == nullptr) abort();
  if (memchr(http.acceptDynamicRate, 0, sizeof http.acceptDynamicRate) == nullptr) abort();
}

void RoundTrip(HTTPCommon& http) {
  // Encoding what was parsed must stay inside the fixed buffer.
  int rc = http.Encode();
  if (rc == 0) {
    if (http.encodedLength < 0) abort();
    int headLength = http.EncodedHeadLength();
    if (headLength > kHttpHeadCapacity) abort();
  } else if (http.encodedLength != 0) {
    abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  // An exact-size copy, so the sanitizer sees any read beyond `size`.
  std::unique_ptr<char[]> text(new char[size ? size : 1]);
  if (size) memcpy(text.get(), data, size);

  {
    auto request = std::make_unique<HTTPRequest>();
    int rc = request->Decode(text.get(), static_cast<uint32_t>(size));
    CheckDecoded(*request, rc, size);
    if (rc > 0) RoundTrip(*request);
  }
  {
    auto response = std::make_unique<HTTPResponse>();
    int rc = response->Decode(text.get(), static_cast<uint32_t>(size));
    CheckDecoded(*response, rc, size);
    if (rc > 0) {
      if (memchr(response->reason, 0, sizeof response->reason) == nullptr) abort();
      RoundTrip(*response);
    }
  }
  // The free helpers take terminated text; give them a terminated copy.
  std::unique_ptr<char[]> z(new char[size + 1]);
  if (size) memcpy(z.get(), data, size);
  z[size] = '\0';
  int head = FindHeadLength(text.get(), static_cast<int>(size));
  if (head != -1 && (head < 4 || static_cast<size_t>(head) > size)) abort();
  (void)StrToInt(z.get());
  char token[64];
  CopyToken(z.get(), ' ', token, sizeof token);
  if (memchr(token, 0, sizeof token) == nullptr) abort();
  TrimText(z.get());
  return 0;
}
