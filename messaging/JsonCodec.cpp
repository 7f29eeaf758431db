#include "messaging/JsonCodec.h"

#include <cstring>
#include <string>

#include <json/json.h>

#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"
#include "messaging/FormCodec.h"
#include "messaging/HTTPCommon.h"

int JsonPrintToBody(HTTPCommon& http, const Json::Value& value) {
  std::string text;
  try {
    Json::StyledWriter writer;
    text = writer.write(value);
  } catch (const std::exception& e) {
    QZ_LOG(LOG_WARNING, "JSON body not printed: %s", e.what());
    return -1;
  }
  if (text.size() > static_cast<size_t>(kFormBodyLimit)) {
    QZ_LOG(LOG_WARNING, "JSON body of %zu characters is over %d: not sent", text.size(),
           kFormBodyLimit);
    return -1;
  }
  std::memcpy(http.body, text.c_str(), text.size() + 1);
  http.contentLength = static_cast<int32_t>(text.size());
  http.contentType = CONTENT_TYPE_JSON;
  return static_cast<int>(text.size());
}

int JsonDecodeBody(HTTPCommon& http, const char* text, uint32_t length, XmlComplete complete,
                   Json::Value* root) {
  return GuardedDecode("JsonDecodeBody", [&] {
    int r = http.Decode(text, length);
    if (r < 0) return kDecodeError;
    if (http.bodyLength < http.contentLength) {
      if (complete == XmlComplete::Strict) return kDecodeError;
      if (http.contentLength < kHttpBodyCapacity) return kDecodeIncomplete;
    }
    Json::Value parsed;
    Json::Reader reader;
    const char* begin = http.body;
    const char* end = begin + strnlen(begin, kHttpBodyCapacity);
    if (!reader.parse(begin, end, parsed, true)) return kDecodeError;
    if (root) root->swap(parsed);
    return r;
  });
}
