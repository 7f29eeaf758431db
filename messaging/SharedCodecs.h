// The encode and decode bodies that many message classes share.
//
// Each is the whole Encode or Decode of the classes that use it; a class
// forwards its slot:
//
//   int Encode() override { return EncodeXmlUselessResponse(*this); }
//   int Decode(const char* t, uint32_t n) override { return DecodeXmlEmptyResponse(*this, t, n); }
//
// Bodies that touch "the first own field" of their classes take that
// field by reference:
//
//   int Decode(const char* t, uint32_t n) override {
//     return DecodeXmlSessionResponse(*this, t, n, session_);
//   }
//
// Encoders return 0, or -1 when the message must not be sent (an XML body
// that did not fit, or a head plus inline body beyond the head buffer).
// Decoders return the bytes consumed (the result of HTTPCommon::Decode:
// head plus body bytes kept), -1 (broken, or required body incomplete) or
// -2 (body below 8192 bytes not complete yet).
#ifndef MESSAGING_SHAREDCODECS_H
#define MESSAGING_SHAREDCODECS_H

#include <cstdint>

class KGMMessage;
class KGMMessageRequest;

// ---- Finishing bodies (no field work) ------------------------------------

// The HTTP text from the fields as they stand (the Encode of
// KGMLargeMessageResponse and of many responses).
int EncodeFinishOnly(KGMMessage& message);
// Content type 1; the body must already hold the XML text.
int EncodeXmlBody(KGMMessage& message);
// URL "http://%s:%d/%s", content type 5, body unchanged.
int EncodeOperationUrl(KGMMessageRequest& message);
// The same URL; content type and body as they stand.
int EncodeOperationUrlOnly(KGMMessageRequest& message);
// Body cleared, the URL, content type 5, Content-Length 0.
int EncodeEmptyBody(KGMMessageRequest& message);
// The URL, and "id=<idText>" (128-byte pair buffer) appended to the body's
// current text under the 8191 bound; content type 5.
int EncodeIdParam(KGMMessageRequest& message, const char* idText);
// The URL, content type 1, body as the sender left it.
int EncodeXmlOperationUrl(KGMMessageRequest& message);
// The URL and the single pair "session=%u" (128-byte pair buffer) appended
// to the body; content type 5.
int EncodeSessionParam(KGMMessageRequest& message, uint32_t session);
// The URL and the single pair "id=%u" appended to the body; content type 5.
int EncodeNumericIdParam(KGMMessageRequest& message, uint32_t id);

// ---- One-element XML answers ---------------------------------------------

// <body><useless>useless</useless></body>
int EncodeXmlUselessResponse(KGMMessage& message);
// <body><result>%u</result></body>
int EncodeXmlResultResponse(KGMMessage& message, uint32_t result);
// <body><session>%u</session></body>
int EncodeXmlSessionResponse(KGMMessage& message, uint32_t session);
// <body><time>%u</time></body>
int EncodeXmlTimeResponse(KGMMessage& message, uint32_t time);
// <body><day>day</day></body>
int EncodeXmlDayResponse(KGMMessage& message, const char* day);

// ---- Decoders without field work ------------------------------------------

// -1 when the text does not parse; r when Content-Length >= 8192; -2 when
// the body is short; else r.
int DecodeCheckLength(KGMMessage& message, const char* text, uint32_t length);
// -1 when the text does not parse or the body is short (any size); else r.
int DecodeRequireBody(KGMMessage& message, const char* text, uint32_t length);
// -1 when the text does not parse, or the body is below 8192 and short.
int DecodeCheckLengthStrict(KGMMessage& message, const char* text, uint32_t length);
// As DecodeCheckLength; reads no field (unknown packets).
int DecodeUnknownPacket(KGMMessage& message, const char* text, uint32_t length);
// As DecodeRequireBody, then the first 15 characters of the body into
// `result` (a char[16]), terminated.
int DecodeWebResult(KGMMessage& message, const char* text, uint32_t length, char (&result)[16]);

// ---- One-element XML decoders ----------------------------------------------

// "useless" required; its text (at most 3 characters) into useless.
// Strict: a short body is -1.
int DecodeXmlEmptyResponse(KGMMessage& message, const char* text, uint32_t length);
// As DecodeXmlEmptyResponse, but lenient: a short body below 8192 is -2.
int DecodeXmlUselessResponse(KGMMessage& message, const char* text, uint32_t length);
// "session" required, unsigned decimal into `session`.
int DecodeXmlSessionResponse(KGMMessage& message, const char* text, uint32_t length,
                             uint32_t& session);
// "day" optional, at most 127 characters into `day`.
int DecodeXmlDayResponse(KGMMessage& message, const char* text, uint32_t length,
                         char (&day)[128]);
// "clientname" optional (63 characters), "level" optional (low 8 bits of
// an unsigned decimal), "useless" required (3 characters into useless).
int DecodeXmlPtzResponse(KGMMessage& message, const char* text, uint32_t length,
                         char (&clientName)[64], uint8_t& level);

// ---- Form decoders -----------------------------------------------------------

// Form walk (128-byte token buffer); key "id" into `id`.
int DecodeNumericIdParam(KGMMessage& message, const char* text, uint32_t length, uint32_t& id);
// Form walk (128-byte token buffer); key "type" into `type`.
int DecodeServerListType(KGMMessage& message, const char* text, uint32_t length, uint32_t& type);
// Single-key decode of "useless" into useless (see DecodeSingleKey).
int DecodeUselessParam(KGMMessage& message, const char* text, uint32_t length);

// The single-key form decode: HTTP decode (-1 on failure or a short body);
// when the body holds `key` anywhere, `value` (a buffer of 64 bytes) gets
// the trimmed text after the body's first "=" (at most 63 characters;
// empty without "="), and `*found` is set true; otherwise `value` and
// `*found` are left alone. Returns r.
int DecodeSingleKey(KGMMessage& message, const char* text, uint32_t length, const char* key,
                    char (&value)[64], bool* found);

#endif  // MESSAGING_SHAREDCODECS_H
