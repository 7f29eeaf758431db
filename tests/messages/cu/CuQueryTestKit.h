// Helpers of the client-unit query and login tests: messages made by the
// operation table's creators, their encoded text split into start line,
// header lines and body, and received texts parsed by the factory.
#ifndef TESTS_MESSAGES_CU_CUQUERYTESTKIT_H
#define TESTS_MESSAGES_CU_CUQUERYTESTKIT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/OperationTable.h"

namespace cuquery {

// One reference, released when the holder goes; T is the class its
// creator makes.
template <typename T = KGMMessage>
class Held {
 public:
  explicit Held(KGMMessage* m = nullptr) : p_(m) {}
  ~Held() {
    if (p_ != nullptr) p_->Release();
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  T* get() const { return static_cast<T*>(p_); }
  T* operator->() const { return get(); }
  KGMMessage* raw() const { return p_; }

 private:
  KGMMessage* p_;
};

inline KGMMessage* NewRequestOf(uint32_t op) {
  const OperationEntry* e = FindOperationById(op);
  return e != nullptr && e->requestCreator != nullptr ? e->requestCreator() : nullptr;
}

inline KGMMessage* NewResponseOf(uint32_t op) {
  const OperationEntry* e = FindOperationById(op);
  return e != nullptr && e->responseCreator != nullptr ? e->responseCreator() : nullptr;
}

inline std::string EncodedText(KGMMessage& m) {
  HTTPCommon& http = m.Http();
  return std::string(http.head, static_cast<size_t>(http.encodedLength));
}

// An encoded text cut into its parts.
struct Encoded {
  int result = -9;
  std::string startLine;
  std::vector<std::string> headers;
  std::string body;
};

inline Encoded EncodeParts(KGMMessage& m) {
  Encoded out;
  out.result = m.Encode();
  std::string text = EncodedText(m);
  size_t end = text.find("\r\n\r\n");
  std::string head = text.substr(0, end == std::string::npos ? text.size() : end);
  out.body = end == std::string::npos ? "" : text.substr(end + 4);
  size_t at = 0;
  bool first = true;
  while (at <= head.size()) {
    size_t next = head.find("\r\n", at);
    std::string line = head.substr(at, next == std::string::npos ? std::string::npos : next - at);
    if (first) out.startLine = line;
    else out.headers.push_back(line);
    first = false;
    if (next == std::string::npos) break;
    at = next + 2;
  }
  return out;
}

// A golden row: a new message of `op`, filled by `setup`, encodes exactly
// this start line, these header lines and this body.
struct Golden {
  const char* what;
  uint32_t op;
  bool request;
  std::function<void(KGMMessage&)> setup;
  std::string startLine;
  std::vector<std::string> headers;
  std::string body;
};

inline void CheckGolden(const Golden& g) {
  SCOPED_TRACE(g.what);
  Held<> m(g.request ? NewRequestOf(g.op) : NewResponseOf(g.op));
  ASSERT_NE(nullptr, m.raw());
  if (g.setup) g.setup(*m.raw());
  Encoded e = EncodeParts(*m.raw());
  EXPECT_EQ(0, e.result);
  EXPECT_EQ(g.startLine, e.startLine);
  EXPECT_EQ(g.headers, e.headers);
  EXPECT_EQ(g.body, e.body);
}

// The KGM_Asynch line of a message made by a creator.
inline std::string Asynch(const char* name) {
  return std::string("KGM_Asynch:operation=") + name + "&session=0&sequence=0&unit=UnKnown&id=0";
}

// A received request text; `contentLength` < 0 means the body's size.
inline std::string RequestText(const std::string& name, const std::string& body,
                               long contentLength = -1) {
  return "POST http://10.0.0.1:80/" + name + " HTTP/1.1\r\nContent-Length: " +
         std::to_string(contentLength < 0 ? static_cast<long>(body.size()) : contentLength) +
         "\r\nKGM_Asynch:operation=" + name + "&session=3&sequence=5&unit=UnKnown&id=0\r\n\r\n" +
         body;
}

inline std::string ResponseText(const std::string& name, const std::string& body,
                                long contentLength = -1) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " +
         std::to_string(contentLength < 0 ? static_cast<long>(body.size()) : contentLength) +
         "\r\nKGM_Asynch:operation=" + name + "&session=3&sequence=5&unit=UnKnown&id=0\r\n\r\n" +
         body;
}

// Decodes `text` into a new message of `op` made by its creator; the
// decode's result in *result.
inline KGMMessage* DecodeInto(uint32_t op, bool request, const std::string& text, int* result) {
  KGMMessage* m = request ? NewRequestOf(op) : NewResponseOf(op);
  if (m == nullptr) return nullptr;
  std::string copy = text;
  copy.reserve(copy.size() + 1);
  *result = m->Decode(copy.c_str(), static_cast<uint32_t>(copy.size()));
  return m;
}

// A text parsed by the factory, as the message layer would.
inline KGMMessage* ParseText(const std::string& text) {
  std::string buffer = text;
  int consumed = 0;
  return KGMMessageFactory::ParseMessage(&buffer[0], static_cast<uint32_t>(buffer.size()),
                                         &consumed);
}

// The declaration PrintToBuffer writes.
constexpr char kXmlDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

inline std::vector<std::string> FormHeaders(const char* name, size_t length) {
  return {"Content-Length: " + std::to_string(length), "Content-Type: application/octet-stream",
          Asynch(name)};
}

inline std::vector<std::string> XmlHeaders(const char* name, size_t length) {
  return {"Content-Length: " + std::to_string(length), "Content-Type: text/xml", Asynch(name)};
}

// A request with a form body sent to the default destination.
inline Golden FormGolden(const char* what, uint32_t op, std::function<void(KGMMessage&)> setup,
                         const char* name, const std::string& body) {
  return Golden{what, op, true, std::move(setup), std::string("POST http://:0/") + name + " HTTP/1.1",
                FormHeaders(name, body.size()), body};
}

// An answer with an XML body.
inline Golden XmlGolden(const char* what, uint32_t op, std::function<void(KGMMessage&)> setup,
                        const char* name, const std::string& body) {
  return Golden{what, op, false, std::move(setup), "HTTP/1.1 200 OK", XmlHeaders(name, body.size()),
                body};
}

// A message without a body of its own: the bare message text (a request
// keeps the URL its sender set, here none).
inline Golden BareGolden(const char* what, uint32_t op, bool request, const char* name) {
  return Golden{what, op, request, nullptr,
                request ? "POST  HTTP/1.1" : "HTTP/1.1 200 OK",
                {"Content-Length: 0", Asynch(name)}, ""};
}

// A decode row: `text` decoded into a new message of `op`.
struct DecodeRow {
  const char* what;
  uint32_t op;
  bool request;
  std::string text;
  int result;  // 1: any success (the bytes consumed)
  std::function<void(KGMMessage&)> check;
};

inline void CheckDecode(const DecodeRow& row) {
  SCOPED_TRACE(row.what);
  int r = 0;
  Held<> m(DecodeInto(row.op, row.request, row.text, &r));
  ASSERT_NE(nullptr, m.raw());
  if (row.result == 1) {
    EXPECT_EQ(static_cast<int>(row.text.size()), r);
  } else {
    EXPECT_EQ(row.result, r);
  }
  if (row.check) row.check(*m.raw());
}

}  // namespace cuquery

#endif  // TESTS_MESSAGES_CU_CUQUERYTESTKIT_H
