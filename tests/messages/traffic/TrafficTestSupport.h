// What the traffic message tests share: objects made by the operation
// table's creators, their encoded text, golden rows (start line, content
// type, body, byte for byte) and decode rows (received text -> result and
// fields).
#ifndef TESTS_MESSAGES_TRAFFIC_TRAFFICTESTSUPPORT_H
#define TESTS_MESSAGES_TRAFFIC_TRAFFICTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "messaging/KGMMessage.h"
#include "messaging/OperationTable.h"

namespace traffic_test {

// The row's new request (or response) object; one Release frees it.
inline KGMMessage* Create(uint32_t operation, bool request) {
  const OperationEntry* row = FindOperationById(operation);
  if (row == nullptr) return nullptr;
  MessageCreator creator = request ? row->requestCreator : row->responseCreator;
  return creator != nullptr ? creator() : nullptr;
}

template <typename T>
struct Owned {
  Owned(uint32_t operation, bool request) : p(static_cast<T*>(Create(operation, request))) {}
  explicit Owned(KGMMessage* m) : p(static_cast<T*>(m)) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() {
    if (p != nullptr) p->Release();
  }
  T* operator->() const { return p; }
  T* p;
};

inline std::string EncodedText(KGMMessage& m) {
  HTTPCommon& http = m.Http();
  return std::string(http.head, static_cast<size_t>(http.encodedLength));
}

inline std::string OperationName(uint32_t operation) {
  char name[32];
  FindOperationName(operation, name);
  return name;
}

// The whole text a new message of `operation` encodes to.
inline std::string ExpectedText(uint32_t operation, const std::string& startLine,
                                const char* contentType, const std::string& body,
                                uint32_t asynchOperation = 0) {
  std::string text = startLine + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
  if (contentType != nullptr) text += std::string("Content-Type: ") + contentType + "\r\n";
  text += "KGM_Asynch:operation=" +
          OperationName(asynchOperation != 0 ? asynchOperation : operation) +
          "&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n";
  return text + body;
}

inline std::string PostLine(uint32_t operation) {
  return "POST http://:0/" + OperationName(operation) + " HTTP/1.1";
}

constexpr const char* kForm = "application/octet-stream";
constexpr const char* kXml = "text/xml";
constexpr const char* kOkLine = "HTTP/1.1 200 OK";
constexpr const char* kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

// <body> with one child per (name, text) pair, as the XML bodies print.
inline std::string XmlBody(std::initializer_list<std::pair<const char*, std::string>> children) {
  std::string text = std::string(kXmlHead) + "<body>\n";
  for (const auto& child : children) {
    text += std::string("  <") + child.first + ">" + child.second + "</" + child.first + ">\n";
  }
  return text + "</body>\n";
}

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
    Owned<KGMMessage> m(g.operation, g.request);
    ASSERT_NE(nullptr, m.p);
    if (g.setup != nullptr) g.setup(m.p);
    ASSERT_EQ(0, m->Encode());
    std::string start = g.startLine.empty() ? (g.request ? PostLine(g.operation) : kOkLine)
                                            : g.startLine;
    EXPECT_EQ(ExpectedText(g.operation, start, g.contentType, g.body, m->operation),
              EncodedText(*m.p));
  }
}

// A received text: the head of a request (or response) of the row with
// Content-Length `contentLength` (the body's size when negative) and
// the body behind it.
inline std::string Received(uint32_t operation, bool request, const std::string& body,
                            int contentLength = -1) {
  std::string start = request ? "POST http://10.0.0.1:80/" + OperationName(operation) +
                                    " HTTP/1.1"
                              : std::string(kOkLine);
  size_t length = contentLength < 0 ? body.size() : static_cast<size_t>(contentLength);
  return start + "\r\nContent-Length: " + std::to_string(length) +
         "\r\nKGM_Asynch:operation=" + OperationName(operation) +
         "&session=0&sequence=3&unit=UnKnown&id=0\r\n\r\n" + body;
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
    Owned<KGMMessage> m(d.operation, d.request);
    ASSERT_NE(nullptr, m.p);
    if (d.setup != nullptr) d.setup(m.p);
    std::string text = Received(d.operation, d.request, d.body, d.contentLength);
    int r = m->Decode(text.c_str(), static_cast<uint32_t>(text.size()));
    if (d.result == kWhole) {
      EXPECT_EQ(static_cast<int>(text.size()), r);
    } else {
      EXPECT_EQ(d.result, r);
    }
    if (d.check != nullptr) d.check(m.p);
  }
}

template <typename T>
T& As(KGMMessage* m) {
  return *static_cast<T*>(m);
}

}  // namespace traffic_test

#endif  // TESTS_MESSAGES_TRAFFIC_TRAFFICTESTSUPPORT_H
