// Table helpers for the server-message tests: building messages through the
// operation table's creators, golden texts and decode cases.
#ifndef TESTS_MESSAGES_SERVER_SERVERPERIPHERYTESTKIT_H
#define TESTS_MESSAGES_SERVER_SERVERPERIPHERYTESTKIT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/OperationTable.h"

namespace periphery {

// Owns one reference of a message.
struct Held {
  explicit Held(KGMMessage* m = nullptr) : p(m) {}
  Held(Held&& o) noexcept : p(o.p) { o.p = nullptr; }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    if (p != nullptr) p->Release();
  }
  KGMMessage* operator->() const { return p; }
  KGMMessage* p;
};

// A new object from the table row's creator.
inline KGMMessage* Create(uint32_t op, bool response) {
  const OperationEntry* entry = FindOperationById(op);
  if (entry == nullptr) return nullptr;
  MessageCreator creator = response ? entry->responseCreator : entry->requestCreator;
  return creator != nullptr ? creator() : nullptr;
}

template <class T>
T& As(KGMMessage& m) {
  return dynamic_cast<T&>(m);
}

// The encoded text of `m`.
inline std::string Text(KGMMessage& m) {
  HTTPCommon& http = m.Http();
  return std::string(http.head, static_cast<size_t>(http.encodedLength));
}

inline std::string Head(const char* start, const std::string& op, const std::string& body,
                        int contentLength) {
  return std::string(start) + "\r\nContent-Length: " +
         std::to_string(contentLength < 0 ? static_cast<int>(body.size()) : contentLength) +
         "\r\nKGM_Asynch:operation=" + op + "&session=0&sequence=5&unit=UnKnown&id=0\r\n\r\n" +
         body;
}
// A received request / response of operation `op` with `body`; Content-Length
// is the body's size unless given.
inline std::string Req(const std::string& op, const std::string& body, int contentLength = -1) {
  return Head(("POST /" + op + " HTTP/1.1").c_str(), op, body, contentLength);
}
inline std::string Resp(const std::string& op, const std::string& body, int contentLength = -1) {
  return Head("HTTP/1.1 200 OK", op, body, contentLength);
}
// The one-element XML body "body" around `inner` (already indented).
inline std::string XmlBody(const std::string& inner) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n" + inner + "</body>\n";
}
inline std::string UselessXml(const std::string& text = "") {
  return XmlBody("  <useless>" + text + "</useless>\n");
}

// Requests go to "h", port 7 (the base's host and port, whatever the
// class's own fields are called).
inline void SetDestination(KGMMessage& m) {
  if (auto* r = dynamic_cast<KGMMessageRequest*>(&m)) {
    std::strcpy(r->host, "h");
    r->port = 7;
  }
}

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
  Held m(Create(g.op, g.response));
  ASSERT_NE(nullptr, m.p);
  SetDestination(*m.p);
  if (g.setup) g.setup(*m.p);
  ASSERT_EQ(0, m->Encode());
  const std::string text = Text(*m.p);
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
  Held m(Create(c.op, c.response));
  ASSERT_NE(nullptr, m.p);
  if (c.before) c.before(*m.p);
  std::string buffer = c.text;
  int r = m->Decode(buffer.data(), static_cast<uint32_t>(buffer.size()));
  EXPECT_EQ(c.result == kWhole ? static_cast<int>(c.text.size()) : c.result, r);
  if (c.check) c.check(*m.p);
}

}  // namespace periphery

#endif  // TESTS_MESSAGES_SERVER_SERVERPERIPHERYTESTKIT_H
