#include "messaging/DocumentBody.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <typeinfo>

#include "logging/LogPrint.h"

namespace {

// The buffers saveString prints into: the first holds any document a body
// can carry (the printer counts the last byte as full, so 8191 characters
// need 8193 bytes); the ceiling is CXmlDoc's usual one, far above any
// body, so an over-long document is measured for the log before it is
// refused.
constexpr uint32_t kSaveInitial = static_cast<uint32_t>(kDocumentLimit) + 2;
constexpr uint32_t kSaveMaximum = 10485760;

}  // namespace

std::string MessageClassName(const HTTPCommon& http) {
  const char* mangled = typeid(http).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled != nullptr) ? demangled : mangled;
  std::free(demangled);
  return name;
}

void LogDocumentFailure(const HTTPCommon& http, const char* what) {
  QZ_LOG(LOG_WARNING, "%s: document not built (%s); not sent", MessageClassName(http).c_str(),
         what != nullptr ? what : "");
}

int PlaceDocument(HTTPCommon& http, const char* text, size_t length, int32_t contentType) {
  if (length > kDocumentLimit || (text == nullptr && length > 0)) {
    QZ_LOG(LOG_WARNING, "%s: document of %zu characters is over %zu; not sent",
           MessageClassName(http).c_str(), length, kDocumentLimit);
    return -1;
  }
  if (length > 0) std::memcpy(http.body, text, length);
  http.body[length] = '\0';
  http.contentLength = static_cast<int32_t>(length);
  http.contentType = contentType;
  return static_cast<int>(length);
}

std::string SaveXmlDocText(CXmlDoc& doc) {
  std::string text;
  doc.saveString(text, kSaveInitial, kSaveMaximum);
  return text;
}
