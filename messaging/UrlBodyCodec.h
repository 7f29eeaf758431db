// Form bodies built and read through UrlHelper, driven by a field table.
//
// Some request classes write their pairs with UrlHelper's setters instead
// of the pair-buffer form engine: every pair "key=value&" grows the text
// (no pair is cut), Save drops the final "&" and stores the text in the
// body (at most 8191 characters). Reading parses the body with
// UrlHelper::Parse and looks every field up by its exact key; a key that
// is absent reads as the empty value, so a number becomes 0 and a text
// becomes empty.
//
//   const CodecField KGMCUExampleRequest::kFields[] = {
//       Field<&KGMCUExampleRequest::deviceId>("deviceId"),
//       Field<&KGMCUExampleRequest::channel>("channel"),
//   };
//   const FormSpec KGMCUExampleRequest::kSpec = MakeFormSpec(KGMCUExampleRequest::kFields, 0, 0, true);
//   int Encode() override { return UrlBodyEncode(*this, kSpec); }
//   int Decode(const char* t, uint32_t n) override { return UrlBodyDecode(*this, kSpec, t, n); }
//
// Value formats: texts as they stand, signed 32-bit and 64-bit numbers in
// signed decimal, unsigned ones by "%u" / "%llu". Reads: text copied and cut
// to its width minus one, signed numbers as atoi / _atoi64 (saturating),
// unsigned ones by strtoul. The spec's sizes and flags other than the
// encode-only / decode-only pair are not used.
//
// A text holding "&" or "=" would reach the peer as other pairs (Parse
// splits at "&" and at the last "="): Encode refuses such a message (-1,
// logged) and nothing is sent.
#ifndef MESSAGING_URLBODYCODEC_H
#define MESSAGING_URLBODYCODEC_H

#include <cstdint>

#include "messaging/FormCodec.h"

// URL "http://%s:%d/%s", the body from the fields, content type 5, then
// the HTTP text. 0, or -1 (a text holding "&" or "=", or a head that does
// not fit).
int UrlBodyEncode(KGMMessageRequest& message, const FormSpec& spec);

// -1 when the HTTP text does not parse or the body is shorter than
// Content-Length; else every field of `spec` is read and the HTTP decode's
// byte count returned.
int UrlBodyDecode(KGMMessage& message, const FormSpec& spec, const char* text, uint32_t length);

#endif  // MESSAGING_URLBODYCODEC_H
