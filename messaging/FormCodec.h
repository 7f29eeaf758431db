// The form body codec: pairs of key, "=" and value joined by "&", sent with
// content-type code 5. Values travel as they stand (no escaping).
//
// A request class that writes and reads such a body declares its pairs in
// wire order (CodecField.h), its pair buffer size S (the scratch each pair
// is formatted into, cut at S - 1), its token buffer size T (decode copies
// each token into it, cut at T - 1) and whether Encode clears the body
// first, then forwards its slots:
//
//   class KGMCUExampleRequest : public KGMMessageRequest {
//    public:
//     int Encode() override { return FormEncode(*this, kSpec); }
//     int Decode(const char* t, uint32_t n) override { return FormDecode(*this, kSpec, t, n); }
//     uint32_t type = 0;
//     uint32_t status = 0;
//     char message[64] = {};
//     static const CodecField kFields[];
//     static const FormSpec kSpec;
//   };
//   const CodecField KGMCUExampleRequest::kFields[] = {
//       Field<&KGMCUExampleRequest::type>("type"),
//       Field<&KGMCUExampleRequest::status>("status"),
//       Field<&KGMCUExampleRequest::message>("message", kFieldLast),
//   };
//   const FormSpec KGMCUExampleRequest::kSpec =
//       MakeFormSpec(KGMCUExampleRequest::kFields, /*S*/ 256, /*T*/ 512, /*clearBody*/ false);
//
// encodes as "type=3&status=1&message=" behind the URL
// "http://<host>:<port>/<operation name>".
//
// The byte rules the engine keeps (every class relies on them):
//  - encode: each pair is formatted into S bytes (cut at S - 1; a cut
//    middle pair keeps its "&", its value losing one more character);
//    every piece is appended only while the body is shorter than 8191
//    characters and is cut so that the body never exceeds 8191;
//    Content-Length is the body length. The pairs go behind the text the
//    sender put into the body; encoding again while the body still holds
//    what the last encode left rewrites them there, so it gives the same
//    text (FormBeginPairs). A number is formatted whole before its pair is
//    cut. A text value holding "&" is refused, and so is a URL host or
//    path with a blank, CR or LF: Encode returns -1 and nothing is sent.
//  - decode: -1 when the HTTP text does not parse or the body is shorter
//    than Content-Length; the body (text up to its first NUL) is walked
//    token by token: the next "&" at a positive distance ends a token (cut
//    at T - 1) and the walk goes on behind it; no "&", or "&" right at the
//    position ("&&"), makes the rest the last token. A token splits at its
//    first "="; key and value are trimmed of space, TAB, CR, LF, BS and FF;
//    a token without "=" is skipped; the key is compared exactly; a
//    repeated key leaves its last value; keys that match nothing are
//    ignored.
//
// Classes whose body is partly bespoke use the building blocks below
// (FormBeginPairs, FormAppend, FormAppendPair, FormTextIsSafe,
// BuildOperationUrl, BuildHostPathUrl, FormWalk) and keep the same rules.
// Bodies through a UrlHelper (MakeUrlHelperFormSpec), lenient decodes
// (FormSpec::lenient) and web-administration posts (MakeWebPostSpec,
// EncodeWebPost) are modes of the same engine.
#ifndef MESSAGING_FORMCODEC_H
#define MESSAGING_FORMCODEC_H

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "QZ_API/QZ_OS.h"
#include "messaging/CodecField.h"

class KGMMessage;
class KGMMessageRequest;
class HTTPCommon;
class UrlHelper;

// Longest body text a form encoder builds.
constexpr int kFormBodyLimit = 8191;

// How a form encoder writes the URL.
enum class FormUrl : uint8_t {
  Operation,       // "http://%s:%d/%s" with host, port and the operation name
  OperationQuery,  // "http://%s:%d/%s?"
  HostPath,        // "http://%s%s" with host and the spec's path
  None,            // the URL as it stands
};

// How a form body is written and read.
enum class FormStyle : uint8_t {
  // Pair by pair through the pair buffer, read back by the token walk.
  Pairs,
  // Through a UrlHelper: every pair with its "&" (no pair buffer, so no
  // per-pair cut), the last "&" dropped, the text replacing the body (at
  // most 8191 characters); read back by UrlHelper::Parse, where a key that
  // is absent reads as the empty text (0 for a number). A text holding
  // "&" or "=" is refused.
  UrlHelper,
};

// The content-type text of the web-administration form posts.
constexpr const char kWebFormContentType[] = "application/x-www-form-urlencoded;charset=UTF-8";

// The key index a spec's decode builds once and keeps (FormCodec.cpp).
// It lives in the spec itself, so a spec made on the stack never meets an
// index of another one; a copy starts without one.
struct FormKeyIndex {
  static constexpr size_t kMaxFields = 64;
  static constexpr size_t kSlots = 128;  // at most half full

  constexpr FormKeyIndex()
      : state(0),
        fields(nullptr),
        count(0),
        first(0),
        plainKey(0),
        collected(0),
        slot{},
        keyLength{},
        offset{} {}
  FormKeyIndex(const FormKeyIndex&) noexcept : FormKeyIndex() {}
  FormKeyIndex& operator=(const FormKeyIndex&) noexcept {
    state.store(0);
    return *this;
  }

  // 0 none, 1 being built, 2 ready (then read-only).
  mutable std::atomic<uint8_t> state;
  // What it was built for: a spec changed afterwards does not use it.
  mutable const CodecField* fields;
  mutable size_t count;
  mutable uint64_t first;  // bit i: no earlier decodable field has field i's key
  // bit i: field i's key is not empty, holds no '=' and neither begins nor
  // ends with a trim character, so a token beginning with it and '=' has
  // exactly that key.
  mutable uint64_t plainKey;
  // bit i: field i is collected and decoded (it reads 0 unless named).
  mutable uint64_t collected;
  mutable uint8_t slot[kSlots];  // field index + 1; 0 for an empty slot
  // Length of each field's key; kLongKey for 255 and longer (compared in full).
  static constexpr uint8_t kLongKey = 255;
  mutable uint8_t keyLength[kMaxFields];
  // Where each field's member lies from the message's KGMMessage part
  // (accessors are fixed member offsets); kNoOffset: call the accessor.
  static constexpr int32_t kNoOffset = -1;
  mutable int32_t offset[kMaxFields];
};

struct FormSpec {
  const CodecField* fields;
  size_t count;
  int pairBufferSize;   // S
  int tokenBufferSize;  // T
  bool clearBody;       // fill all body bytes with 0 before the first pair
  FormUrl url = FormUrl::Operation;
  const char* path = nullptr;  // for FormUrl::HostPath
  // ContentTypeCode set by Encode; CONTENT_TYPE_UNSET leaves the message's
  // own code (what the sender set, or none).
  int32_t contentType = 5;
  const char* contentTypeText = nullptr;  // copied into contentTypeText when not null
  FormKeyIndex keyIndex{};                // filled by the first decode
  FormStyle style = FormStyle::Pairs;
  // Decode: a body shorter than Content-Length is -2 while Content-Length
  // is below 8192 (larger ones are read from the bytes kept); else -1.
  bool lenient = false;
  // Decode, when not lenient: a short body whose Content-Length is 8192 or
  // more is read from the bytes kept (the message layer collects the rest)
  // instead of refused; below 8192 a short body stays -1.
  bool keepLargeBody = false;
};

// `spec` with keepLargeBody set.
inline FormSpec KeepLargeBody(FormSpec spec) {
  spec.keepLargeBody = true;
  return spec;
}

template <size_t N>
constexpr FormSpec MakeFormSpec(const CodecField (&fields)[N], int pairBufferSize,
                                int tokenBufferSize, bool clearBody) {
  return FormSpec{fields, N, pairBufferSize, tokenBufferSize, clearBody};
}

// A pair-buffer form spec whose decode is lenient: a short body below 8192
// bytes is -2 (more may come), a larger one is read from the bytes kept.
template <size_t N>
constexpr FormSpec MakeLenientFormSpec(const CodecField (&fields)[N], int pairBufferSize,
                                       int tokenBufferSize) {
  FormSpec spec{fields, N, pairBufferSize, tokenBufferSize, false};
  spec.lenient = true;
  return spec;
}

// A form spec whose body goes through a UrlHelper (FormStyle::UrlHelper).
template <size_t N>
constexpr FormSpec MakeUrlHelperFormSpec(const CodecField (&fields)[N], bool lenient = false) {
  FormSpec spec{fields, N, 0, 0, false};
  spec.style = FormStyle::UrlHelper;
  spec.lenient = lenient;
  return spec;
}

// A web-administration post: URL "http://<host><path>", content type
// given as text (kWebFormContentType), the pairs of `fields` as a form.
template <size_t N>
constexpr FormSpec MakeWebPostSpec(const CodecField (&fields)[N], int pairBufferSize,
                                   int tokenBufferSize, const char* path) {
  FormSpec spec{fields, N, pairBufferSize, tokenBufferSize, false};
  spec.url = FormUrl::HostPath;
  spec.path = path;
  spec.contentType = 0;
  spec.contentTypeText = kWebFormContentType;
  return spec;
}

// The web post whose body the sender places: URL "http://<host><path>",
// content type kWebFormContentType, body as it stands (Content-Length from
// its text when 0). -1 when host or path holds a blank, CR or LF.
int EncodeWebPost(KGMMessageRequest& message, const char* path);

// Encodes a request by `spec`: body, URL, content type, Content-Length,
// then HTTPCommon::Encode. Returns its result (0, or -1 when the text did
// not fit the head buffer), or -1 with nothing encoded when a text value
// holds "&" or the URL's host or path holds a blank, CR or LF.
int FormEncode(KGMMessageRequest& message, const FormSpec& spec);

// Encodes an answer whose body is a form by `spec`: no URL; body,
// content type, Content-Length, then HTTPCommon::Encode. 0, or -1 with
// nothing encoded when a text value holds "&".
int FormEncodeAnswer(KGMMessage& message, const FormSpec& spec);

// Only the pairs of `spec` appended to the message's body (cleared first
// when `spec.clearBody` is set, else behind FormBeginPairs); no URL, no
// header work. False (body unchanged) when a text value holds "&".
bool FormEncodeBody(KGMMessage& message, const FormSpec& spec);

// The form text a UrlHelper collected as the message's body, replacing it
// (cut at 8191 characters, as every form body is). False, body unchanged,
// when the helper refused a value (a text holding "&" or "=").
bool PlaceUrlHelperForm(HTTPCommon& http, UrlHelper& form);

// Before a form encoder appends its own pairs: while the body holds exactly
// the text the last Encode or Decode left (HTTPCommon::NoteFormText), it is
// cut back to where that one's pairs began (0 after a decode), so encoding
// again gives the same text. Otherwise the body's text is the sender's: it
// stays in front and the pairs go behind it. Returns the body.
char* FormBeginPairs(HTTPCommon& http);

// Decodes a form message by `spec`: the HTTP decode's result, or -1.
int FormDecode(KGMMessage& message, const FormSpec& spec, const char* text, uint32_t length);

// Only the walk of `body` by `spec` into the fields (decode-only and
// encode-only flags honoured).
void FormDecodeBody(KGMMessage& message, const FormSpec& spec, const char* body);

// Appends `piece` to the body text `body` (a buffer of at least 8192
// bytes) by the 8191 rule. Returns false when the piece was cut or
// dropped.
bool FormAppend(char* body, const char* piece);

// Formats `format` into a scratch of `pairBufferSize` bytes and appends it
// by FormAppend. A pair longer than pairBufferSize - 1 is cut there; when
// the format ends in a separator ("&", or a list's ",", "|" or ";") the
// cut keeps it (the value loses one more character), so the next key or
// item never runs into the value. A cut is logged with the pair's key.
bool FormAppendPair(char* body, int pairBufferSize, const char* format, ...)
    QZ_PRINTF_LIKE(3, 4);

// `url` = "http://%s:%d/%s" (with a trailing "?" when `query`) from the
// request's host, port and operation name, cut at 1023 characters. False
// (URL untouched, logged) when the host holds a blank, CR or LF: such a
// host would change the start line.
bool BuildOperationUrl(KGMMessageRequest& message, bool query = false);

// `url` = "http://%s%s" from the request's host and `path`. False as
// BuildOperationUrl, also for a path holding a blank, CR or LF.
bool BuildHostPathUrl(KGMMessageRequest& message, const char* path);

// True when `text` (a host or path) holds no blank, CR or LF; logs `what`
// otherwise.
bool UrlPartIsSafe(const char* what, const char* text);

// True when the text value `value` of the pair `key` can travel in a form
// body: a value holding "&" would hand the receiver pairs of the sender's
// choosing, so it is refused (false, logged with the key, not the value).
// A null value is safe (it is written as the empty text).
bool FormTextIsSafe(const char* key, const char* value);

// Walks the form text `body` by the token rules above with a token buffer
// of `tokenBufferSize` bytes, calling `visit` with each trimmed key and
// value (both terminated, writable only for the call).
typedef void (*FormTokenVisitor)(const char* key, const char* value, void* context);
void FormWalk(const char* body, int tokenBufferSize, FormTokenVisitor visit, void* context);

#endif  // MESSAGING_FORMCODEC_H
