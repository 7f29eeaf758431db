// A small blocking TCP peer on 127.0.0.1 for the message-layer tests: it
// listens on an ephemeral port, accepts one connection at a time, sends
// raw text and collects what arrives, cutting it into messages with a
// StreamAssembler of its own. Used from the test thread only.
#ifndef TESTS_MESSAGING_MESSAGELAYERTESTPEER_H
#define TESTS_MESSAGING_MESSAGELAYERTESTPEER_H

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_OSNet.h"
#include "messaging/ICmdListener.h"
#include "messaging/KGMMessage.h"
#include "messaging/StreamAssembler.h"

namespace layertest {

// Polls `condition` until it holds or `timeoutMs` passed.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
  uint64_t end = qz::TickMs() + static_cast<uint64_t>(timeoutMs);
  while (!condition()) {
    if (qz::TickMs() >= end) return condition();
    qz::SleepMs(2);
  }
  return true;
}

// One message as the peer received it.
struct PeerMessage {
  int kind;
  uint32_t sequence;
  std::string body;
  int contentType;
  int contentLength;
};

class LoopbackPeer : public ICmdListener {
 public:
  explicit LoopbackPeer(int backlog = 8) : assembler_(this) {
    qz::NetStart();
    listener_ = qz::SocketCreateTcp(qz::kFamilyIPv4);
    qz::SockAddr addr;
    int len = 0;
    if (qz::AddrLookup("127.0.0.1", &addr, &len) == 0) {
      qz::AddrSetPort(&addr, 0);
      qz::SocketSetReuseAddr(listener_, true);
      if (qz::SocketBind(listener_, &addr, len) == 0 && qz::SocketListen(listener_, backlog) == 0) {
        port_ = qz::SocketLocalPort(listener_);
      }
    }
  }
  ~LoopbackPeer() override {
    CloseClient();
    if (listener_ != qz::kInvalidSocket) qz::SocketClose(listener_);
    qz::NetStop();
  }
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  int port() const { return port_; }

  // Waits for the next connection; the previous one is closed first.
  bool Accept(int timeoutMs = 10000) {
    CloseClient();
    qz::PollItem item{listener_, qz::kPollRead, 0};
    if (qz::SocketPoll(&item, 1, timeoutMs) <= 0) return false;
    client_ = qz::SocketAccept(listener_, nullptr, nullptr);
    assembler_.Reset();
    return client_ != qz::kInvalidSocket;
  }

  bool Send(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
      int n = qz::SocketSend(client_, text.data() + done, static_cast<int>(text.size() - done));
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }

  // Reads what is there within `timeoutMs`; false once the layer closed.
  bool Pump(int timeoutMs) {
    if (client_ == qz::kInvalidSocket) return false;
    qz::PollItem item{client_, qz::kPollRead, 0};
    if (qz::SocketPoll(&item, 1, timeoutMs) <= 0) return true;
    char buf[65536];
    int n = qz::SocketRecv(client_, buf, sizeof(buf), false);
    if (n <= 0) {
      closedByLayer_ = true;
      return false;
    }
    raw_.append(buf, static_cast<size_t>(n));
    assembler_.Feed(buf, n);
    return true;
  }

  // Reads until `count` messages arrived in all.
  bool ReadMessages(size_t count, int timeoutMs = 10000) {
    return WaitFor(
        [&] {
          Pump(20);
          return messages_.size() >= count;
        },
        timeoutMs);
  }

  // Waits until the layer closes the connection.
  bool WaitClosed(int timeoutMs = 10000) {
    return WaitFor([&] { return !Pump(20); }, timeoutMs);
  }

  void CloseClient() {
    if (client_ != qz::kInvalidSocket) qz::SocketClose(client_);
    client_ = qz::kInvalidSocket;
  }

  const std::vector<PeerMessage>& messages() const { return messages_; }
  const std::string& raw() const { return raw_; }
  bool closedByLayer() const { return closedByLayer_; }

  int OnMessage(uint32_t, uint32_t, KGMMessage* m) override {
    Keep(m, std::string(m->Http().body, static_cast<size_t>(m->Http().bodyLength)));
    return 0;
  }
  int OnLargeMessage(uint32_t, uint32_t, KGMMessage* m, const char* body) override {
    Keep(m, std::string(body, static_cast<size_t>(m->Http().contentLength)));
    return 0;
  }

 private:
  void Keep(KGMMessage* m, std::string body) {
    HTTPCommon& http = m->Http();
    messages_.push_back({m->GetKind(), m->sequence, std::move(body), http.contentType,
                         http.contentLength});
  }

  qz::Socket listener_ = qz::kInvalidSocket;
  qz::Socket client_ = qz::kInvalidSocket;
  int port_ = 0;
  StreamAssembler assembler_;
  std::vector<PeerMessage> messages_;
  std::string raw_;
  bool closedByLayer_ = false;
};

// Text of a request or response of an operation that no creator knows, so
// it arrives as an unknown packet.
inline std::string WireMessage(bool response, uint32_t sequence, const std::string& body) {
  char head[512];
  if (response) {
    std::snprintf(head, sizeof(head),
                  "HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n"
                  "KGM_Asynch:operation=layerTestOp&session=3&sequence=%u&unit=PTS&id=9\r\n\r\n",
                  body.size(), sequence);
  } else {
    std::snprintf(head, sizeof(head),
                  "POST http://127.0.0.1:1/layerTestOp HTTP/1.1\r\nContent-Length: %zu\r\n"
                  "KGM_Asynch:operation=layerTestOp&session=3&sequence=%u&unit=PTS&id=9\r\n\r\n",
                  body.size(), sequence);
  }
  return head + body;
}

}  // namespace layertest

#endif  // TESTS_MESSAGING_MESSAGELAYERTESTPEER_H
