// JSON bodies through jsoncpp: a document printed into the message body
// with content type 7, and a received body parsed back.
//
//   int KGMCUExampleResponse::Encode() {
//     Json::Value root;
//     ...
//     if (JsonPrintToBody(*this, root) < 0) return -1;
//     return HTTPCommon::Encode();
//   }
//   int KGMCUExampleResponse::Decode(const char* t, uint32_t n) {
//     Json::Value root;
//     int r = JsonDecodeBody(*this, t, n, XmlComplete::Lenient, &root);
//     if (r < 0) return r;
//     ... read root (JsonDecodeBody's caller catches nothing: use
//         GuardedDecode around reads that may throw) ...
//     return r;
//   }
#ifndef MESSAGING_JSONCODEC_H
#define MESSAGING_JSONCODEC_H

#include <cstdint>

#include "messaging/XmlCodec.h"

class HTTPCommon;
namespace Json {
class Value;
}

// Prints `value` with Json::StyledWriter (three-space indent, final
// newline) into the body: Content-Length = its length, content type 7.
// Returns the length, or -1 (body unchanged, logged) when the text is over
// 8191 characters: a cut document would not parse on the other side.
int JsonPrintToBody(HTTPCommon& http, const Json::Value& value);

// HTTP decode (-1 on failure), completeness as `complete` (Strict: a short
// body is -1; Lenient: -2 below 8192), then the body text (up to its first
// NUL) parsed by Json::Reader with its default features into `*root`.
// Returns the HTTP decode's result, or -1 when the text does not parse.
// Nothing thrown leaves it.
int JsonDecodeBody(HTTPCommon& http, const char* text, uint32_t length, XmlComplete complete,
                   Json::Value* root);

#endif  // MESSAGING_JSONCODEC_H
