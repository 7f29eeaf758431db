// Helpers of the server message tests: objects made by the operation
// table's creators, their encoded text, and received texts parsed through
// the message factory.
#ifndef TESTS_MESSAGES_SERVER_SERVERCORETESTSUPPORT_H
#define TESTS_MESSAGES_SERVER_SERVERCORETESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <functional>
#include <string>

#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/OperationTable.h"

namespace server_core_test {

// Releases the message it holds.
template <typename T>
struct Owned {
  explicit Owned(KGMMessage* m = nullptr) : p(static_cast<T*>(m)) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() {
    if (p != nullptr) p->Release();
  }
  T* operator->() const { return p; }
  T& operator*() const { return *p; }
  explicit operator bool() const { return p != nullptr; }
  T* p;
};

// A new request or response of `operation`, made by its table row.
inline KGMMessage* NewMessage(uint32_t operation, bool request) {
  const OperationEntry* entry = FindOperationById(operation);
  if (entry == nullptr) return nullptr;
  MessageCreator create = request ? entry->requestCreator : entry->responseCreator;
  return create != nullptr ? create() : nullptr;
}

// The whole encoded text, or "<encode failed>".
inline std::string EncodedText(KGMMessage& m) {
  if (m.Encode() != 0) return "<encode failed>";
  HTTPCommon& http = m.Http();
  return std::string(http.head, static_cast<size_t>(http.encodedLength));
}

// The head lines between the start line and the KGM_Asynch line; no
// Content-Type line when `contentType` is empty.
inline std::string HeaderLines(const std::string& body, const std::string& contentType) {
  std::string lines = "Content-Length: " + std::to_string(body.size()) + "\r\n";
  if (!contentType.empty()) lines += "Content-Type: " + contentType + "\r\n";
  return lines;
}

inline std::string AsynchLine(const std::string& operation) {
  return "KGM_Asynch:operation=" + operation + "&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n";
}

// The text a request of `operation` encodes to when its host is empty and
// its port 0.
inline std::string RequestText(const std::string& operation, const std::string& body,
                               const std::string& contentType = "application/octet-stream") {
  return "POST http://:0/" + operation + " HTTP/1.1\r\n" + HeaderLines(body, contentType) +
         AsynchLine(operation) + body;
}

inline std::string ResponseText(const std::string& operation, const std::string& body,
                                const std::string& contentType = "text/xml") {
  return "HTTP/1.1 200 OK\r\n" + HeaderLines(body, contentType) + AsynchLine(operation) + body;
}

// A received request or answer with a body of its own (Content-Length as
// given, or the body's size when negative).
inline std::string Received(bool request, const std::string& operation, const std::string& body,
                            int contentLength = -1) {
  std::string start = request ? "POST http://10.0.0.1:9000/" + operation + " HTTP/1.1"
                              : std::string("HTTP/1.1 200 OK");
  int n = contentLength < 0 ? static_cast<int>(body.size()) : contentLength;
  return start + "\r\nContent-Length: " + std::to_string(n) + "\r\nKGM_Asynch:operation=" +
         operation + "&session=3&sequence=4&unit=PCS&id=5\r\n\r\n" + body;
}

// The message the factory makes of `text`, or null; `*consumed` gets the
// factory's count.
inline KGMMessage* ParseText(const std::string& text, int* consumed = nullptr) {
  std::string buffer = text + '\0';
  int n = 0;
  KGMMessage* m = KGMMessageFactory::ParseMessage(&buffer[0], static_cast<uint32_t>(text.size()), &n);
  if (consumed != nullptr) *consumed = n;
  return m;
}

// The XML text of an answer body with the given element lines (each
// already indented), as the XML bodies print it.
inline std::string XmlBody(const std::string& elementLines) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n" + elementLines + "</body>\n";
}

// The encoded text of a decoded message: its fields written again into
// an empty body, as a new object holding them would write them.
inline std::string ReEncodedText(KGMMessage& m) {
  HTTPCommon& http = m.Http();
  std::memset(http.body, 0, sizeof(http.body));
  http.contentLength = 0;
  return EncodedText(m);
}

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

// One golden text: the message the row's creator makes, set up, encodes to
// exactly this start line, these headers and this body; the factory turns
// that text into an object of the same class whose fields encode back to
// the same text (unless the row says the body travels one way only).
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
  Owned<KGMMessage> m(NewMessage(row.operation, row.request));
  ASSERT_TRUE(m);
  if (row.setup) row.setup(*m);
  std::string expected = row.request ? RequestText(row.name, row.body, row.contentType)
                                     : ResponseText(row.name, row.body, row.contentType);
  std::string text = EncodedText(*m);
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

// One received text: Decode of a new object of the row's class returns the
// whole text's length (`result` 0) or `result`, and leaves the fields that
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
  SCOPED_TRACE(std::string(row.name) + (row.request ? " request: " : " answer: ") + row.body.substr(0, 120));
  Owned<KGMMessage> m(NewMessage(row.operation, row.request));
  ASSERT_TRUE(m);
  std::string text = Received(row.request, row.name, row.body, row.contentLength);
  int r = m->Decode(text.data(), static_cast<uint32_t>(text.size()));
  EXPECT_EQ(row.result == 0 ? static_cast<int>(text.size()) : row.result, r);
  if (row.check) row.check(*m);
}

}  // namespace server_core_test

#endif  // TESTS_MESSAGES_SERVER_SERVERCORETESTSUPPORT_H
