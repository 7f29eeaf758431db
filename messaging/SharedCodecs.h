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
// Encoders return 0, or -1 when the message must not be sent (an XML or
// key-value body that did not fit, a head plus inline body beyond the head
// buffer, a form text value holding "&", a host with a blank, CR or LF).
// Decoders return the bytes consumed (the result of HTTPCommon::Decode:
// head plus body bytes kept), -1 (broken, or required body incomplete) or
// -2 (body below 8192 bytes not complete yet).
#ifndef MESSAGING_SHAREDCODECS_H
#define MESSAGING_SHAREDCODECS_H

#include <cstdint>

#include "messaging/XmlCodec.h"

class KGMMessage;
class KGMMessageRequest;
class KeyValueXml;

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
// The URL; Content-Length = the body text as the sender left it (possibly
// nothing); content type 5. Writes no field.
int EncodeUrlOnlyRequest(KGMMessageRequest& message);
inline int EncodeOperationUrlBody(KGMMessageRequest& message) { return EncodeUrlOnlyRequest(message); }
inline int EncodeOperationUrlForm(KGMMessageRequest& message) { return EncodeUrlOnlyRequest(message); }
// The URL and the body replaced by the single pair "useless=<useless>";
// content type 5 ("useless=" with Content-Length 8 for an empty text).
int EncodeUselessParam(KGMMessageRequest& message);
// The URL and "session=%u&useless=%s" appended to the body (128-byte pair
// buffer each); content type 5.
int EncodeSessionUselessParam(KGMMessageRequest& message, uint32_t session);
// The URL and "type=%u" (128-byte pair buffer) appended to the body;
// content type 5.
int EncodeServerListType(KGMMessageRequest& message, uint32_t type);
inline int EncodeServerListTypeParam(KGMMessageRequest& message, uint32_t type) {
  return EncodeServerListType(message, type);
}
// Body cleared, the URL, and the single pair "querySession=%d"; content
// type 5.
int EncodeQuerySessionRequest(KGMMessageRequest& message, int32_t querySession);
inline int EncodeQuerySessionParam(KGMMessageRequest& message, int32_t querySession) {
  return EncodeQuerySessionRequest(message, querySession);
}
// The URL and "clientid=%u&channelno=%u&cameraid=%s&devid=%s" appended to
// the body (256-byte pair buffer); content type 5.
int EncodeQueryPointParams(KGMMessageRequest& message, uint32_t clientid,
                           const char (&cameraid)[64], uint32_t channelno,
                           const char (&devid)[64]);

// Content type 5, the HTTP text; no URL, body as the sender left it.
int FinishOctetStreamBody(KGMMessage& message);
// Content type 7 ("application/json"), the HTTP text; no URL, body as the
// sender left it.
int FinishJsonBody(KGMMessage& message);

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
// <body><status>%u</status></body>
int EncodeXmlStatusResponse(KGMMessage& message, uint32_t status);
// <body><clientname>..</clientname><level>%u</level><useless>..</useless></body>
int EncodeXmlClientLevelResponse(KGMMessage& message, const char* clientName, uint32_t level);
inline int EncodeXmlPtzResponse(KGMMessage& message, const char* clientName, uint32_t level) {
  return EncodeXmlClientLevelResponse(message, clientName, level);
}
inline int EncodeXmlEmptyResponse(KGMMessage& message) { return EncodeXmlUselessResponse(message); }
// <body><session>%u</session><prot>%u</prot><url>..</url><token>%u</token></body>
int EncodeXmlPlaybackResponse(KGMMessage& message, const char* url, uint32_t session,
                              uint8_t prot, uint32_t token);
// The URL, and the key-value document printed into the body when it has a
// root name (body unchanged otherwise); content type 1. -1 (nothing sent)
// when the document is over 8191 characters.
int EncodeKeyValueXmlBody(KGMMessageRequest& message, const KeyValueXml& document);
inline int EncodeKeyValueXmlRequest(KGMMessageRequest& message, const KeyValueXml& document) {
  return EncodeKeyValueXmlBody(message, document);
}
// As EncodeKeyValueXmlBody without a URL.
int EncodeKeyValueXmlResponse(KGMMessage& message, const KeyValueXml& document);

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
// `complete` Lenient: a short body below 8192 is -2 (the device-set
// answer); the u32 level keeps the whole number (the control-out answer).
int DecodeXmlPtzResponse(KGMMessage& message, const char* text, uint32_t length,
                         char (&clientName)[64], uint8_t& level,
                         XmlComplete complete = XmlComplete::Strict);
int DecodeXmlPtzResponse(KGMMessage& message, const char* text, uint32_t length,
                         char (&clientName)[64], uint32_t& level,
                         XmlComplete complete = XmlComplete::Strict);
// "body" required, "useless" optional (3 characters into useless). Strict.
int DecodeXmlEmptyBody(KGMMessage& message, const char* text, uint32_t length);
inline int DecodeXmlOptionalUselessResponse(KGMMessage& message, const char* text,
                                            uint32_t length) {
  return DecodeXmlEmptyBody(message, text, length);
}
inline int DecodeXmlUselessReply(KGMMessage& message, const char* text, uint32_t length) {
  return DecodeXmlEmptyBody(message, text, length);
}
// "status" required, unsigned decimal into `status`. Strict.
int DecodeXmlStatusResponse(KGMMessage& message, const char* text, uint32_t length,
                            uint32_t& status);
// "time" required, unsigned decimal into `time`. Strict.
int DecodeXmlTimeResponse(KGMMessage& message, const char* text, uint32_t length,
                          uint32_t& time);
// "result" required, unsigned decimal into `result`. Strict.
int DecodeXmlResultResponse(KGMMessage& message, const char* text, uint32_t length,
                            uint32_t& result);
// "token", "url", "prot", "session" required, read in that order (1023
// characters of url; prot keeps the low 8 bits). Strict.
int DecodeXmlPlaybackResponse(KGMMessage& message, const char* text, uint32_t length,
                              char (&url)[1024], uint32_t& session, uint8_t& prot,
                              uint32_t& token);
// HTTP decode (-1 on failure or any short body), then the body into the
// key-value document.
int DecodeKeyValueXmlBody(KGMMessage& message, const char* text, uint32_t length,
                          KeyValueXml& document);
// As DecodeKeyValueXmlBody, but a short body below 8192 is -2 and a larger
// one is read from the bytes kept.
int DecodeKeyValueXmlResponse(KGMMessage& message, const char* text, uint32_t length,
                              KeyValueXml& document);

// ---- Form decoders -----------------------------------------------------------

// Form walk (128-byte token buffer); key "id" into `id`.
int DecodeNumericIdParam(KGMMessage& message, const char* text, uint32_t length, uint32_t& id);
// Form walk (128-byte token buffer); key "type" into `type`.
int DecodeServerListType(KGMMessage& message, const char* text, uint32_t length, uint32_t& type);
inline int DecodeServerListTypeParam(KGMMessage& message, const char* text, uint32_t length,
                                     uint32_t& type) {
  return DecodeServerListType(message, text, length, type);
}
// Form walk (128-byte token buffer); key "session" into `session`.
int DecodeSessionField(KGMMessage& message, const char* text, uint32_t length,
                       uint32_t& session);
inline int DecodeSessionOnlyParam(KGMMessage& message, const char* text, uint32_t length,
                                  uint32_t& session) {
  return DecodeSessionField(message, text, length, session);
}
// Form walk (128-byte token buffer); "session" into `session`, "useless"
// (3 characters) into useless.
int DecodeSessionParam(KGMMessage& message, const char* text, uint32_t length,
                       uint32_t& session);
// Form walk (128-byte token buffer); key "id" into the text `id` (63
// characters).
int DecodeIdTextField64(KGMMessage& message, const char* text, uint32_t length,
                        char (&id)[64]);
// Form walk (128-byte token buffer); key "id" into the text `id` (127
// characters; 124 fit a token behind "id=").
int DecodeIdTextField(KGMMessage& message, const char* text, uint32_t length,
                      char (&id)[128]);
// The id decoder under its other name: the width of `id` picks the body.
inline int DecodeIdParam(KGMMessage& message, const char* text, uint32_t length,
                         char (&id)[64]) {
  return DecodeIdTextField64(message, text, length, id);
}
inline int DecodeIdParam(KGMMessage& message, const char* text, uint32_t length,
                         char (&id)[128]) {
  return DecodeIdTextField(message, text, length, id);
}
// UrlHelper decode (-1 on failure or a short body); "querySession" by
// atoi into `querySession` (0 when absent).
int DecodeQuerySessionParam(KGMMessage& message, const char* text, uint32_t length,
                            int32_t& querySession);
inline int DecodeQuerySessionRequest(KGMMessage& message, const char* text, uint32_t length,
                                     int32_t& querySession) {
  return DecodeQuerySessionParam(message, text, length, querySession);
}
// Form walk (512-byte token buffer): "clientid", "channelno" unsigned,
// "cameraid", "devid" 63 characters.
int DecodeQueryPointParams(KGMMessage& message, const char* text, uint32_t length,
                           uint32_t& clientid, char (&cameraid)[64], uint32_t& channelno,
                           char (&devid)[64]);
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
