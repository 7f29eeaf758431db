// Helpers of the client-unit video, playback, query and save tests: make a
// message through the operation table, take its encoded text apart, build
// received texts and parse them through the factory.
#ifndef TESTS_MESSAGES_CU_CUVIDEOTESTSUPPORT_H
#define TESTS_MESSAGES_CU_CUVIDEOTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/OperationTable.h"

namespace cutest {

// Owns one reference of a message.
template <typename T>
class Owned {
 public:
  explicit Owned(KGMMessage* m = nullptr) : p_(static_cast<T*>(m)) {}
  ~Owned() {
    if (p_ != nullptr) p_->Release();
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  T* operator->() const { return p_; }
  T* get() const { return p_; }

 private:
  T* p_;
};

// A new object from the table row's creator.
inline KGMMessage* Make(uint32_t operation, bool request) {
  const OperationEntry* e = FindOperationById(operation);
  if (e == nullptr) return nullptr;
  MessageCreator create = request ? e->requestCreator : e->responseCreator;
  return create != nullptr ? create() : nullptr;
}

template <typename T>
T* MakeAs(uint32_t operation, bool request) {
  KGMMessage* m = Make(operation, request);
  T* typed = dynamic_cast<T*>(m);
  EXPECT_NE(nullptr, typed) << "operation " << operation;
  if (typed == nullptr && m != nullptr) m->Release();
  return typed;
}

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
  HTTPCommon& http = m->Http();
  if (out.result != 0 || http.encodedLength <= 0) return out;
  std::string text(http.head, static_cast<size_t>(http.encodedLength));
  const size_t headEnd = text.find("\r\n\r\n");
  const size_t lineEnd = text.find("\r\n");
  out.startLine = text.substr(0, lineEnd);
  std::string rest = headEnd > lineEnd ? text.substr(lineEnd + 2, headEnd - lineEnd) : "";
  size_t at = 0;
  while (at < rest.size()) {
    size_t e = rest.find("\r\n", at);
    if (e == std::string::npos) break;
    std::string line = rest.substr(at, e + 2 - at);
    if (line.compare(0, 10, "KGM_Asynch") != 0) out.headers += line;
    at = e + 2;
  }
  out.body = text.substr(headEnd + 4);
  return out;
}

// One row of a golden table: a message made by the table's creator, set
// up, encoded, and compared byte for byte.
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
    Owned<KGMMessage> m(Make(g.operation, g.request));
    ASSERT_NE(nullptr, m.get());
    if (g.request) {
      auto* r = static_cast<KGMMessageRequest*>(m.get());
      std::strcpy(r->host, "10.0.0.2");
      r->port = 9000;
    }
    if (g.setup) g.setup(m.get());
    Encoded e = EncodeParts(m.get());
    ASSERT_EQ(0, e.result);
    EXPECT_EQ(g.startLine, e.startLine);
    EXPECT_EQ(Headers(g.contentType, g.body.size()), e.headers);
    EXPECT_EQ(g.body, e.body);
  }
}

inline std::string RequestLine(const char* name) {
  return std::string("POST http://10.0.0.2:9000/") + name + " HTTP/1.1";
}

// A received request or response text carrying `body` (Content-Length
// `announced`, the body's size when negative).
inline std::string Received(bool request, const char* name, const std::string& body,
                            long announced = -1) {
  const long length = announced < 0 ? static_cast<long>(body.size()) : announced;
  std::string start = request ? std::string("POST http://10.0.0.2:9000/") + name + " HTTP/1.1"
                              : std::string("HTTP/1.1 200 OK");
  return start + "\r\nContent-Length: " + std::to_string(length) +
         "\r\nKGM_Asynch:operation=" + name + "&session=0&sequence=5&unit=UnKnown&id=0\r\n\r\n" +
         body;
}

// Decodes `text` into `m`.
inline int DecodeInto(KGMMessage* m, const std::string& text) {
  return m->Decode(text.data(), static_cast<uint32_t>(text.size()));
}

// Parses through the factory (the table's creators and the class's Decode).
inline KGMMessage* Parse(const std::string& text) {
  std::string buffer = text;
  buffer.push_back('\0');
  int consumed = 0;
  return KGMMessageFactory::ParseMessage(&buffer[0], static_cast<uint32_t>(text.size()),
                                         &consumed);
}

inline std::string Xml(const std::string& children) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n" + children + "</body>\n";
}

// One row of a decode table: a message from the table's creator, given a
// received text; the result (kWhole: every byte consumed) and the fields.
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
    Owned<KGMMessage> m(Make(c.operation, c.request));
    ASSERT_NE(nullptr, m.get());
    if (c.before) c.before(m.get());
    const int r = DecodeInto(m.get(), c.text);
    EXPECT_EQ(c.expected == kWhole ? static_cast<int>(c.text.size()) : c.expected, r);
    if (c.check) c.check(m.get());
  }
}

template <typename T, typename F>
std::function<void(KGMMessage*)> As(F f) {
  return [f](KGMMessage* m) { f(*static_cast<T*>(m)); };
}

}  // namespace cutest

#endif  // TESTS_MESSAGES_CU_CUVIDEOTESTSUPPORT_H
