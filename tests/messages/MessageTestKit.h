// Helpers of the catalogue's message tests: objects from the
// operation table's creators, the encoded text split into start line,
// headers and body, and received texts built around a body. Every decode
// table runs through CheckDecoded and every golden table sets up its
// object through SetUpFromRow; the nested namespaces hold the row kinds
// whose tables are laid out differently (what a golden row compares, how
// a row marks "the whole text", steps by pointer or by reference).
#ifndef TESTS_MESSAGES_MESSAGETESTKIT_H
#define TESTS_MESSAGES_MESSAGETESTKIT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <string>
#include <utility>
#include <vector>

#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/OperationTable.h"

namespace msgtest {

// One reference, released at scope end; T is the class the creator makes.
template <typename T = KGMMessage>
class Owned {
 public:
  explicit Owned(KGMMessage* m = nullptr) : p(static_cast<T*>(m)) {}
  // The row's new request (or response) object.
  inline Owned(uint32_t operation, bool request);
  Owned(Owned&& o) noexcept : p(o.p) { o.p = nullptr; }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() {
    if (p != nullptr) p->Release();
  }
  T* operator->() const { return p; }
  T& operator*() const { return *p; }
  T* get() const { return p; }
  KGMMessage* raw() const { return p; }
  explicit operator bool() const { return p != nullptr; }

  T* p;
};

// A new request or response object of operation `id` from its row.
inline KGMMessage* NewFromRow(uint32_t id, bool request) {
  const OperationEntry* entry = FindOperationById(id);
  if (entry == nullptr) return nullptr;
  MessageCreator create = request ? entry->requestCreator : entry->responseCreator;
  return create ? create() : nullptr;
}
template <typename T = KGMMessage>
inline T* NewRequestOf(uint32_t id) {
  return static_cast<T*>(NewFromRow(id, true));
}
template <typename T = KGMMessage>
inline T* NewResponseOf(uint32_t id) {
  return static_cast<T*>(NewFromRow(id, false));
}
template <typename T>
inline Owned<T>::Owned(uint32_t operation, bool request)
    : p(static_cast<T*>(NewFromRow(operation, request))) {}

// The row's new object as a T (a failed expectation and null when the
// row makes another class).
template <typename T>
T* NewFromRowAs(uint32_t operation, bool request) {
  KGMMessage* m = NewFromRow(operation, request);
  T* typed = dynamic_cast<T*>(m);
  EXPECT_NE(nullptr, typed) << "operation " << operation;
  if (typed == nullptr && m != nullptr) m->Release();
  return typed;
}

// The operation's wire name from the table.
inline std::string OperationName(uint32_t operation) {
  char name[32];
  FindOperationName(operation, name);
  return name;
}

// Points a request at `host`:`port` (nothing for a response).
inline void SetDestination(KGMMessage& m, const char* host, uint16_t port) {
  if (auto* r = dynamic_cast<KGMMessageRequest*>(&m)) {
    std::strcpy(r->host, host);
    r->port = port;
  }
}

// The row's new object, a request sent to `host`:`port` (host null: as
// made), then `setup`; null when the row makes none.
inline KGMMessage* SetUpFromRow(uint32_t operation, bool request, const char* host, uint16_t port,
                                const std::function<void(KGMMessage&)>& setup) {
  KGMMessage* m = NewFromRow(operation, request);
  if (m == nullptr) return nullptr;
  if (host != nullptr) SetDestination(*m, host, port);
  if (setup) setup(*m);
  return m;
}

// The text the last Encode built.
inline std::string EncodedText(KGMMessage& m) {
  HTTPCommon& http = m.Http();
  return std::string(http.head, static_cast<size_t>(http.encodedLength > 0 ? http.encodedLength : 0));
}

// Runs Encode: the whole text, or "<encode failed>".
inline std::string EncodeToText(KGMMessage& m) {
  if (m.Encode() != 0) return "<encode failed>";
  return EncodedText(m);
}

// The text a decoded message writes again from its fields into an empty
// body, as a new object holding them would write it.
inline std::string ReEncodedText(KGMMessage& m) {
  HTTPCommon& http = m.Http();
  std::memset(http.body, 0, sizeof(http.body));
  http.contentLength = 0;
  return EncodeToText(m);
}

struct Encoded {
  int result = 0;
  std::string startLine;  // without its CRLF
  std::vector<std::string> headers;
  std::string body;
};

// An encoded text split into start line, header lines and body.
inline Encoded SplitText(const std::string& text) {
  Encoded out;
  const size_t end = text.find("\r\n\r\n");
  if (end == std::string::npos) return out;
  out.body = text.substr(end + 4);
  size_t at = 0;
  bool first = true;
  while (at < end) {
    size_t next = text.find("\r\n", at);
    if (next == std::string::npos || next > end) next = end;
    std::string line = text.substr(at, next - at);
    if (first) {
      out.startLine = line;
      first = false;
    } else {
      out.headers.push_back(line);
    }
    at = next + 2;
  }
  return out;
}

// Runs Encode and splits the text it built.
inline Encoded EncodeAndSplit(KGMMessage& m) {
  const int result = m.Encode();
  Encoded out = SplitText(EncodedText(m));
  out.result = result;
  return out;
}

// The value of header `name` ("" when absent).
inline std::string HeaderValue(const Encoded& e, const std::string& name) {
  for (const std::string& h : e.headers) {
    if (h.compare(0, name.size() + 1, name + ":") == 0) {
      size_t v = name.size() + 1;
      while (v < h.size() && h[v] == ' ') ++v;
      return h.substr(v);
    }
  }
  return "";
}

// A received text: `startLine`, Content-Length `declared` (the body's size
// when negative), the KGM_Asynch line of `name` with `asynchTail` behind
// the name, and the body.
constexpr char kReceivedAsynch[] = "&session=0&sequence=5&unit=UnKnown&id=0";
inline std::string ReceivedText(const std::string& startLine, const std::string& name,
                                const std::string& body, long declared = -1,
                                const char* asynchTail = kReceivedAsynch) {
  return startLine + "\r\nContent-Length: " +
         std::to_string(declared < 0 ? static_cast<long>(body.size()) : declared) +
         "\r\nKGM_Asynch:operation=" + name + asynchTail + "\r\n\r\n" + body;
}

// A received request of operation `name` with `body`; Content-Length says
// `declared` (the body's size when negative).
inline std::string RequestText(const std::string& name, const std::string& body,
                               long declared = -1) {
  return ReceivedText("POST http://10.0.0.2:7000/" + name + " HTTP/1.1", name, body, declared);
}
inline std::string ResponseText(const std::string& name, const std::string& body,
                                long declared = -1) {
  return ReceivedText("HTTP/1.1 200 OK", name, body, declared);
}

// A received request (to 10.0.0.2:9000) or response of `name` carrying
// `body` (Content-Length `declared`, the body's size when negative).
inline std::string Received(bool request, const std::string& name, const std::string& body,
                            long declared = -1) {
  return ReceivedText(request ? "POST http://10.0.0.2:9000/" + name + " HTTP/1.1"
                              : std::string("HTTP/1.1 200 OK"),
                      name, body, declared);
}

// Runs the object's own Decode on `text`.
inline int DecodeText(KGMMessage& m, const std::string& text) {
  return m.Decode(text.data(), static_cast<uint32_t>(text.size()));
}

// Parses through the factory (the row's creator and Decode); `consumed`
// gets the factory's byte count.
inline KGMMessage* ParseText(const std::string& text, int* consumed = nullptr) {
  std::string buffer = text;
  int ignored = 0;
  return KGMMessageFactory::ParseMessage(&buffer[0], static_cast<uint32_t>(buffer.size()),
                                         consumed ? consumed : &ignored);
}

// The declaration the XML bodies print.
constexpr char kXmlDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

// The XML answer body around element lines already indented.
inline std::string XmlLines(const std::string& elementLines) {
  return std::string(kXmlDecl) + "<body>\n" + elementLines + "</body>\n";
}

// The XML answer body the encoders print: 2-space indentation.
inline std::string XmlBody(const std::vector<std::pair<std::string, std::string>>& elements) {
  std::string s;
  for (const auto& e : elements) {
    s += e.second.empty() ? "  <" + e.first + "></" + e.first + ">\n"
                          : "  <" + e.first + ">" + e.second + "</" + e.first + ">\n";
  }
  return XmlLines(s);
}

// The answer whose one element is "useless".
inline std::string UselessXml(const std::string& text = "") {
  return XmlLines("  <useless>" + text + "</useless>\n");
}

// One golden case: the object from its row, filled by `setup`, encodes to
// exactly this start line, these headers and this body.
struct GoldenCase {
  const char* name;
  uint32_t operation;
  bool request;
  std::function<void(KGMMessage&)> setup;
  std::string startLine;
  std::vector<std::string> headers;
  std::string body;
};

inline void RunGolden(const GoldenCase& c) {
  SCOPED_TRACE(c.name);
  Owned<> m(SetUpFromRow(c.operation, c.request, nullptr, 0, c.setup));
  ASSERT_TRUE(m);
  Encoded e = EncodeAndSplit(*m);
  EXPECT_EQ(0, e.result);
  EXPECT_EQ(c.startLine, e.startLine);
  EXPECT_EQ(c.headers, e.headers);
  EXPECT_EQ(c.body, e.body);
}

// The headers of an encoded message of operation `name`, unit `unit`.
inline std::vector<std::string> Headers(size_t contentLength, const std::string& contentType,
                                        const std::string& name,
                                        const std::string& unit = "UnKnown") {
  std::vector<std::string> h;
  h.push_back("Content-Length: " + std::to_string(contentLength));
  if (!contentType.empty()) h.push_back("Content-Type: " + contentType);
  h.push_back("KGM_Asynch:operation=" + name + "&session=0&sequence=0&unit=" + unit + "&id=0");
  return h;
}

// How a decode table reads its expected result.
enum class DecodeExpect {
  Exactly,   // the result is the number given
  Whole,     // the length of the whole text
  AnyCount,  // any positive byte count
};

// The core of every decode table: the row's new object, `before`, Decode
// of `text`, the result, then `check`.
inline void CheckDecoded(uint32_t operation, bool request, const std::string& text,
                         DecodeExpect kind, int expect,
                         const std::function<void(KGMMessage&)>& before,
                         const std::function<void(KGMMessage&)>& check) {
  Owned<> m(NewFromRow(operation, request));
  ASSERT_TRUE(m);
  if (before) before(*m);
  const int r = DecodeText(*m, text);
  switch (kind) {
    case DecodeExpect::Exactly: EXPECT_EQ(expect, r); break;
    case DecodeExpect::Whole: EXPECT_EQ(static_cast<int>(text.size()), r); break;
    case DecodeExpect::AnyCount: EXPECT_GT(r, 0); break;
  }
  if (check) check(*m);
}
// `expect`, or `kind` when it equals `marker`.
inline DecodeExpect ExpectOf(int expect, int marker, DecodeExpect kind) {
  return expect == marker ? kind : DecodeExpect::Exactly;
}
// A step by pointer as a step by reference.
inline std::function<void(KGMMessage&)> ByRef(const std::function<void(KGMMessage*)>& step) {
  if (!step) return nullptr;
  return [step](KGMMessage& m) { step(&m); };
}

// One decode case: a fresh object from the row (changed by `before` when
// given) decodes `text` with `expect` as its result (kWhole: the length of
// the whole text), then `check` looks at its fields.
constexpr int kWhole = 0;
struct DecodeCase {
  const char* name;
  uint32_t operation;
  bool request;
  std::string text;
  int expect;
  std::function<void(KGMMessage&)> check;
  std::function<void(KGMMessage&)> before = nullptr;
};

inline void RunDecode(const DecodeCase& c) {
  SCOPED_TRACE(c.name);
  CheckDecoded(c.operation, c.request, c.text, ExpectOf(c.expect, kWhole, DecodeExpect::Whole),
               c.expect, c.before, c.check);
}

// As RunDecode, but `expect` kDecoded accepts any positive byte count.
constexpr int kDecoded = 0;
inline void RunDecodeAnyCount(const DecodeCase& c) {
  SCOPED_TRACE(c.name);
  CheckDecoded(c.operation, c.request, c.text,
               ExpectOf(c.expect, kDecoded, DecodeExpect::AnyCount), c.expect, c.before, c.check);
}

// The field `T::*member` of a message known to be a T.
template <typename T>
inline T& As(KGMMessage& m) {
  return static_cast<T&>(m);
}

// A golden case whose headers follow from its body: Content-Length, the
// content type (none when empty) and the KGM_Asynch line of `name`.
inline GoldenCase Golden(const char* title, uint32_t operation, bool request,
                         std::function<void(KGMMessage&)> setup, std::string startLine,
                         const std::string& contentType, const std::string& name,
                         std::string body) {
  std::vector<std::string> headers = Headers(body.size(), contentType, name);
  return GoldenCase{title, operation, request, std::move(setup), std::move(startLine),
                    std::move(headers), std::move(body)};
}

// The KGM_Asynch line of a message made by a creator.
inline std::string Asynch(const std::string& name) {
  return "KGM_Asynch:operation=" + name + "&session=0&sequence=0&unit=UnKnown&id=0";
}
inline std::vector<std::string> FormHeaders(const std::string& name, size_t length) {
  return {"Content-Length: " + std::to_string(length), "Content-Type: application/octet-stream",
          Asynch(name)};
}
inline std::vector<std::string> XmlHeaders(const std::string& name, size_t length) {
  return {"Content-Length: " + std::to_string(length), "Content-Type: text/xml", Asynch(name)};
}

// A request with a form body sent to the default destination.
inline GoldenCase FormGolden(const char* title, uint32_t operation,
                             std::function<void(KGMMessage&)> setup, const std::string& name,
                             const std::string& body) {
  return GoldenCase{title, operation, true, std::move(setup), "POST http://:0/" + name + " HTTP/1.1",
                    FormHeaders(name, body.size()), body};
}
// An answer with an XML body.
inline GoldenCase XmlGolden(const char* title, uint32_t operation,
                            std::function<void(KGMMessage&)> setup, const std::string& name,
                            const std::string& body) {
  return GoldenCase{title, operation, false, std::move(setup), "HTTP/1.1 200 OK",
                    XmlHeaders(name, body.size()), body};
}
// A message without a body of its own: the bare message text (a request
// keeps the URL its sender set, here none).
inline GoldenCase BareGolden(const char* title, uint32_t operation, bool request,
                             const std::string& name) {
  return GoldenCase{title, operation, request, nullptr,
                    request ? "POST  HTTP/1.1" : "HTTP/1.1 200 OK", {"Content-Length: 0", Asynch(name)},
                    ""};
}

// Decode rows whose result 1 stands for the whole text.
namespace whole_is_one {
using DecodeRow = DecodeCase;
inline void CheckDecode(const DecodeRow& row) {
  SCOPED_TRACE(row.name);
  CheckDecoded(row.operation, row.request, row.text, ExpectOf(row.expect, 1, DecodeExpect::Whole),
               row.expect, row.before, row.check);
}
}  // namespace whole_is_one

// Tables whose setup and check steps take the message by pointer; the
// golden rows compare every header but KGM_Asynch, with requests sent to
// 10.0.0.2:9000.
namespace pointer_steps {
using msgtest::NewFromRow;
using msgtest::NewFromRowAs;
using msgtest::Owned;
using msgtest::ParseText;
using msgtest::Received;
using msgtest::XmlLines;

// The encoded parts of a message.
struct Encoded {
  int result = 0;
  std::string startLine;
  std::string headers;  // every header line but KGM_Asynch, each ending CRLF
  std::string body;
};

inline Encoded EncodeParts(KGMMessage* m) {
  Encoded out;
  out.result = m->Encode();
  if (out.result != 0 || m->Http().encodedLength <= 0) return out;
  const msgtest::Encoded parts = SplitText(EncodedText(*m));
  out.startLine = parts.startLine;
  for (const std::string& line : parts.headers) {
    if (line.compare(0, 10, "KGM_Asynch") != 0) out.headers += line + "\r\n";
  }
  out.body = parts.body;
  return out;
}

// One golden row: the row's object, set up, encoded and compared byte for
// byte.
struct Golden {
  const char* name;
  uint32_t operation;
  bool request;
  std::function<void(KGMMessage*)> setup;
  std::string startLine;
  const char* contentType;  // null: no Content-Type line
  std::string body;         // Content-Length must be its size
};

inline std::string Headers(const char* type, size_t length) {
  std::string h = "Content-Length: " + std::to_string(length) + "\r\n";
  if (type != nullptr) h += std::string("Content-Type: ") + type + "\r\n";
  return h;
}

inline void CheckGoldens(const Golden* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Golden& g = rows[i];
    SCOPED_TRACE(g.name);
    Owned<KGMMessage> m(SetUpFromRow(g.operation, g.request, "10.0.0.2", 9000, ByRef(g.setup)));
    ASSERT_NE(nullptr, m.get());
    Encoded e = EncodeParts(m.get());
    ASSERT_EQ(0, e.result);
    EXPECT_EQ(g.startLine, e.startLine);
    EXPECT_EQ(Headers(g.contentType, g.body.size()), e.headers);
    EXPECT_EQ(g.body, e.body);
  }
}

inline std::string RequestLine(const std::string& name) {
  return "POST http://10.0.0.2:9000/" + name + " HTTP/1.1";
}

inline int DecodeInto(KGMMessage* m, const std::string& text) { return DecodeText(*m, text); }

// One decode row: the row's object given a received text; the result
// (kWhole: every byte consumed) and the fields.
constexpr int kWhole = 1000000;
struct DecodeCase {
  const char* name;
  uint32_t operation;
  bool request;
  std::string text;
  int expected;
  std::function<void(KGMMessage*)> check;
  std::function<void(KGMMessage*)> before = nullptr;
};

inline void CheckDecodes(const DecodeCase* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const DecodeCase& c = rows[i];
    SCOPED_TRACE(c.name);
    CheckDecoded(c.operation, c.request, c.text,
                 ExpectOf(c.expected, kWhole, DecodeExpect::Whole), c.expected, ByRef(c.before),
                 ByRef(c.check));
  }
}

// A step written for the class T.
template <typename T, typename F>
std::function<void(KGMMessage*)> As(F f) {
  return [f](KGMMessage* m) { f(*static_cast<T*>(m)); };
}
}  // namespace pointer_steps

// Tables that compare the start line, Content-Type, Content-Length and body
// of the encoded text, with requests sent to h:8080 and steps typed by
// the class they work on.
namespace wire_parts {
using msgtest::Owned;

inline KGMMessage* Create(uint32_t operation, bool request) { return NewFromRow(operation, request); }

using Step = std::function<void(KGMMessage*)>;
template <class T>
Step With(std::function<void(T&)> step) {
  return [step](KGMMessage* m) {
    T* typed = dynamic_cast<T*>(m);
    ASSERT_NE(typed, nullptr) << "unexpected class";
    step(*typed);
  };
}

struct Wire {
  std::string startLine;
  std::string contentType;  // "-" when the text has no Content-Type line
  std::string contentLength;
  std::string body;
};

inline Wire Split(const KGMMessage& message) {
  const Encoded parts = SplitText(EncodedText(const_cast<KGMMessage&>(message)));
  Wire wire;
  wire.startLine = parts.startLine;
  wire.body = parts.body;
  wire.contentType = "-";
  for (const std::string& line : parts.headers) {
    if (line.rfind("Content-Type: ", 0) == 0) {
      wire.contentType = line.substr(14);
    } else if (line.rfind("Content-Length: ", 0) == 0) {
      wire.contentLength = line.substr(16);
    }
  }
  return wire;
}

// The request object of `operation` with destination h:8080, or the
// response object, after `setup`.
inline KGMMessage* Prepared(uint32_t operation, bool request, const Step& setup) {
  return SetUpFromRow(operation, request, "h", 8080, ByRef(setup));
}

struct GoldenCase {
  const char* name;
  uint32_t operation;
  bool request;
  Step setup;
  const char* startLine;
  const char* contentType;  // "-": no Content-Type line
  std::string body;         // Content-Length is its size
};

inline void RunGolden(const GoldenCase& c) {
  SCOPED_TRACE(c.name);
  Owned<> m(Prepared(c.operation, c.request, c.setup));
  ASSERT_NE(m.p, nullptr);
  ASSERT_EQ(0, m->Encode());
  Wire wire = Split(*m.p);
  EXPECT_EQ(c.startLine, wire.startLine);
  EXPECT_EQ(c.contentType, wire.contentType);
  EXPECT_EQ(std::to_string(c.body.size()), wire.contentLength);
  EXPECT_EQ(c.body, wire.body);
}

constexpr char kAsynchTail[] = "&session=0&sequence=1&unit=UnKnown&id=0";
inline std::string RequestText(const std::string& operation, const std::string& body,
                               int contentLength = -1) {
  return ReceivedText("POST http://h:8080/" + operation + " HTTP/1.1", operation, body,
                      contentLength, kAsynchTail);
}
inline std::string ResponseText(const std::string& operation, const std::string& body,
                                int contentLength = -1) {
  return ReceivedText("HTTP/1.1 200 OK", operation, body, contentLength, kAsynchTail);
}

// Result classes of a decode: a byte count, -1 or -2.
constexpr int kConsumed = 1;

struct DecodeCase {
  const char* name;
  uint32_t operation;
  bool request;
  std::string text;
  Step preset;  // may be empty
  int expect;   // kConsumed, -1 or -2
  Step check;   // may be empty
};

inline void RunDecode(const DecodeCase& c) {
  SCOPED_TRACE(c.name);
  CheckDecoded(c.operation, c.request, c.text,
               ExpectOf(c.expect, kConsumed, DecodeExpect::AnyCount), c.expect, ByRef(c.preset),
               ByRef(c.check));
}

inline std::string Repeat(char c, size_t n) { return std::string(n, c); }
}  // namespace wire_parts

// Tables of golden texts that also go back through the factory, and of
// received bodies; steps typed by the class they work on.
namespace round_trip {
using msgtest::NewFromRow;
using msgtest::Owned;
using msgtest::ParseText;
using msgtest::EncodeToText;
using msgtest::ReEncodedText;
using msgtest::Received;
using msgtest::XmlLines;

typedef std::function<void(KGMMessage&)> MessageStep;

// A setup or check step written for the class T.
template <typename T>
MessageStep As(std::function<void(T&)> step) {
  return [step](KGMMessage& m) {
    T* typed = dynamic_cast<T*>(&m);
    ASSERT_NE(nullptr, typed) << "unexpected class";
    step(*typed);
  };
}

inline std::string AsynchLine(const std::string& operation) {
  return Asynch(operation) + "\r\n\r\n";
}

// The text a new object of `operation` encodes to (a request with an
// empty host and port 0); no Content-Type line when `contentType` is empty.
inline std::string ExpectedText(bool request, const std::string& operation,
                                const std::string& body, const std::string& contentType) {
  std::string text = request ? "POST http://:0/" + operation + " HTTP/1.1\r\n"
                             : std::string("HTTP/1.1 200 OK\r\n");
  text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  if (!contentType.empty()) text += "Content-Type: " + contentType + "\r\n";
  return text + AsynchLine(operation) + body;
}

// One golden text: the row's object, set up, encodes to exactly this text;
// the factory turns that text into an object of the same class whose
// fields encode back to the same text (unless the row says the body
// travels one way only).
struct GoldenRow {
  uint32_t operation;
  bool request;
  const char* name;  // wire name
  MessageStep setup;
  std::string body;
  std::string contentType;
  bool roundTrip = true;
};

inline void CheckGolden(const GoldenRow& row) {
  SCOPED_TRACE(std::string(row.name) + (row.request ? " request" : " answer"));
  Owned<KGMMessage> m(SetUpFromRow(row.operation, row.request, nullptr, 0, row.setup));
  ASSERT_TRUE(m);
  std::string expected = ExpectedText(row.request, row.name, row.body, row.contentType);
  std::string text = EncodeToText(*m);
  EXPECT_EQ(expected, text);
  if (!row.roundTrip) return;
  int consumed = 0;
  Owned<KGMMessage> back(ParseText(text, &consumed));
  ASSERT_TRUE(back) << "factory refused the encoded text (" << consumed << ")";
  EXPECT_EQ(static_cast<int>(text.size()), consumed);
  EXPECT_EQ(typeid(*m.p), typeid(*back.p));
  EXPECT_EQ(row.operation, back->operation);
  EXPECT_EQ(expected, ReEncodedText(*back));
}

// One received body: Decode of the row's new object returns the whole
// text's length (`result` 0) or `result`, and leaves the fields that
// `check` expects.
struct DecodeRow {
  uint32_t operation;
  bool request;
  const char* name;
  std::string body;
  int result;  // 0: the whole text is consumed
  MessageStep check;
  int contentLength = -1;  // the body's size when negative
};

inline void CheckDecode(const DecodeRow& row) {
  SCOPED_TRACE(std::string(row.name) + (row.request ? " request: " : " answer: ") +
               row.body.substr(0, 120));
  CheckDecoded(row.operation, row.request,
               Received(row.request, row.name, row.body, row.contentLength),
               ExpectOf(row.result, 0, DecodeExpect::Whole), row.result, nullptr, row.check);
}
}  // namespace round_trip

// Tables whose rows say `response` (false: the request), golden rows that
// check the start line, the Content-Type and Content-Length lines and the
// body, with requests sent to h:7.
namespace response_rows {
using msgtest::EncodedText;
using msgtest::Owned;
using msgtest::RequestText;
using msgtest::ResponseText;
using msgtest::UselessXml;
using msgtest::XmlLines;

inline KGMMessage* Create(uint32_t op, bool response) { return NewFromRow(op, !response); }

template <class T>
T& As(KGMMessage& m) {
  return dynamic_cast<T&>(m);
}

inline void SetDestination(KGMMessage& m) { msgtest::SetDestination(m, "h", 7); }

struct Golden {
  const char* name;
  uint32_t op;
  bool response;
  std::function<void(KGMMessage&)> setup;  // may be empty
  std::string startLine;                   // without CRLF
  const char* contentType;                 // null: no Content-Type line
  std::string body;
};

inline void CheckGolden(const Golden& g) {
  SCOPED_TRACE(g.name);
  Owned<> m(SetUpFromRow(g.op, !g.response, "h", 7, g.setup));
  ASSERT_NE(nullptr, m.p);
  ASSERT_EQ(0, m->Encode());
  const std::string text = EncodedText(*m.p);
  const size_t blank = text.find("\r\n\r\n");
  ASSERT_NE(std::string::npos, blank);
  EXPECT_EQ(g.startLine, text.substr(0, text.find("\r\n")));
  const std::string head = text.substr(0, blank + 2);
  if (g.contentType != nullptr) {
    EXPECT_NE(std::string::npos,
              head.find(std::string("\r\nContent-Type: ") + g.contentType + "\r\n"))
        << head;
  } else {
    EXPECT_EQ(std::string::npos, head.find("\r\nContent-Type:")) << head;
  }
  if (!g.body.empty()) {
    EXPECT_NE(std::string::npos,
              head.find("\r\nContent-Length: " + std::to_string(g.body.size()) + "\r\n"))
        << head;
  }
  EXPECT_EQ(g.body, text.substr(blank + 4));
}

// Result marker: Decode returns the whole text's length.
constexpr int kWhole = 1 << 30;

struct DecodeCase {
  const char* name;
  uint32_t op;
  bool response;
  std::string text;
  int result;                                         // kWhole, -1, -2, ...
  std::function<void(KGMMessage&)> check;             // run after Decode; may be empty
  std::function<void(KGMMessage&)> before = nullptr;  // fields set before Decode
};

inline void CheckDecode(const DecodeCase& c) {
  SCOPED_TRACE(c.name);
  CheckDecoded(c.op, !c.response, c.text, ExpectOf(c.result, kWhole, DecodeExpect::Whole),
               c.result, c.before, c.check);
}
}  // namespace response_rows

// Tables whose golden rows compare the whole encoded text and whose steps
// are plain functions taking the message by pointer.
namespace whole_text {
using msgtest::EncodedText;
using msgtest::OperationName;
using msgtest::Owned;
using msgtest::XmlBody;

// The whole text a new message of `operation` encodes to.
inline std::string ExpectedText(uint32_t operation, const std::string& startLine,
                                const char* contentType, const std::string& body,
                                uint32_t asynchOperation = 0) {
  std::string text = startLine + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
  if (contentType != nullptr) text += std::string("Content-Type: ") + contentType + "\r\n";
  return text + Asynch(OperationName(asynchOperation != 0 ? asynchOperation : operation)) +
         "\r\n\r\n" + body;
}

inline std::string PostLine(uint32_t operation) {
  return "POST http://:0/" + OperationName(operation) + " HTTP/1.1";
}

constexpr const char* kForm = "application/octet-stream";
constexpr const char* kXml = "text/xml";
constexpr const char* kOkLine = "HTTP/1.1 200 OK";
constexpr const char* kXmlHead = kXmlDecl;

// One golden row: a new object of the row, `setup` applied, encodes to
// exactly this start line, content type and body.
struct Golden {
  const char* name;
  uint32_t operation;
  bool request;
  void (*setup)(KGMMessage*);
  std::string startLine;  // empty: the request's POST line
  const char* contentType;
  std::string body;
};

inline void RunGoldens(const Golden* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Golden& g = rows[i];
    SCOPED_TRACE(g.name);
    Owned<KGMMessage> m(SetUpFromRow(
        g.operation, g.request, nullptr, 0,
        ByRef(g.setup != nullptr ? std::function<void(KGMMessage*)>(g.setup) : nullptr)));
    ASSERT_NE(nullptr, m.p);
    ASSERT_EQ(0, m->Encode());
    std::string start = g.startLine.empty() ? (g.request ? PostLine(g.operation) : kOkLine)
                                            : g.startLine;
    EXPECT_EQ(ExpectedText(g.operation, start, g.contentType, g.body, m->operation),
              EncodedText(*m.p));
  }
}

// A received request (or response) of the row carrying `body`.
inline std::string Received(uint32_t operation, bool request, const std::string& body,
                            int contentLength = -1) {
  return msgtest::Received(request, OperationName(operation), body, contentLength);
}

constexpr int kWhole = 1;  // expected result: the whole text consumed

// One decode row: the body received by a new object of the row gives
// `result` (kWhole, -1 or -2), then `check` looks at the fields.
struct Decoded {
  const char* name;
  uint32_t operation;
  bool request;
  std::string body;
  int result;
  void (*check)(KGMMessage*);
  int contentLength = -1;
  void (*setup)(KGMMessage*) = nullptr;  // before the decode
};

inline void RunDecodes(const Decoded* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Decoded& d = rows[i];
    SCOPED_TRACE(d.name);
    CheckDecoded(d.operation, d.request,
                 Received(d.operation, d.request, d.body, d.contentLength),
                 ExpectOf(d.result, kWhole, DecodeExpect::Whole), d.result,
                 ByRef(d.setup != nullptr ? std::function<void(KGMMessage*)>(d.setup) : nullptr),
                 ByRef(d.check != nullptr ? std::function<void(KGMMessage*)>(d.check) : nullptr));
  }
}

template <typename T>
T& As(KGMMessage* m) {
  return *static_cast<T*>(m);
}
}  // namespace whole_text

}  // namespace msgtest

#endif  // TESTS_MESSAGES_MESSAGETESTKIT_H
