/*
 * Prints jsoncpp values into a message's inline body and parses received bodies back, turning
 * failures, thrown exceptions included, into negative results.
 */
#include "messaging/JsonCodec.h"

#include <cstring>
#include <string>

#include <json/json.h>

#include "messaging/DecodeGuard.h"
#include "messaging/DocumentBody.h"
#include "messaging/HTTPCommon.h"

int JsonPrintToBody(HTTPCommon& http, const Json::Value& value) {
  std::string text;
  try {
    Json::StyledWriter writer;
    text = writer.write(value);
  } catch (const std::exception& e) {
    LogDocumentFailure(http, e.what());
    return -1;
  }
  return PlaceDocument(http, text, CONTENT_TYPE_JSON);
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
    // strnlen stops at the capacity, so a full body without a NUL is parsed without reading past
    // it.
    const char* end = begin + strnlen(begin, kHttpBodyCapacity);
    if (!reader.parse(begin, end, parsed, true)) return kDecodeError;
    // The swap hands the tree over without a copy, and a failed parse leaves *root as it was.
    if (root) root->swap(parsed);
    return r;
  });
}
