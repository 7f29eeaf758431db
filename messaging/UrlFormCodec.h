// Form bodies built in a UrlHelper: the pairs of a field table appended to
// the helper's growable text (no pair buffer, so no per-pair cut), the
// final "&" dropped, and the text copied over the body (at most 8191
// bytes). Read back through UrlHelper::Parse, each field looked up by its
// exact key; a key that is absent reads as 0 or the empty text.
//
//   class KGMExampleRequest : public KGMMessageRequest {
//    public:
//     int Encode() override { return UrlFormEncode(*this, kSpec); }
//     int Decode(const char* t, uint32_t n) override { return UrlFormDecode(*this, kSpec, t, n); }
//     uint32_t level = 0;
//     char name[64] = {};
//     static const CodecField kFields[];
//     static const UrlFormSpec kSpec;
//   };
//   const CodecField KGMExampleRequest::kFields[] = {
//       Field<&KGMExampleRequest::level>("level"),   // signed decimal: 4294967295 -> -1
//       Field<&KGMExampleRequest::name>("name"),
//   };
//   const UrlFormSpec KGMExampleRequest::kSpec = MakeUrlFormSpec(KGMExampleRequest::kFields);
//
// Numbers are written as signed decimal (32-bit fields through SetInt,
// 64-bit through SetInt64) unless flagged kFieldUnsignedPair ("%u"). A
// 32-bit unsigned field reads back by the unsigned 32-bit conversion, so
// "-1" and "4294967295" both give 4294967295.
//
// Encode refuses (-1, logged by key, never by value) a text holding "&"
// or "=": either would hand the peer other pairs than the sender meant.
#ifndef MESSAGING_URLFORMCODEC_H
#define MESSAGING_URLFORMCODEC_H

#include <cstddef>
#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/FormCodec.h"

class KGMMessage;
class MessageHelper;

// A u32 field written "%s=%u&" instead of signed decimal.
constexpr uint32_t kFieldUnsignedPair = 1u << 20;

// What a decode does with a body shorter than its Content-Length.
enum class UrlFormComplete : uint8_t {
  Strict,   // -1 whatever the size
  Lenient,  // -2 while Content-Length is below 8192
};

struct UrlFormSpec {
  const CodecField* fields;
  size_t count;
  // Requests: FormUrl::Operation, OperationQuery or HostPath; answers:
  // FormUrl::None (no URL).
  FormUrl url = FormUrl::Operation;
  UrlFormComplete complete = UrlFormComplete::Strict;
  const char* path = nullptr;             // for FormUrl::HostPath
  int32_t contentType = 5;                // ContentTypeCode set by Encode
  const char* contentTypeText = nullptr;  // copied into contentTypeText when not null
};

template <size_t N>
constexpr UrlFormSpec MakeUrlFormSpec(const CodecField (&fields)[N], FormUrl url = FormUrl::Operation,
                                      UrlFormComplete complete = UrlFormComplete::Strict) {
  return UrlFormSpec{fields, N, url, complete, nullptr, 5, nullptr};
}

// Builds the body (replacing what was there), the URL by `spec.url`, the
// content type and Content-Length, then HTTPCommon::Encode. 0, or -1 when
// a text is refused (nothing is changed then) or the text does not fit.
int UrlFormEncode(KGMMessage& message, const UrlFormSpec& spec);

// HTTP decode, the completeness rule of `spec`, then every field from the
// parsed body. The HTTP decode's result, -1 or -2; fields change only on
// success.
int UrlFormDecode(KGMMessage& message, const UrlFormSpec& spec, const char* text,
                  uint32_t length);

// Building blocks for bodies with members the field tables cannot name:

// False (and a log line naming `key`) when `text` holds "&" or "=".
bool UrlFormTextIsSafe(const char* key, const char* text);
// Appends the pair of `field` of `message` to `helper`; false when the
// text is refused.
bool UrlFormAddField(MessageHelper& helper, KGMMessage& message, const CodecField& field);
// Saves `helper`'s text over the body; Content-Length = bytes stored.
void UrlFormSaveBody(MessageHelper& helper, KGMMessage& message);
// -1, -2 or r by the rule of `complete`.
int UrlFormCheckHttp(KGMMessage& message, UrlFormComplete complete, const char* text,
                     uint32_t length);

#endif  // MESSAGING_URLFORMCODEC_H
