// Shared pieces of the management message tests: objects made by the
// operation table's creators, the encoded text split into start line,
// Content-Type, Content-Length and body, and received texts to decode.
#ifndef TESTS_MESSAGES_MANAGEMENT_MANAGEMENTTESTSUPPORT_H
#define TESTS_MESSAGES_MANAGEMENT_MANAGEMENTTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "messaging/KGMMessage.h"
#include "messaging/OperationTable.h"

namespace mgmt_test {

// One reference to a message, released at the end of the scope.
struct Owned {
  explicit Owned(KGMMessage* m) : p(m) {
    if (p != nullptr) p->AddRef();
  }
  ~Owned() {
    if (p != nullptr) p->Release();
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  KGMMessage* operator->() const { return p; }
  KGMMessage* p;
};

// A new object from the row of `operation`, request or response.
inline KGMMessage* Create(uint32_t operation, bool request) {
  const OperationEntry* row = FindOperationById(operation);
  if (row == nullptr) return nullptr;
  MessageCreator creator = request ? row->requestCreator : row->responseCreator;
  return creator != nullptr ? creator() : nullptr;
}

// A setup or check step typed by the class it works on.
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
  const HTTPCommon& http = const_cast<KGMMessage&>(message).Http();
  std::string text(http.head, static_cast<size_t>(http.encodedLength));
  Wire wire;
  size_t headEnd = text.find("\r\n\r\n");
  std::string head = text.substr(0, headEnd + 2);
  wire.body = headEnd == std::string::npos ? "" : text.substr(headEnd + 4);
  wire.contentType = "-";
  size_t pos = 0;
  bool first = true;
  while (pos < head.size()) {
    size_t end = head.find("\r\n", pos);
    std::string line = head.substr(pos, end - pos);
    pos = end + 2;
    if (first) {
      wire.startLine = line;
      first = false;
    } else if (line.rfind("Content-Type: ", 0) == 0) {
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
  KGMMessage* m = Create(operation, request);
  if (m != nullptr && request) {
    auto* r = static_cast<KGMMessageRequest*>(m);
    std::strcpy(r->host, "h");
    r->port = 8080;
  }
  if (m != nullptr && setup) setup(m);
  return m;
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
  Owned m(Prepared(c.operation, c.request, c.setup));
  ASSERT_NE(m.p, nullptr);
  ASSERT_EQ(0, m->Encode());
  Wire wire = Split(*m.p);
  EXPECT_EQ(c.startLine, wire.startLine);
  EXPECT_EQ(c.contentType, wire.contentType);
  EXPECT_EQ(std::to_string(c.body.size()), wire.contentLength);
  EXPECT_EQ(c.body, wire.body);
}

inline std::string RequestText(const char* operation, const std::string& body,
                               int contentLength = -1) {
  if (contentLength < 0) contentLength = static_cast<int>(body.size());
  return std::string("POST http://h:8080/") + operation + " HTTP/1.1\r\nContent-Length: " +
         std::to_string(contentLength) + "\r\nKGM_Asynch:operation=" + operation +
         "&session=0&sequence=1&unit=UnKnown&id=0\r\n\r\n" + body;
}

inline std::string ResponseText(const char* operation, const std::string& body,
                                int contentLength = -1) {
  if (contentLength < 0) contentLength = static_cast<int>(body.size());
  return std::string("HTTP/1.1 200 OK\r\nContent-Length: ") + std::to_string(contentLength) +
         "\r\nKGM_Asynch:operation=" + operation +
         "&session=0&sequence=1&unit=UnKnown&id=0\r\n\r\n" + body;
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
  Owned m(Create(c.operation, c.request));
  ASSERT_NE(m.p, nullptr);
  if (c.preset) c.preset(m.p);
  int r = m->Decode(c.text.data(), static_cast<uint32_t>(c.text.size()));
  if (c.expect == kConsumed) {
    EXPECT_GT(r, 0);
  } else {
    EXPECT_EQ(c.expect, r);
  }
  if (c.check) c.check(m.p);
}

inline std::string Repeat(char c, size_t n) { return std::string(n, c); }

}  // namespace mgmt_test

#endif  // TESTS_MESSAGES_MANAGEMENT_MANAGEMENTTESTSUPPORT_H
