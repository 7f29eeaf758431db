// Where every encoder puts a finished document (XML, JSON, key-value):
// the one rule of how long a document a message may carry.
//
// A document travels whole or not at all: a cut one would not parse at
// the peer, and a head announcing more body than it carries would stall
// the peer's stream. So a document text longer than the inline body can
// hold as a terminated text (8191 characters) is refused. Encoders build
// their document aside (a string, or the print buffer the writer is given
// here) and hand the finished text over:
//
//   int KGMCUExampleResponse::Encode() {
//     std::string text = ...;                       // the whole document
//     if (PlaceDocument(*this, text, CONTENT_TYPE_XML) < 0) return -1;
//     return HTTPCommon::Encode();
//   }
//
//   int KGMCUExampleListResponse::Encode() {        // a CXmlDoc document
//     if (PlaceXmlDocument(*this, CONTENT_TYPE_XML, [&](CXmlDoc& doc) {
//           doc.open("1.0", "UTF-8", "");
//           ...
//         }) < 0)
//       return -1;
//     return HTTPCommon::Encode();
//   }
//
// On refusal the body, Content-Length and content type stay as they were
// and one log line names the message class and the document's length.
#ifndef MESSAGING_DOCUMENTBODY_H
#define MESSAGING_DOCUMENTBODY_H

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "messaging/CXmlDoc.h"
#include "messaging/HTTPCommon.h"

// The longest document text a message carries in its inline body.
constexpr size_t kDocumentLimit = static_cast<size_t>(kHttpBodyCapacity) - 1;

// Places the `length` characters at `text` as the message's body: copied,
// terminated, Content-Length = `length`, content type `contentType` (a
// ContentTypeCode). Returns `length`, or -1 (nothing changed, logged) when
// the text is over kDocumentLimit characters.
int PlaceDocument(HTTPCommon& http, const char* text, size_t length, int32_t contentType);
inline int PlaceDocument(HTTPCommon& http, const std::string& text, int32_t contentType) {
  return PlaceDocument(http, text.data(), text.size(), contentType);
}

// The message class of `http` as the log lines name it (demangled).
std::string MessageClassName(const HTTPCommon& http);

// Logs that the document of `http`'s message could not be built (`what`:
// the writer's or CXmlDoc's message).
void LogDocumentFailure(const HTTPCommon& http, const char* what);

// The text of a CXmlDoc document, printed by saveString into a first
// buffer that holds any document a body can carry (at most 10485760
// bytes are tried). Throws as saveString does.
std::string SaveXmlDocText(CXmlDoc& doc);

// Builds a CXmlDoc document with `build(doc)` (which opens it and leaves
// it at the document level), then prints and places it as PlaceDocument
// does. -1, logged with the class, when building or printing throws or the
// text is over kDocumentLimit characters.
template <typename Build>
int PlaceXmlDocument(HTTPCommon& http, int32_t contentType, Build&& build) {
  std::string text;
  try {
    CXmlDoc doc;
    build(doc);
    text = SaveXmlDocText(doc);
  } catch (const std::string& error) {
    LogDocumentFailure(http, error.c_str());
    return -1;
  } catch (const std::exception& error) {
    LogDocumentFailure(http, error.what());
    return -1;
  } catch (...) {
    LogDocumentFailure(http, "unknown exception");
    return -1;
  }
  return PlaceDocument(http, text, contentType);
}

#endif  // MESSAGING_DOCUMENTBODY_H
