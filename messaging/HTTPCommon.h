// The HTTP/1.1-style text form of a protocol message.
//
// Every message travels as one text: a start line (HTTP/1.1, SIP/2.0 or
// RTSP/1.0), header lines, an empty line and a body whose size the
// "Content-Length" header gives. HTTPCommon holds the fixed header table,
// the start-line data, an inline body of up to 8192 bytes and the buffer in
// which the outgoing text is assembled. HTTPRequest and HTTPResponse add the
// two kinds of start line. Every protocol message (KGMMessage.h) carries one
// of them as its second base and fills the extra-header hooks with its
// KGM_Asynch line.
//
// Everything works on fixed arrays; nothing allocates. One object is used
// by one thread at a time.
//
// Field names follow the header they carry. Two of them share a name with a
// member of KGMMessage / KGMMessageRequest (`session`, `host`); inside a
// message class the plain names mean the message's own fields and the
// header fields are reached as HTTPCommon::session and HTTPCommon::host.
#ifndef MESSAGING_HTTPCOMMON_H
#define MESSAGING_HTTPCOMMON_H

#include <cstdint>

#include "QZ_API/QZ_IAddRefAble.h"

// Method of a request start line. Codes that are not listed build no start
// line.
enum MethodCode : int32_t {
  METHOD_NONE = -1,
  METHOD_GET = 0,
  METHOD_PUT = 1,
  METHOD_POST = 2,
  METHOD_OPTIONS = 5,
  METHOD_UNKNOWN = 7,  // received start line with no known method word
  METHOD_OTHER = 9,    // DELETE, CONNECT, TRACE: recognised, never built
  METHOD_INVITE = 11,
  METHOD_ACK = 12,
  METHOD_BYE = 13,
  METHOD_INFO = 14,
  METHOD_REGISTER = 15,
  METHOD_DESCRIBE = 22,
  METHOD_ANNOUNCE = 23,
  METHOD_SETUP = 24,
  METHOD_PLAY = 25,
  METHOD_PAUSE = 26,
  METHOD_TEARDOWN = 27,
  METHOD_GET_PARAMETER = 28,
  METHOD_SET_PARAMETER = 29,
  METHOD_REDIRECT = 30,
  METHOD_RECORD = 31,
};

// Content-Type code. 1..7 write their fixed text; 0 (or above 7) writes
// `contentTypeText`; below 0 writes `contentTypeText` when it is not empty
// and no header otherwise.
enum ContentTypeCode : int32_t {
  CONTENT_TYPE_UNSET = -1,
  CONTENT_TYPE_CUSTOM = 0,
  CONTENT_TYPE_XML = 1,           // "text/xml"
  CONTENT_TYPE_SDP = 2,           // "application/sdp"
  CONTENT_TYPE_HTTP = 3,          // "application/http"
  CONTENT_TYPE_HTML = 4,          // "text/html"
  CONTENT_TYPE_OCTET_STREAM = 5,  // "application/octet-stream"
  CONTENT_TYPE_JPEG = 6,          // "image/jpeg"
  CONTENT_TYPE_JSON = 7,          // "application/json"
};

// Picks the response start line; SIP and RTSP request methods set it on
// parsing.
enum ProtocolKind : int32_t {
  PROTOCOL_HTTP = 1,
  PROTOCOL_SIP = 2,
  PROTOCOL_RTSP = 3,
};

// Size of the inline body. A Content-Length of this or more marks a large
// body, sent from outside the message and collected by the message layer.
constexpr int kHttpBodyCapacity = 8192;
// Size of the buffer the outgoing text (head plus inline body) is built in.
constexpr int kHttpHeadCapacity = 9216;
// Received heads are parsed from their first this many characters.
constexpr int kHttpHeadParseLimit = 2047;

// Result codes of HTTPCommon::Decode and the decoders built on it.
constexpr int kDecodeError = -1;         // text does not parse, or body required but short
constexpr int kDecodeIncomplete = -2;    // body below 8192 bytes not complete yet
constexpr int kDecodeNoHead = -100;      // no blank line yet, or an empty head
constexpr int kDecodeBadMethod = -101;   // start-line parse: unknown request method

// Content-Type text of a code 1..7, null for any other code.
const char* ContentTypeText(int32_t code);

// Removes space, TAB, CR, LF, backspace and form feed from both ends of
// `text` in place (the end first, then the start). Null is ignored.
void TrimText(char* text);

// The digit value of `text`: digits only, most significant first. Reading
// stops at the first character that is not a digit (leading blanks are not
// skipped), and the value saturates at 2147483647 instead of overflowing.
// An empty text, or one that does not begin with a digit, gives 0.
int32_t StrToInt(const char* text);

// Copies the start of `text` into `out` (at most size - 1 characters,
// always terminated). When `text` holds both `stop` and a CRLF the copy ends
// before the nearer of the two; with a CRLF above position 0 and no `stop`
// it ends before the CRLF; otherwise the whole text is taken. Returns 0.
int CopyToken(const char* text, char stop, char* out, int size);

// Length of the head of `text` (up to and including the first "\r\n\r\n")
// within its first `length` bytes; -1 when there is none or it stands at
// position 0. Works on binary data (does not stop at NUL bytes).
int FindHeadLength(const char* text, int length);

// While one lives on a thread, HTTPCommon objects constructed there leave
// their inline body uncleared (a message about to be decoded: the factory
// makes its objects so, sparing a clear of 8 KiB per received message).
// Such an object's Decode then clears every body byte behind the received
// text that an Encode under the received Content-Length would copy, so it
// encodes the bytes a cleared object would. Scopes do not nest.
class UnclearedBodyScope {
 public:
  UnclearedBodyScope();
  ~UnclearedBodyScope();
  UnclearedBodyScope(const UnclearedBodyScope&) = delete;
  UnclearedBodyScope& operator=(const UnclearedBodyScope&) = delete;
};

class HTTPCommon : public QZ_IAddRefAble {
 public:
  HTTPCommon();
  ~HTTPCommon() override = default;

  // Slot 3: parse the start line of the (terminated) head text, then its
  // headers. 0 on success.
  virtual int ParseStartLine(const char* headText) = 0;
  // Slot 4: append the start line to `head`, then the headers. 0, or -1
  // when the text did not fit.
  virtual int BuildStartLine() = 0;
  // Slot 5: a trimmed header line that no header-table entry took.
  virtual int ParseExtraHeader(const char* line);
  // Slot 6: append the message's own header lines to `buffer`, a text of
  // `capacity` bytes.
  virtual int BuildExtraHeader(char* buffer, int capacity);

  // Parses one received message from the start of `text`, of which
  // `length` bytes are available (NUL bytes in the body are fine). Returns
  // the bytes consumed (head length H plus body bytes kept, at most 8192),
  // -100 without a complete non-empty head, -1 when the start line does not
  // parse. The body is kept terminated; compare bodyLength with
  // contentLength to tell whether it is complete.
  int Decode(const char* text, uint32_t length);

  // Assembles the outgoing text in `head` and sets `encodedLength`.
  // Returns 0, or -1 when the head and an inline body (Content-Length 1 to
  // 8191) do not fit the 9216-byte buffer together; then `encodedLength` is
  // 0 and nothing may be sent. A Content-Length of 8192 or more is counted
  // in `encodedLength` but not copied: such a body is sent from outside.
  int Encode();

  // Reads the header lines of `headText` into the fields. Returns 0.
  int ParseHeaders(const char* headText);
  // Appends the header lines and the extra header to `head`. 0, or -1 when
  // they did not fit.
  int BuildHeaders();

  // Length of the head text assembled by the last Encode (start line to
  // blank line), measured from the text itself; -1 when `head` holds no
  // complete head. What the message layer copies in front of an external
  // body.
  int EncodedHeadLength() const;
  // The Content-Length that head announces, read as a receiver reads it
  // (the last "Content-Length" line, by StrToInt); -1 when it has none.
  int EncodedContentLength() const;

  // Notes the body's bytes up to and including body[end], where the text
  // this Encode or Decode leaves ends (with a NUL), so that a later form
  // encode can tell whether the sender has written into the body since
  // (FormBeginPairs).
  void NoteFormText(int32_t end);
  // True when the body still holds exactly the bytes last noted.
  bool FormTextIsAsNoted() const;

  // Walks the header lines of `headText` as ParseHeaders reads them (from
  // the CRLF that ends the start line up to the blank line): each line cut
  // at 255 characters and trimmed, with its name and value (split at the
  // first ':', each cut at 127 and trimmed; both empty without ':').
  typedef void (*HeaderLineVisitor)(const char* line, const char* name, const char* value,
                                    void* context);
  static void WalkHeaderLines(const char* headText, HeaderLineVisitor visit, void* context);

  // True when `name` (compared case-insensitively) is one of the header
  // table's names; such lines never reach ParseExtraHeader.
  static bool IsTableHeader(const char* name);

  // Appends `text` to `head`, keeping it below kHttpHeadCapacity characters
  // and terminated. False when the text had to be cut (or dropped).
  bool AppendHead(const char* text);

 protected:
  // Stores a header of the table; false when `name` is not one.
  bool StoreHeader(const char* name, const char* value);

 public:

  int32_t method;  // MethodCode
  char from[64];
  char to[64];
  char cseq[64];
  char callId[64];
  int32_t maxForwards;
  char contact[64];
  int32_t contentType;  // ContentTypeCode
  int32_t contentLength;
  char url[1024];
  char via[128];
  char contentTypeText[64];
  char accept[128];
  char userAgent[64];
  char host[64];
  char clientAddress[64];
  char transactionId[64];
  char setCookie[64];
  char date[64];
  char server[64];
  char cookie[64];
  char acceptEncoding[64];
  char acceptLanguage[64];
  char allow[64];
  int32_t bandwidth;
  int32_t blocksize;
  char scale[64];
  char speed[64];
  char conference[64];
  char connection[64];
  char contentBase[64];
  char contentEncoding[64];
  char contentLanguage[64];
  char range[64];
  char rtpInfo[64];
  char session[64];
  char timestamp[64];
  char transport[128];
  char wwwAuthenticate[64];
  char unsupported[64];
  char vary[64];
  char expires[64];
  char lastModified[64];
  char cacheControl[32];
  char acceptRetransmit[32];
  char acceptDynamicRate[4];
  char dynamicRate[16];
  char publicMethods[64];
  int32_t token;
  // Inline body; one byte more than its capacity so that even a full
  // 8192-byte body stays a terminated text for the codecs that read it.
  char body[kHttpBodyCapacity + 1];
  char head[kHttpHeadCapacity];
  int32_t bodyLength;     // body bytes copied in by the last Decode
  int32_t encodedLength;  // length of the whole encoded text, a large body included
  int32_t kind;           // 1 request, 2 response
  int32_t protocol;       // ProtocolKind
  // True when the body was not cleared at construction (UnclearedBodyScope).
  bool bodyUncleared;
  // Where a form encoder's own pairs begin in `body`: -1 before the first
  // form encode (the text then in the body is the sender's and stays in
  // front); a decode makes the whole received body the message's own, so
  // encoding it again rebuilds the same text.
  int32_t formStart;
  // Where the body text the last Encode or Decode left ends (-1: none) and
  // a fingerprint of it with its NUL: the pairs from formStart are the
  // message's own only while the body still holds exactly that text.
  int32_t formEnd;
  uint64_t formPrint;
};

class HTTPRequest : public HTTPCommon {
 public:
  HTTPRequest();
  // Method word, URL, then the headers. -101 for an unknown method word.
  int ParseStartLine(const char* headText) override;
  // "<METHOD> <url> <version>\r\n" by the method table, then the headers.
  int BuildStartLine() override;
};

class HTTPResponse : public HTTPCommon {
 public:
  HTTPResponse();
  // Protocol, status and reason, then the headers. Never fails.
  int ParseStartLine(const char* headText) override;
  // "<version> <status> <reason>\r\n" by `protocol`, then the headers.
  int BuildStartLine() override;

  int32_t status;
  char reason[64];
};

#endif  // MESSAGING_HTTPCOMMON_H
