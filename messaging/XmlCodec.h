// The XML body codec: a declaration (version "1.0", encoding "UTF-8"), the
// root element "body" and one element per field, printed into the
// message's 8192-byte body with PrintToBuffer and read back with TinyXML.
//
// A class declares its elements in order (CodecField.h) with the flag
// kFieldRequired on the elements a received body must hold, and a
// completeness rule, then forwards its slots:
//
//   class KGMCUExampleResponse : public KGMMessageResponse {
//    public:
//     int Encode() override { return XmlEncode(*this, kSpec); }
//     int Decode(const char* t, uint32_t n) override { return XmlDecode(*this, kSpec, t, n); }
//     uint32_t result = 0;
//     char name[64] = {};
//     static const CodecField kFields[];
//     static const XmlSpec kSpec;
//   };
//   const CodecField KGMCUExampleResponse::kFields[] = {
//       Field<&KGMCUExampleResponse::result>("result", kFieldRequired),
//       Field<&KGMCUExampleResponse::name>("name"),
//   };
//   const XmlSpec KGMCUExampleResponse::kSpec = MakeXmlSpec(KGMCUExampleResponse::kFields);
//
// Rules the engine keeps:
//  - encode: numbers formatted whole by FieldValueText ("%u", "%d",
//    "%llu", "%lld", "%f"), texts as they stand (an empty text still gets
//    its element and an empty text child); the document is printed with
//    capacity 8192 and placed as the body (XmlPrintToBody); a print
//    failure returns -1, nothing is sent and the body stays as it was;
//    otherwise Content-Length = printed length, content type 1, and the
//    HTTP text is finished.
//  - decode: -1 when the HTTP decode fails; a body shorter than
//    Content-Length gives -1 (XmlComplete::Strict) or, below 8192 bytes,
//    -2 (XmlComplete::Lenient); a parse error prints
//    "Error in %s: %s\n" to standard output and gives -1; the first
//    element "body" among the document's children is required; per field
//    the first child element with its key: missing and required gives -1
//    (fields read before keep their new values), missing and optional
//    leaves the field; an element with a child has that child's value
//    stored (StoreFieldValue), one without a child leaves the field.
#ifndef MESSAGING_XMLCODEC_H
#define MESSAGING_XMLCODEC_H

#include <cstddef>
#include <cstdint>

#include "messaging/CodecField.h"

class KGMMessage;
class HTTPCommon;
class TiXmlDocument;
class TiXmlElement;

enum class XmlComplete : uint8_t {
  Strict,   // a short body is -1
  Lenient,  // a short body below 8192 bytes is -2; larger ones go on with the bytes kept
};

struct XmlSpec {
  const CodecField* fields;
  size_t count;
  XmlComplete complete = XmlComplete::Strict;
  const char* root = "body";
};

template <size_t N>
constexpr XmlSpec MakeXmlSpec(const CodecField (&fields)[N],
                              XmlComplete complete = XmlComplete::Strict) {
  return XmlSpec{fields, N, complete, "body"};
}

// Encodes the message's fields by `spec` (see above). 0 or -1.
int XmlEncode(KGMMessage& message, const XmlSpec& spec);

// Decodes by `spec`: the HTTP decode's result, -1, or -2 (lenient only).
int XmlDecode(KGMMessage& message, const XmlSpec& spec, const char* text, uint32_t length);

// Building blocks for classes with lists or other bespoke elements:

// A new document with the declaration and the root `root`; returns the
// root (owned by the document).
TiXmlElement* XmlStartDocument(TiXmlDocument* document, const char* root = "body");
// Appends <name>text</name> (with an empty text child for "") to `parent`.
TiXmlElement* XmlAddTextElement(TiXmlElement* parent, const char* name, const char* text);
// Prints `document` with the body's capacity (8192 bytes, so at most 8190
// characters: the printer counts the last byte as full) and places it
// (DocumentBody.h): Content-Length and content type 1; returns the printed
// length. -1, with the body as it was, when it did not fit.
int XmlPrintToBody(HTTPCommon& http, const TiXmlDocument& document);
// Finishes an XML body already printed by XmlPrintToBody: HTTPCommon::Encode.
int XmlFinish(HTTPCommon& http);

// HTTP decode, completeness check and parse of the body into `document`;
// returns r (> 0) with `*root` the first "body" element, or -1 / -2. On a
// missing root returns -1.
int XmlDecodeBody(HTTPCommon& http, const char* text, uint32_t length, XmlComplete complete,
                  TiXmlDocument* document, TiXmlElement** root, const char* rootName = "body");

// Reads the fields of `spec` from `root` into the message. 0, or -1 when a
// required element is missing.
int XmlReadFields(KGMMessage& message, const XmlSpec& spec, const TiXmlElement* root);

#endif  // MESSAGING_XMLCODEC_H
