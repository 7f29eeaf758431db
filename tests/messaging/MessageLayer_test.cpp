// Message layer over real loopback connections: a peer written in the test
// (MessageLayerTestPeer.h) on one side, the layer and the running receiver
// thread on the other. Messages are of an operation no creator knows, so
// they travel as unknown packets and arrive as typed unknown-packet
// objects.
#include "messaging/CMessageLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "QZ_API/QZ_OSTestHosts.h"
#include "messaging/CNetReceiver.h"
#include "messaging/IMessageHandler.h"
#include "messaging/KGMLargeMessage.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMUnknownPacket.h"
#include "messaging/SharedCodecs.h"
#include "tests/logging/LogCapture.h"
#include "tests/messaging/MessageLayerTestPeer.h"
#include "tests/transport/TransportTestPeers.h"
#include "transport/ITPObject.h"

namespace {

using layertest::LoopbackPeer;
using layertest::WaitFor;
using layertest::WireMessage;

struct Received {
  int kind;
  uint32_t operation, session, sequence, unit, id;
  std::string body;
  bool large;
  bool onReceiver;
};

class RecordingHandler : public IMessageHandler {
 public:
  int OnDisconnect(CMessageLayer* layer) override {
    {
      std::lock_guard<std::mutex> lock(mu_);
      ++disconnects_;
      allOnReceiver_ = allOnReceiver_ && IsNetReceiverThread();
    }
    if (onDisconnect) onDisconnect(layer);
    return 0;
  }
  int OnMessage(CMessageLayer* layer, KGMMessage* m, const char* largeBody) override {
    HTTPCommon& http = m->Http();
    std::string body = largeBody != nullptr
                           ? std::string(largeBody, static_cast<size_t>(http.contentLength))
                           : std::string(http.body, static_cast<size_t>(http.bodyLength));
    {
      std::lock_guard<std::mutex> lock(mu_);
      messages_.push_back({m->GetKind(), m->operation, m->session, m->sequence, m->unit, m->id,
                           body, largeBody != nullptr, IsNetReceiverThread()});
    }
    if (onMessage) onMessage(layer, m);
    return 0;
  }
  int OnTimer(CMessageLayer* layer, int timerId, uint32_t param) override {
    {
      std::lock_guard<std::mutex> lock(mu_);
      timers_.push_back({timerId, param});
      allOnReceiver_ = allOnReceiver_ && IsNetReceiverThread();
    }
    if (onTimer) onTimer(layer);
    return 0;
  }

  int disconnects() {
    std::lock_guard<std::mutex> lock(mu_);
    return disconnects_;
  }
  std::vector<Received> messages() {
    std::lock_guard<std::mutex> lock(mu_);
    return messages_;
  }
  size_t messageCount() {
    std::lock_guard<std::mutex> lock(mu_);
    return messages_.size();
  }
  std::vector<std::pair<int, uint32_t>> timers() {
    std::lock_guard<std::mutex> lock(mu_);
    return timers_;
  }
  bool allOnReceiver() {
    std::lock_guard<std::mutex> lock(mu_);
    return allOnReceiver_;
  }

  std::function<void(CMessageLayer*)> onDisconnect;
  std::function<void(CMessageLayer*, KGMMessage*)> onMessage;
  std::function<void(CMessageLayer*)> onTimer;

 private:
  std::mutex mu_;
  int disconnects_ = 0;
  std::vector<Received> messages_;
  std::vector<std::pair<int, uint32_t>> timers_;
  bool allOnReceiver_ = true;
};

// A request of an unknown operation with this sequence and form body; the
// caller holds one reference.
KGMMessage* NewRequest(uint32_t sequence, const char* body) {
  auto* m = new KGMUnknownPacketRequest();
  m->AddRef();
  m->sequence = sequence;
  std::snprintf(m->body, sizeof(m->body), "%s", body);
  return m;
}

class MessageLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    baseline_ = LiveMessageCount();
    ASSERT_TRUE(StartNetReceivers());
  }
  void TearDown() override {
    StopNetReceivers();
    EXPECT_EQ(baseline_, LiveMessageCount());
  }
  // Connects `layer` to `peer` and accepts on the peer side.
  void Join(CMessageLayer* layer, LoopbackPeer* peer) {
    ASSERT_EQ(0, layer->Connect("127.0.0.1", peer->port(), 3000));
    ASSERT_TRUE(peer->Accept());
    EXPECT_TRUE(layer->IsConnected());
  }
  bool BackToBaseline() {
    return WaitFor([&] { return LiveMessageCount() == baseline_; });
  }
  int32_t baseline_ = 0;
};

TEST_F(MessageLayerTest, SentMessagesStayReferencedUntilWritten) {
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);

  KGMMessage* early = NewRequest(1, "a=1");
  EXPECT_EQ(-1, layer.SendMessage(early));  // not connected yet
  EXPECT_EQ(1u, early->RefCount());
  early->Release();
  EXPECT_EQ(-1, layer.SendMessage(nullptr));

  Join(&layer, &peer);
  for (uint32_t seq = 11; seq <= 13; ++seq) {
    KGMMessage* m = NewRequest(seq, "field=value&other=2");
    ASSERT_EQ(0, layer.SendMessage(m));
    m->Release();  // the layer's copy of the text goes out
  }
  auto* response = new KGMUnknownPacketResponse();
  response->AddRef();
  response->sequence = 14;
  ASSERT_EQ(0, layer.SendMessage(response));
  response->Release();

  ASSERT_TRUE(peer.ReadMessages(4));
  const auto& got = peer.messages();
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(kMessageKindRequest, got[i].kind);
    EXPECT_EQ(11 + i, got[i].sequence);
    EXPECT_EQ("field=value&other=2", got[i].body);
  }
  EXPECT_EQ(kMessageKindResponse, got[3].kind);
  EXPECT_EQ(14u, got[3].sequence);
  EXPECT_TRUE(BackToBaseline());
  // The writer drops a text once its send has returned, which may be after
  // the peer has read it.
  EXPECT_TRUE(WaitFor([&] { return layer.SentMessageCount() == 0; }));
}

TEST_F(MessageLayerTest, ReceivesRequestsAndResponsesAsTypedObjectsOnTheReceiverThread) {
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);
  Join(&layer, &peer);
  std::string large(20000, 'J');
  ASSERT_TRUE(peer.Send(WireMessage(false, 1, "a=1") + WireMessage(true, 2, "") +
                        WireMessage(false, 3, large)));
  ASSERT_TRUE(WaitFor([&] { return h.messageCount() == 3; }));
  auto got = h.messages();
  EXPECT_EQ(kMessageKindRequest, got[0].kind);
  EXPECT_EQ(kMessageKindResponse, got[1].kind);
  EXPECT_EQ(kMessageKindRequest, got[2].kind);
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(i + 1, got[i].sequence);
    EXPECT_EQ(0u, got[i].operation);  // unknown packet
    EXPECT_EQ(3u, got[i].session);
    EXPECT_EQ(13u, got[i].unit);  // "PTS"
    EXPECT_EQ(9u, got[i].id);
    EXPECT_TRUE(got[i].onReceiver);
  }
  EXPECT_EQ("a=1", got[0].body);
  EXPECT_FALSE(got[0].large);
  EXPECT_TRUE(got[2].large);
  EXPECT_EQ(large, got[2].body);
  EXPECT_TRUE(BackToBaseline());  // released after each call
}

// A peer that garbles its stream: the messages behind each corruption
// arrive on the same connection, also when they begin in mid-line and the
// bytes come in odd pieces.
TEST_F(MessageLayerTest, MessagesAfterACorruptionArriveOnTheSameConnection) {
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);
  Join(&layer, &peer);
  std::string large(12000, 'L');
  const std::string stream = WireMessage(false, 1, "a=1") +
                             "POST /x HTTP/1.1\r\nContent-Length: 1x3\r\n\r\nabc" +
                             WireMessage(true, 2, "b=2") + "GARBAGE / XYZ\r\n\r\n#" +
                             WireMessage(false, 3, large) + "POST /cut HTTP/1.1\r\nConte" +
                             WireMessage(false, 4, "d=4");
  for (size_t at = 0, piece = 1; at < stream.size(); at += piece, piece = piece * 5 % 997 + 1) {
    ASSERT_TRUE(peer.Send(stream.substr(at, piece)));
  }
  ASSERT_TRUE(WaitFor([&] { return h.messageCount() == 4; }));
  auto got = h.messages();
  for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(i + 1, got[i].sequence);
  EXPECT_EQ("b=2", got[1].body);
  EXPECT_EQ(large, got[2].body);
  EXPECT_EQ("d=4", got[3].body);
  EXPECT_EQ(0, h.disconnects());
  EXPECT_TRUE(layer.IsConnected());
  EXPECT_TRUE(BackToBaseline());
}

TEST_F(MessageLayerTest, OneDisconnectPerLossAndNoReconnectByItself) {
  RecordingHandler h;
  LoopbackPeer peer;
  auto* layer = new CMessageLayer(&h);
  Join(layer, &peer);

  peer.CloseClient();
  ASSERT_TRUE(WaitFor([&] { return h.disconnects() == 1; }));
  EXPECT_FALSE(layer->IsConnected());
  KGMMessage* m = NewRequest(5, "x=1");
  EXPECT_EQ(-1, layer->SendMessage(m));
  EXPECT_FALSE(peer.Accept(300));  // the layer does not come back by itself

  Join(layer, &peer);
  ASSERT_EQ(0, layer->SendMessage(m));
  m->Release();
  ASSERT_TRUE(peer.ReadMessages(1));
  EXPECT_EQ(5u, peer.messages()[0].sequence);
  ASSERT_TRUE(peer.Send(WireMessage(false, 6, "")));
  ASSERT_TRUE(WaitFor([&] { return h.messageCount() == 1; }));

  peer.CloseClient();
  ASSERT_TRUE(WaitFor([&] { return h.disconnects() == 2; }));

  // Destroying a connected layer closes the connection without a report.
  Join(layer, &peer);
  delete layer;
  EXPECT_TRUE(peer.WaitClosed());
  qz::SleepMs(50);
  EXPECT_EQ(2, h.disconnects());
  EXPECT_TRUE(h.allOnReceiver());
}

TEST_F(MessageLayerTest, MessagesQueuedOnALostConnectionAreReleasedAtTheLoss) {
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);
  // Room for all four blocks: what is lost here is what the limit let in.
  layer.SetSendBacklogLimit(int64_t{64} << 20);
  Join(&layer, &peer);
  // More than the socket buffers take while the peer reads nothing.
  std::string block(4 * 1024 * 1024, 'q');
  for (uint32_t i = 0; i < 4; ++i) {
    KGMMessage* m = NewRequest(i, "");
    ASSERT_TRUE(m->SetExternalBody(block.data(), static_cast<uint32_t>(block.size())));
    ASSERT_EQ(0, layer.SendMessage(m));
    m->Release();
  }
  ASSERT_TRUE(WaitFor([&] { return layer.SentMessageCount() > 0; }));
  peer.CloseClient();
  ASSERT_TRUE(WaitFor([&] { return h.disconnects() == 1; }));
  EXPECT_EQ(0, layer.SentMessageCount());
  EXPECT_TRUE(BackToBaseline());  // while the layer lives on
}

// A peer that stops reading while its connection stays up: the layer takes
// what its limit allows, refuses the rest without dropping or reordering
// what waits, and says so once; then the peer reads again, or goes.
TEST_F(MessageLayerTest, APeerThatStopsReadingCostsAtMostTheBacklogLimit) {
  enum Then { kPeerReadsAgain, kPeerCloses };
  const struct {
    const char* name;
    Then then;
  } cases[] = {
      {"the peer reads again", kPeerReadsAgain},
      {"the peer closes", kPeerCloses},
  };
  const int64_t limit = CMessageLayer::kDefaultSendBacklogBytes;
  const std::string body = "pad=" + std::string(8000, 'p');
  auto run = [&](const auto& c) {
    SCOPED_TRACE(c.name);
    const int64_t heldBefore = HeldSendBytes();
    RecordingHandler h;
    LoopbackPeer peer;
    CMessageLayer layer(&h);
    Join(&layer, &peer);
    LogCapture log;
    std::vector<uint32_t> taken;
    uint64_t refused = 0;
    // Three times what the limit and the socket buffers take together.
    for (uint32_t seq = 1; seq <= 6000; ++seq) {
      KGMMessage* m = NewRequest(seq, body.c_str());
      const int result = layer.SendMessage(m);
      m->Release();
      if (result == 0) {
        taken.push_back(seq);
      } else {
        ASSERT_EQ(CMessageLayer::kSendBacklogFull, result) << "message " << seq;
        ++refused;
      }
      ASSERT_LE(layer.SendBacklogBytes(), limit);
    }
    ASSERT_GT(refused, 0u);
    EXPECT_GE(taken.size(), 1000u);
    EXPECT_EQ(refused, layer.RefusedSendCount());
    // A waiting message holds its text, not a message object.
    ASSERT_GT(layer.SentMessageCount(), 0);
    EXPECT_LT(layer.SendBacklogBytes() / layer.SentMessageCount(),
              static_cast<int64_t>(body.size()) + 512);
    EXPECT_TRUE(layer.IsConnected());
    EXPECT_EQ(0, h.disconnects());
    EXPECT_EQ(1u, log.CountHolding({"wait to be written", "127.0.0.1:"}));
    const std::string refusedText = std::to_string(refused) + " messages were refused";

    if (c.then == kPeerReadsAgain) {
      ASSERT_TRUE(peer.ReadMessages(taken.size(), 60000));
      ASSERT_TRUE(WaitFor([&] { return layer.SendBacklogBytes() == 0; }));
      // The line follows the count to zero on the receiver thread.
      EXPECT_TRUE(WaitFor([&] {
        return log.CountHolding({"everything waiting has been written", refusedText}) == 1;
      }));
      KGMMessage* after = NewRequest(9999, "after=1");
      EXPECT_EQ(0, layer.SendMessage(after));
      after->Release();
      ASSERT_TRUE(peer.ReadMessages(taken.size() + 1));
      const auto& got = peer.messages();
      ASSERT_EQ(taken.size() + 1, got.size());
      for (size_t i = 0; i < taken.size(); ++i) ASSERT_EQ(taken[i], got[i].sequence) << i;
      EXPECT_EQ(9999u, got.back().sequence);
      EXPECT_EQ(0, h.disconnects());
    } else {
      peer.CloseClient();
      ASSERT_TRUE(WaitFor([&] { return h.disconnects() == 1; }));
      EXPECT_EQ(0, layer.SendBacklogBytes());
      EXPECT_EQ(1u, log.CountHolding({"dropped with the connection", refusedText}));
    }
    EXPECT_EQ(1u, log.CountHolding({"wait to be written"}));
    // The peer can hold the last bytes before the transport reports them
    // written, so the text of the last message may be let go a moment later.
    EXPECT_TRUE(WaitFor([&] { return HeldSendBytes() == heldBefore; }))
        << HeldSendBytes() - heldBefore << " bytes still held";
  };
  for (const auto& c : cases) run(c);
}

// For what must not be lost: past the limit TrySendMessage neither refuses
// nor counts nor logs, but leaves the message to the sender, which tries it
// again once what waits has gone out; nothing is dropped or reordered.
TEST_F(MessageLayerTest, TrySendLeavesWhatDoesNotFitNowToTheSender) {
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);
  Join(&layer, &peer);
  LogCapture log;
  const std::string body = "pad=" + std::string(8000, 'p');
  uint32_t seq = 1;
  int result = 0;
  // Three times what the limit and the socket buffers take together.
  for (; seq <= 6000; ++seq) {
    KGMMessage* m = NewRequest(seq, body.c_str());
    result = layer.TrySendMessage(m);
    m->Release();
    if (result != 0) break;
    ASSERT_LE(layer.SendBacklogBytes(), CMessageLayer::kDefaultSendBacklogBytes);
  }
  ASSERT_EQ(CMessageLayer::kSendNotNow, result) << "message " << seq;
  const uint32_t taken = seq - 1;
  EXPECT_GE(taken, 1000u);
  EXPECT_EQ(0u, layer.RefusedSendCount());
  EXPECT_EQ(0u, log.CountHolding({"wait to be written"}));
  EXPECT_TRUE(layer.IsConnected());

  // The peer reads what was taken; the message left over then fits, and
  // what follows goes after it.
  ASSERT_TRUE(peer.ReadMessages(taken, 60000));
  ASSERT_TRUE(WaitFor([&] { return layer.SendBacklogBytes() == 0; }));
  for (uint32_t next = seq; next < seq + 3; ++next) {
    KGMMessage* m = NewRequest(next, body.c_str());
    EXPECT_EQ(0, layer.TrySendMessage(m)) << "message " << next;
    m->Release();
  }
  ASSERT_TRUE(peer.ReadMessages(taken + 3));
  const auto& got = peer.messages();
  ASSERT_EQ(taken + 3, got.size());
  for (uint32_t i = 0; i < got.size(); ++i) ASSERT_EQ(i + 1, got[i].sequence) << i;
  EXPECT_EQ(0u, layer.RefusedSendCount());
  EXPECT_EQ(0u, log.CountHolding({"wait to be written"}));
  EXPECT_EQ(0u, log.CountHolding({"messages were refused"}));
  EXPECT_EQ(0, h.disconnects());
}

TEST_F(MessageLayerTest, AnEmptyBacklogTakesOneMessageLargerThanTheLimit) {
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);
  layer.SetSendBacklogLimit(1024);
  Join(&layer, &peer);
  const std::string external(20000, 'x');
  KGMMessage* m = NewRequest(5, "");
  ASSERT_TRUE(m->SetExternalBody(external.data(), static_cast<uint32_t>(external.size())));
  EXPECT_EQ(0, layer.SendMessage(m));
  m->Release();
  ASSERT_TRUE(peer.ReadMessages(1));
  EXPECT_EQ(external, peer.messages()[0].body);
  EXPECT_TRUE(WaitFor([&] { return layer.SendBacklogBytes() == 0; }));
}

TEST_F(MessageLayerTest, TimersFireOnTheReceiverThreadUntilKilled) {
  RecordingHandler h;
  CMessageLayer layer(&h);  // timers run with or without a connection
  EXPECT_EQ(-1, layer.SetTimer(-1, 0, 1));
  EXPECT_EQ(-1, layer.SetTimer(10, -1, 1));
  int id = layer.SetTimer(30, 10, 1002);
  ASSERT_GE(id, 1);
  ASSERT_TRUE(WaitFor([&] { return h.timers().size() >= 3; }));
  EXPECT_EQ(0, layer.KillTimer(id));
  EXPECT_EQ(-1, layer.KillTimer(id));
  size_t fired = h.timers().size();
  qz::SleepMs(200);
  auto timers = h.timers();
  EXPECT_LE(timers.size(), fired + 1);  // at most one firing already under way
  for (auto& t : timers) {
    EXPECT_EQ(id, t.first);
    EXPECT_EQ(1002u, t.second);
  }
  EXPECT_TRUE(h.allOnReceiver());
}

TEST_F(MessageLayerTest, ExternalBodyGoesOutAsOneBlockAfterTheHead) {
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);
  Join(&layer, &peer);

  std::string external(20000, '\0');
  for (size_t i = 0; i < external.size(); ++i) external[i] = static_cast<char>(i * 7);
  KGMMessage* m = NewRequest(21, "ignored inline text");
  ASSERT_TRUE(m->SetExternalBody(external.data(), static_cast<uint32_t>(external.size())));
  ASSERT_EQ(0, layer.SendMessage(m));
  EXPECT_EQ(20000, m->Http().contentLength);
  EXPECT_EQ(CONTENT_TYPE_OCTET_STREAM, m->Http().contentType);
  m->Release();

  ASSERT_TRUE(peer.ReadMessages(1));
  const auto& got = peer.messages()[0];
  EXPECT_EQ(21u, got.sequence);
  EXPECT_EQ(20000, got.contentLength);
  EXPECT_EQ(CONTENT_TYPE_OCTET_STREAM, got.contentType);
  EXPECT_EQ(external, got.body);
  size_t head = peer.raw().find("\r\n\r\n");
  ASSERT_NE(std::string::npos, head);
  EXPECT_EQ(head + 4 + 20000, peer.raw().size());

  // A large Content-Length with nothing to send it from is refused.
  KGMMessage* hollow = NewRequest(22, "");
  hollow->Http().contentLength = 9000;
  EXPECT_EQ(-1, layer.SendMessage(hollow));
  hollow->Release();
  EXPECT_TRUE(BackToBaseline());
}

// A large request of an operation no creator knows.
class LargeRequest : public KGMLargeMessageRequest {
 public:
  LargeRequest() { method = METHOD_POST; }
};

// A new large request; the caller holds one reference.
LargeRequest* NewLargeRequest() {
  auto* m = new LargeRequest();
  m->AddRef();
  return m;
}

// Bytes 1, 1 + step, 1 + 2 * step ... (mod 256), so a body from another
// source or offset is told apart.
std::string PatternBytes(size_t size, int step) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * step + 1);
  return bytes;
}

// The ways a sender gives a large request its body.
bool GiveInBlock(LargeRequest& r, const std::string& b) {
  return r.ownedBuffers.SetBody(b.data(), static_cast<uint32_t>(b.size()));
}
bool GiveExternal(LargeRequest& r, const std::string& b) {
  return r.SetExternalBody(b.data(), static_cast<uint32_t>(b.size()));
}

// The peer's message `index`, the last one read, whose text begins at
// `rawStart` of the peer's bytes: exactly `bytes`, announced as such.
void ExpectWholeBody(const LoopbackPeer& peer, size_t index, size_t rawStart,
                     const std::string& bytes) {
  const auto& got = peer.messages()[index];
  EXPECT_EQ(static_cast<int>(bytes.size()), got.contentLength);
  EXPECT_TRUE(got.body == bytes) << "a body of " << got.body.size() << " bytes, not those sent";
  const std::string raw = peer.raw().substr(rawStart);
  const size_t head = raw.find("\r\n\r\n");
  ASSERT_NE(std::string::npos, head);
  EXPECT_NE(std::string::npos, raw.substr(0, head).find(
                                   "\r\nContent-Length: " + std::to_string(bytes.size()) + "\r\n"));
  EXPECT_EQ(head + 4 + bytes.size(), raw.size());
}

TEST_F(MessageLayerTest, LargeRequestsGoOutWholeOnTheFirstSend) {
  const struct {
    const char* name;
    size_t size;
    bool (*give)(LargeRequest&, const std::string&);
  } ways[] = {
      {"body in the data block", 20000, GiveInBlock},
      {"body by SetExternalBody", 20000, GiveExternal},
      {"short body by SetExternalBody", 100, GiveExternal},
  };
  // One way at a time, so that a failing one does not hide the others.
  auto sendsWhole = [&](const auto& way) {
    SCOPED_TRACE(way.name);
    const std::string bytes = PatternBytes(way.size, 13);
    RecordingHandler h;
    LoopbackPeer peer;
    CMessageLayer layer(&h);
    Join(&layer, &peer);
    LargeRequest* m = NewLargeRequest();
    m->sequence = 31;
    ASSERT_TRUE(way.give(*m, bytes));
    EXPECT_EQ(0, layer.SendMessage(m));
    m->Release();

    ASSERT_TRUE(peer.ReadMessages(1));
    EXPECT_EQ(31u, peer.messages()[0].sequence);
    ExpectWholeBody(peer, 0, 0, bytes);
    EXPECT_TRUE(BackToBaseline());
  };
  for (const auto& way : ways) sendsWhole(way);
}

TEST_F(MessageLayerTest, AResentLargeRequestCarriesOnlyItsNewBody) {
  // How the sender changes or takes away the body between sends.
  typedef bool (*Give)(LargeRequest&, const std::string&);
  const Give emptyBlock = [](LargeRequest& r, const std::string&) {
    r.ownedBuffers.Clear();
    return true;
  };
  const Give blockToExternal = [](LargeRequest& r, const std::string& b) {
    r.ownedBuffers.Clear();
    return GiveExternal(r, b);
  };
  const Give noExternal = [](LargeRequest& r, const std::string&) {
    return r.SetExternalBody(nullptr, 0);
  };
  const Give externalToBlock = [](LargeRequest& r, const std::string& b) {
    return r.SetExternalBody(nullptr, 0) && GiveInBlock(r, b);
  };
  const struct {
    const char* name;
    size_t firstSize;
    Give first;
    size_t secondSize;  // 0: the second send has no body
    Give second;
  } cases[] = {
      {"block, then the block emptied", 20000, GiveInBlock, 0, emptyBlock},
      {"block, then a new block of the same length", 20000, GiveInBlock, 20000, GiveInBlock},
      {"block, then a short block", 20000, GiveInBlock, 100, GiveInBlock},
      {"block, then a longer block", 20000, GiveInBlock, 30000, GiveInBlock},
      {"block, then SetExternalBody instead", 20000, GiveInBlock, 20000, blockToExternal},
      {"short block, then the block emptied", 100, GiveInBlock, 0, emptyBlock},
      {"short block, then a large block", 100, GiveInBlock, 20000, GiveInBlock},
      {"SetExternalBody, then cleared", 20000, GiveExternal, 0, noExternal},
      {"SetExternalBody, then a block instead", 20000, GiveExternal, 20000, externalToBlock},
  };
  // One case at a time, each on a connection of its own.
  auto resends = [&](const auto& c) {
    SCOPED_TRACE(c.name);
    const std::string firstBytes = PatternBytes(c.firstSize, 13);
    const std::string secondBytes = PatternBytes(c.secondSize, 7);
    RecordingHandler h;
    LoopbackPeer peer;
    CMessageLayer layer(&h);
    Join(&layer, &peer);
    LargeRequest* m = NewLargeRequest();
    ASSERT_TRUE(c.first(*m, firstBytes));
    ASSERT_EQ(0, layer.SendMessage(m));
    ASSERT_TRUE(peer.ReadMessages(1));
    ExpectWholeBody(peer, 0, 0, firstBytes);
    // Changed only once the layer is done with the first send.
    ASSERT_TRUE(WaitFor([&] { return layer.SentMessageCount() == 0; }));
    const size_t rawStart = peer.raw().size();
    ASSERT_TRUE(c.second(*m, secondBytes));
    EXPECT_EQ(0, layer.SendMessage(m));
    m->Release();
    ASSERT_TRUE(peer.ReadMessages(2));
    ExpectWholeBody(peer, 1, rawStart, secondBytes);
    EXPECT_TRUE(BackToBaseline());
  };
  for (const auto& c : cases) resends(c);
}

TEST_F(MessageLayerTest, ALargeRequestRefusedForItsSizeGoesOutWithItsNextBody) {
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);
  Join(&layer, &peer);
  LargeRequest* m = NewLargeRequest();
  const std::string tooLarge(StreamAssembler::kLargeBodyLimit + 1, 'z');
  ASSERT_TRUE(m->ownedBuffers.SetBody(tooLarge.data(), static_cast<uint32_t>(tooLarge.size())));
  {
    LogCapture log;
    EXPECT_EQ(-1, layer.SendMessage(m));
    EXPECT_EQ(1u, log.CountHolding({"external body of 16777217 bytes is too large"}));
  }
  const std::string next(20000, 'n');
  ASSERT_TRUE(m->ownedBuffers.SetBody(next.data(), static_cast<uint32_t>(next.size())));
  EXPECT_EQ(0, layer.SendMessage(m));
  m->Release();
  ASSERT_TRUE(peer.ReadMessages(1));
  EXPECT_EQ(20000, peer.messages()[0].contentLength);
  EXPECT_TRUE(peer.messages()[0].body == next);
  EXPECT_EQ(std::string::npos, peer.raw().find("zzzz"));
  EXPECT_TRUE(BackToBaseline());
}

// A form request whose encoder sets Content-Length from its inline body.
class IdFormRequest : public KGMMessageRequest {
 public:
  IdFormRequest() { method = METHOD_POST; }
  int Encode() override { return EncodeIdParam(*this, "7"); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

TEST_F(MessageLayerTest, AHeadAnnouncingAnotherLengthThanItsBodyIsNeverSent) {
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);
  Join(&layer, &peer);

  // The head would say "Content-Length: 4" and 20000 bytes would follow.
  LogCapture log;
  std::string external(20000, 'j');
  auto* wrong = new IdFormRequest();
  wrong->AddRef();
  ASSERT_TRUE(wrong->SetExternalBody(external.data(), static_cast<uint32_t>(external.size())));
  EXPECT_EQ(-1, layer.SendMessage(wrong));
  EXPECT_EQ(1u, log.CountHolding({"head announces a body of 4 bytes but 20000 follow"}));
  EXPECT_EQ(0, layer.SentMessageCount());
  wrong->Release();

  // What goes out next is all the peer sees.
  KGMMessage* next = NewRequest(32, "after");
  ASSERT_EQ(0, layer.SendMessage(next));
  next->Release();
  ASSERT_TRUE(peer.ReadMessages(1));
  EXPECT_EQ(32u, peer.messages()[0].sequence);
  EXPECT_EQ("after", peer.messages()[0].body);
  EXPECT_EQ(0u, peer.raw().find("POST "));
  EXPECT_EQ(std::string::npos, peer.raw().find("jjjj"));
  EXPECT_TRUE(BackToBaseline());
}

TEST_F(MessageLayerTest, ConnectFailuresLeaveTheLayerUnconnected) {
  RecordingHandler h;
  CMessageLayer layer(&h);
  int closedPort;
  {
    LoopbackPeer gone;
    closedPort = gone.port();
  }
  EXPECT_EQ(-1, layer.Connect("127.0.0.1", closedPort, 1000));
  EXPECT_EQ(-1, layer.Connect("127.0.0.1", closedPort, 0));
  EXPECT_EQ(-1, layer.Connect("127.0.0.1", closedPort, -5));
  EXPECT_FALSE(layer.IsConnected());
  EXPECT_EQ(0, h.disconnects());
}

// Where a handler deletes its own layer from inside a callback.
enum class DeleteFrom { kMessage, kTimer, kDisconnect };

class SelfDeletion : public MessageLayerTest, public ::testing::WithParamInterface<DeleteFrom> {};

TEST_P(SelfDeletion, IsSafeAndEndsAllCallbacks) {
  RecordingHandler h;
  LoopbackPeer peer;
  std::atomic<CMessageLayer*> layer{nullptr};
  std::atomic<int> deletions{0};
  auto remove = [&](CMessageLayer* l) {
    EXPECT_EQ(layer.load(), l);
    delete l;
    layer = nullptr;
    ++deletions;
  };
  // Hooks go in before the receiver can call the handler.
  switch (GetParam()) {
    case DeleteFrom::kMessage:
      h.onMessage = [&](CMessageLayer* l, KGMMessage*) { remove(l); };
      break;
    case DeleteFrom::kTimer:
      h.onTimer = [&](CMessageLayer* l) { remove(l); };
      break;
    case DeleteFrom::kDisconnect:
      h.onDisconnect = [&](CMessageLayer* l) { remove(l); };
      break;
  }
  layer = new CMessageLayer(&h);
  Join(layer.load(), &peer);
  // Something stays queued for sending, so the release path runs too.
  KGMMessage* m = NewRequest(30, "queued");
  ASSERT_EQ(0, layer.load()->SendMessage(m));
  m->Release();

  switch (GetParam()) {
    case DeleteFrom::kMessage:
      // Both in one chunk: the second must not reach the deleted layer.
      ASSERT_TRUE(peer.Send(WireMessage(false, 1, "first") + WireMessage(false, 2, "second")));
      break;
    case DeleteFrom::kTimer:
      layer.load()->SetTimer(1, 0, 7);
      break;
    case DeleteFrom::kDisconnect:
      peer.CloseClient();
      break;
  }
  ASSERT_TRUE(WaitFor([&] { return deletions.load() == 1; }));
  qz::SleepMs(100);
  EXPECT_EQ(1, deletions.load());
  EXPECT_LE(h.messageCount(), 1u);
  EXPECT_LE(h.timers().size(), 1u);
  if (GetParam() != DeleteFrom::kDisconnect) {
    EXPECT_TRUE(peer.WaitClosed());
  }
  EXPECT_TRUE(BackToBaseline());
}

INSTANTIATE_TEST_SUITE_P(Callbacks, SelfDeletion,
                         ::testing::Values(DeleteFrom::kMessage, DeleteFrom::kTimer,
                                           DeleteFrom::kDisconnect));

TEST_F(MessageLayerTest, AConnectThatWaitsDoesNotStallOtherConnections) {
  // A listener whose accept queue is full: a further connect gets no answer
  // and waits out its timeout.
  tpt::FullBacklogListener stuck;
  ASSERT_TRUE(stuck.full) << "could not fill the listen queue";

  RecordingHandler busyHandler, waitingHandler;
  LoopbackPeer peer;
  CMessageLayer busy(&busyHandler);
  CMessageLayer waiting(&waitingHandler);
  Join(&busy, &peer);

  std::atomic<bool> connectReturned{false};
  std::atomic<int> connectResult{0};
  std::thread connector([&] {
    connectResult = waiting.Connect("127.0.0.1", stuck.port(), 2500);
    connectReturned = true;
  });
  EXPECT_TRUE(WaitFor([&] { return waiting.IsConnecting(); }, 2000));
  EXPECT_TRUE(peer.Send(WireMessage(false, 1, "during the connect")));
  bool delivered = WaitFor([&] { return busyHandler.messageCount() == 1; }, 2000);
  bool deliveredWhileWaiting = delivered && !connectReturned.load();
  connector.join();
  EXPECT_TRUE(delivered);
  EXPECT_TRUE(deliveredWhileWaiting);
  EXPECT_EQ(-1, connectResult.load());
}

// The same for a connect whose name takes long to look up: the receiver
// serves the other connection meanwhile, a Close from another thread
// returns at once and ends the connect as failed, and the lookup's answer
// is not used.
TEST_F(MessageLayerTest, ALookupThatTakesLongStallsNeitherOtherConnectionsNorClose) {
  const int lookupMs = 1500;
  qz::SetTestHost("slow-layer.test", {"127.0.0.1"}, lookupMs);
  RecordingHandler busyHandler, waitingHandler;
  LoopbackPeer peer;
  LoopbackPeer target;
  CMessageLayer busy(&busyHandler);
  CMessageLayer waiting(&waitingHandler);
  Join(&busy, &peer);

  std::atomic<int> connectResult{0};
  std::thread connector(
      [&] { connectResult = waiting.Connect("slow-layer.test", target.port(), 3000); });
  ASSERT_TRUE(WaitFor([] { return qz::TestHostLookupsStarted("slow-layer.test") == 1; }));
  // Several messages over the lookup's first half: the receiver reaches the
  // waiting layer's transport between them.
  uint64_t delivered = 0;
  for (uint32_t i = 1; i <= 4; ++i) {
    const uint64_t t0 = qz::TickMs();
    EXPECT_TRUE(peer.Send(WireMessage(false, i, "during the lookup")));
    EXPECT_TRUE(WaitFor([&] { return busyHandler.messageCount() == i; }, 1000));
    delivered = std::max(delivered, qz::TickMs() - t0);
    qz::SleepMs(100);
  }
  EXPECT_TRUE(waiting.IsConnecting());
  const uint64_t t1 = qz::TickMs();
  EXPECT_EQ(0, waiting.Close());
  const uint64_t closeTook = qz::TickMs() - t1;
  const bool lookupStillRunning = qz::TestHostLookupsEnded("slow-layer.test") == 0;
  connector.join();
  EXPECT_TRUE(lookupStillRunning);
  EXPECT_LT(delivered, 1000u) << "the receiver waited for the lookup";
  EXPECT_LT(closeTook, 500u) << "Close waited for the lookup";
  EXPECT_EQ(-1, connectResult.load());
  EXPECT_FALSE(waiting.IsConnected());
  EXPECT_FALSE(target.Accept(200));
  std::printf("[ measured ] during a lookup of %d ms: messages delivered within %llu ms, Close took "
              "%llu ms\n",
              lookupMs, static_cast<unsigned long long>(delivered),
              static_cast<unsigned long long>(closeTook));
}

// Every address of a name is tried within the one wait, and the log names
// the one that took the connection; a dotted address adds no line.
TEST_F(MessageLayerTest, ANameConnectsThroughItsFirstAddressThatAnswersAndSaysWhich) {
  qz::SetTestHost("two-addresses.test", {"127.0.0.2", "127.0.0.1"});
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);
  LogCapture log;
  ASSERT_EQ(0, layer.Connect("two-addresses.test", peer.port(), 3000));
  ASSERT_TRUE(peer.Accept());
  EXPECT_EQ(1u, log.CountHolding({"two-addresses.test", "connected to address 127.0.0.1"}));
  layer.Close();
  ASSERT_EQ(0, layer.Connect("127.0.0.1", peer.port(), 3000));
  EXPECT_EQ(0u, log.CountHolding({"layer", "127.0.0.1:", "connected to address"}));
}

// Thread-safety runs (meant for the ThreadSanitizer build as much as for
// their own assertions).

TEST_F(MessageLayerTest, DestroyingLayersWhileTheReceiverPollsThem) {
  LoopbackPeer peer;
  std::string burst;
  for (uint32_t i = 0; i < 40; ++i) burst += WireMessage(i % 2 == 1, i, "k=v&n=" + std::to_string(i));
  for (int round = 0; round < 25; ++round) {
    RecordingHandler h;
    auto* layer = new CMessageLayer(&h);
    Join(layer, &peer);
    for (uint32_t i = 0; i < 5; ++i) {
      KGMMessage* m = NewRequest(i, "outgoing=1");
      layer->SendMessage(m);
      m->Release();
    }
    layer->SetTimer(0, 0, 1);
    ASSERT_TRUE(peer.Send(burst));
    if (round % 2 == 0) WaitFor([&] { return h.messageCount() > 0; }, 1000);
    delete layer;  // while the receiver is cutting and timing it
    size_t seen = h.messageCount();
    qz::SleepMs(5);
    EXPECT_EQ(seen, h.messageCount());
  }
  EXPECT_TRUE(BackToBaseline());
}

TEST_F(MessageLayerTest, PeerClosingWhileTheHandlerReconnects) {
  constexpr int kConnections = 20;
  RecordingHandler h;
  std::atomic<bool> reconnect{false};
  h.onDisconnect = [&](CMessageLayer*) { reconnect = true; };
  auto* layer = new CMessageLayer(&h);
  int port;
  std::atomic<int> accepted{0};
  std::atomic<bool> peerDone{false};
  LoopbackPeer peer;
  port = peer.port();
  std::thread peerThread([&] {
    while (accepted.load() < kConnections) {
      if (!peer.Accept(5000)) break;
      ++accepted;
      peer.Send(WireMessage(false, static_cast<uint32_t>(accepted.load()), "hello"));
      peer.CloseClient();
    }
    peerDone = true;
  });
  // The worker side: connect whenever the layer stands unconnected, as a
  // handler's reconnect pass does, racing the peer's closes.
  std::atomic<bool> stop{false};
  std::thread worker([&] {
    while (!stop.load()) {
      if (!layer->IsConnected()) {
        reconnect = false;
        layer->Connect("127.0.0.1", port, 1000);
        KGMMessage* m = NewRequest(1, "ping=1");
        layer->SendMessage(m);  // may fail: the peer closes at any moment
        m->Release();
      }
      qz::SleepMs(1);
    }
  });
  EXPECT_TRUE(WaitFor([&] { return peerDone.load(); }, 30000));
  EXPECT_TRUE(WaitFor([&] { return h.disconnects() >= kConnections; }));
  stop = true;
  worker.join();
  peerThread.join();
  delete layer;
  EXPECT_EQ(kConnections, accepted.load());
  EXPECT_EQ(kConnections, h.disconnects());
  EXPECT_TRUE(h.allOnReceiver());
  EXPECT_TRUE(BackToBaseline());
}

// Begun without waiting, an attempt ends on its own: connected, refused,
// or out of time; ContinueConnect only looks. Close abandons it.
TEST_F(MessageLayerTest, AConnectBegunWithoutWaitingEndsOnItsOwn) {
  RecordingHandler h;
  CMessageLayer layer(&h);
  auto finish = [&layer] {
    int result = CMessageLayer::kConnectPending;
    WaitFor([&] { return (result = layer.ContinueConnect()) != CMessageLayer::kConnectPending; },
            15000);
    return result;
  };

  LoopbackPeer peer;
  int result = layer.StartConnect("127.0.0.1", peer.port(), 3000);
  ASSERT_TRUE(result == 0 || result == CMessageLayer::kConnectPending) << result;
  if (result != 0) {
    EXPECT_EQ(0, finish());
  }
  ASSERT_TRUE(peer.Accept());
  EXPECT_TRUE(layer.IsConnected());
  KGMMessage* m = NewRequest(8, "over=async");
  EXPECT_EQ(0, layer.SendMessage(m));
  m->Release();
  ASSERT_TRUE(peer.ReadMessages(1));
  EXPECT_EQ(0, layer.ContinueConnect()) << "an attempt that connected stays connected";

  const int dead = tpt::DeadPort();
  result = layer.StartConnect("127.0.0.1", dead, 3000);
  EXPECT_FALSE(layer.IsConnected()) << "a new attempt drops the connection it replaces";
  if (result != -1) {
    EXPECT_EQ(-1, finish());
  }

  tpt::FullBacklogListener stuck;
  ASSERT_TRUE(stuck.full);
  const uint64_t start = qz::TickMs();
  ASSERT_EQ(CMessageLayer::kConnectPending, layer.StartConnect("127.0.0.1", stuck.port(), 600));
  EXPECT_TRUE(layer.IsConnecting());
  EXPECT_EQ(-1, finish());
  EXPECT_GE(qz::TickMs() - start, 590u);
  EXPECT_FALSE(layer.IsConnecting());

  ASSERT_EQ(CMessageLayer::kConnectPending, layer.StartConnect("127.0.0.1", stuck.port(), 3000));
  layer.Close();
  EXPECT_EQ(-1, layer.ContinueConnect());
  EXPECT_FALSE(layer.IsConnecting());
  EXPECT_FALSE(layer.IsConnected());
  EXPECT_EQ(0, h.disconnects());
}

// A peer that sends nothing for the silence limit is taken as lost: one
// warning naming it, the connection closed, one OnDisconnect; the layer
// may connect again and the silence counts anew.
TEST_F(MessageLayerTest, APeerSilentForTheLimitIsCutAndReportedOnce) {
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);
  layer.SetPeerRole("PTS");
  layer.SetSilenceLimit(1200);
  // Until the report returns the loss stands as being reported, so that a
  // handler's reconnect waits for what the report does.
  std::atomic<int> seenReporting{0};
  h.onDisconnect = [&](CMessageLayer* l) {
    if (l->IsReportingLoss() && !l->IsConnected()) ++seenReporting;
  };
  LogCapture log;
  for (int round = 0; round < 2; ++round) {
    const uint64_t start = qz::TickMs();
    Join(&layer, &peer);
    ASSERT_TRUE(WaitFor([&] { return h.disconnects() == round + 1; }, 10000));
    const uint64_t cut = qz::TickMs() - start;
    EXPECT_GE(cut, 1200u);
    EXPECT_LE(cut, 1200u + CMessageLayer::kSilenceCheckMs + 2000u);
    EXPECT_FALSE(layer.IsConnected());
    EXPECT_TRUE(WaitFor([&] { return !layer.IsReportingLoss(); }));
    EXPECT_TRUE(peer.WaitClosed());
  }
  EXPECT_EQ(2, seenReporting.load());
  qz::SleepMs(CMessageLayer::kSilenceCheckMs + 200);
  EXPECT_EQ(2, h.disconnects()) << "a cut connection is reported once";
  // Checked every second: the first check past 1.2 s finds 2 s of silence.
  EXPECT_EQ(2u, log.CountHolding({"PTS[127.0.0.1:" + std::to_string(peer.port()) +
                                      "] sent nothing for 2 s; the connection is taken as lost"}));
  EXPECT_TRUE(h.allOnReceiver());
}

// Any byte is life: a message trickled a few bytes at a time over several
// limits keeps the connection, and arrives whole. Without a limit a silent
// peer keeps its connection too; a limit set while connected applies to
// the connection standing.
TEST_F(MessageLayerTest, TrickledBytesKeepAConnectionAndNoLimitCutsNothing) {
  RecordingHandler h;
  LoopbackPeer peer;
  CMessageLayer layer(&h);
  layer.SetSilenceLimit(1000);
  Join(&layer, &peer);
  const std::string text = WireMessage(false, 21, std::string(40, 'b'));
  const uint64_t start = qz::TickMs();
  size_t sent = 0;
  while (qz::TickMs() - start < 3500 && sent < text.size()) {
    ASSERT_TRUE(peer.Send(text.substr(sent, 2)));
    sent += 2;
    qz::SleepMs(150);
  }
  if (sent < text.size()) {
    ASSERT_TRUE(peer.Send(text.substr(sent)));
  }
  ASSERT_TRUE(WaitFor([&] { return h.messageCount() == 1; }));
  EXPECT_EQ(21u, h.messages()[0].sequence);
  EXPECT_EQ(0, h.disconnects());
  EXPECT_TRUE(layer.IsConnected());

  layer.SetSilenceLimit(0);
  qz::SleepMs(2500);
  EXPECT_EQ(0, h.disconnects());
  EXPECT_TRUE(layer.IsConnected());

  layer.SetSilenceLimit(800);
  ASSERT_TRUE(WaitFor([&] { return h.disconnects() == 1; }));
  EXPECT_TRUE(peer.WaitClosed());
}

// Cuts that fall together with the peer's own close: each connection is
// reported lost exactly once, whichever comes first.
TEST_F(MessageLayerTest, ACutAndThePeersCloseAtOnceReportOneLoss) {
  constexpr int kLayers = 12;
  constexpr int kLimitMs = 1000;
  std::vector<std::unique_ptr<RecordingHandler>> handlers;
  std::vector<std::unique_ptr<LoopbackPeer>> peers;
  std::vector<std::unique_ptr<CMessageLayer>> layers;
  for (int i = 0; i < kLayers; ++i) {
    handlers.emplace_back(new RecordingHandler);
    peers.emplace_back(new LoopbackPeer);
    layers.emplace_back(new CMessageLayer(handlers.back().get()));
    layers.back()->SetSilenceLimit(kLimitMs);
  }
  for (int i = 0; i < kLayers; ++i) Join(layers[i].get(), peers[i].get());
  // The cuts come at the first check (kSilenceCheckMs after the connect);
  // the peers close around that moment, a few ms apart.
  qz::SleepMs(kLimitMs - 30);
  for (int i = 0; i < kLayers; ++i) {
    peers[i]->CloseClient();
    qz::SleepMs(5);
  }
  for (int i = 0; i < kLayers; ++i) {
    EXPECT_TRUE(WaitFor([&] { return handlers[i]->disconnects() >= 1; })) << i;
  }
  qz::SleepMs(CMessageLayer::kSilenceCheckMs + 200);
  for (int i = 0; i < kLayers; ++i) {
    EXPECT_EQ(1, handlers[i]->disconnects()) << i;
    EXPECT_FALSE(layers[i]->IsConnected());
  }
  layers.clear();
  EXPECT_TRUE(BackToBaseline());
}

// A peer that reads nothing while the layer's sends pile up in the socket:
// the cut closes at once (no lingering close) and the other connections
// are served meanwhile.
TEST_F(MessageLayerTest, CuttingAPeerThatReadsNothingBlocksNoThread) {
  RecordingHandler stuckHandler, liveHandler;
  LoopbackPeer stuckPeer, livePeer;
  CMessageLayer stuck(&stuckHandler), live(&liveHandler);
  Join(&stuck, &stuckPeer);
  Join(&live, &livePeer);
  // Until the socket's buffers are full and texts wait in the layer.
  const std::string payload(8000, 'p');
  ASSERT_TRUE(WaitFor([&] {
    KGMMessage* m = NewRequest(1, payload.c_str());
    stuck.SendMessage(m);
    m->Release();
    return stuck.SentMessageCount() > 100;
  }));
  stuck.SetSilenceLimit(500);
  const uint64_t start = qz::TickMs();
  ASSERT_TRUE(WaitFor([&] { return stuckHandler.disconnects() == 1; }));
  EXPECT_LT(qz::TickMs() - start, 500u + CMessageLayer::kSilenceCheckMs + 2000u);
  EXPECT_EQ(0, stuck.SentMessageCount()) << "what waited went with the connection";
  ASSERT_TRUE(livePeer.Send(WireMessage(false, 77, "after the cut")));
  EXPECT_TRUE(WaitFor([&] { return liveHandler.messageCount() == 1; }));
}

}  // namespace
