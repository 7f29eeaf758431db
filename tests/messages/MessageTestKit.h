// Helpers of the catalogue's message tests: objects from the
// operation table's creators, the encoded text split into start line,
// headers and body, and received texts built around a body.
#ifndef TESTS_MESSAGES_MESSAGETESTKIT_H
#define TESTS_MESSAGES_MESSAGETESTKIT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/OperationTable.h"

namespace msgtest {

// One reference, released at scope end.
template <typename T = KGMMessage>
class Owned {
 public:
  explicit Owned(KGMMessage* m = nullptr) : p_(static_cast<T*>(m)) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() {
    if (p_ != nullptr) p_->Release();
  }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  T* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_;
};

// A new request or response object of operation `id` from its row.
inline KGMMessage* NewFromRow(uint32_t id, bool request) {
  const OperationEntry* entry = FindOperationById(id);
  if (entry == nullptr) return nullptr;
  MessageCreator create = request ? entry->requestCreator : entry->responseCreator;
  return create ? create() : nullptr;
}
template <typename T>
inline T* NewRequestOf(uint32_t id) {
  return static_cast<T*>(NewFromRow(id, true));
}
template <typename T>
inline T* NewResponseOf(uint32_t id) {
  return static_cast<T*>(NewFromRow(id, false));
}

struct Encoded {
  int result = 0;
  std::string startLine;  // without its CRLF
  std::vector<std::string> headers;
  std::string body;
};

// Runs Encode and splits the text it built.
inline Encoded EncodeAndSplit(KGMMessage& m) {
  Encoded out;
  out.result = m.Encode();
  HTTPCommon& http = m.Http();
  const std::string text(http.head, static_cast<size_t>(http.encodedLength > 0 ? http.encodedLength : 0));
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

// A received request of operation `name` with `body`; Content-Length says
// `declared` (the body's size when negative).
inline std::string RequestText(const std::string& name, const std::string& body,
                               long declared = -1) {
  return "POST http://10.0.0.2:7000/" + name + " HTTP/1.1\r\nContent-Length: " +
         std::to_string(declared < 0 ? static_cast<long>(body.size()) : declared) +
         "\r\nKGM_Asynch:operation=" + name + "&session=0&sequence=5&unit=UnKnown&id=0\r\n\r\n" +
         body;
}
inline std::string ResponseText(const std::string& name, const std::string& body,
                                long declared = -1) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " +
         std::to_string(declared < 0 ? static_cast<long>(body.size()) : declared) +
         "\r\nKGM_Asynch:operation=" + name + "&session=0&sequence=5&unit=UnKnown&id=0\r\n\r\n" +
         body;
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

// The XML answer body the encoders print: 2-space indentation.
inline std::string XmlBody(const std::vector<std::pair<std::string, std::string>>& elements) {
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n";
  for (const auto& e : elements) {
    s += e.second.empty() ? "  <" + e.first + "></" + e.first + ">\n"
                          : "  <" + e.first + ">" + e.second + "</" + e.first + ">\n";
  }
  return s + "</body>\n";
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
  Owned<> m(NewFromRow(c.operation, c.request));
  ASSERT_TRUE(m);
  if (c.setup) c.setup(*m);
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
  Owned<> m(NewFromRow(c.operation, c.request));
  ASSERT_TRUE(m);
  if (c.before) c.before(*m);
  const int expect = c.expect == kWhole ? static_cast<int>(c.text.size()) : c.expect;
  EXPECT_EQ(expect, DecodeText(*m, c.text));
  if (c.check) c.check(*m);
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

}  // namespace msgtest

#endif  // TESTS_MESSAGES_MESSAGETESTKIT_H
