// Reassembly tables: every case is a byte stream and the deliveries it must
// produce; one checker feeds each stream whole, split at every byte offset
// (short streams) and in chunks of several sizes, and demands the same
// deliveries every time and no message left alive.
#include "messaging/StreamAssembler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "messaging/ICmdListener.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"

namespace {

struct Delivery {
  uint32_t sequence;
  int kind;
  bool large;
  std::string body;
  bool operator==(const Delivery& o) const {
    return sequence == o.sequence && kind == o.kind && large == o.large && body == o.body;
  }
};

std::ostream& operator<<(std::ostream& os, const Delivery& d) {
  return os << "{seq " << d.sequence << " kind " << d.kind << (d.large ? " large" : "") << " body "
            << d.body.size() << " bytes}";
}

class Recorder : public ICmdListener {
 public:
  int OnMessage(uint32_t tag1, uint32_t tag2, KGMMessage* m) override {
    EXPECT_EQ(1u, tag1);
    EXPECT_EQ(0u, tag2);
    HTTPCommon& http = m->Http();
    deliveries.push_back({m->sequence, m->GetKind(), false,
                          std::string(http.body, static_cast<size_t>(http.bodyLength))});
    return 0;
  }
  int OnLargeMessage(uint32_t, uint32_t, KGMMessage* m, const char* body) override {
    size_t n = static_cast<size_t>(m->Http().contentLength);
    EXPECT_EQ('\0', body[n]) << "large body not terminated";
    deliveries.push_back({m->sequence, m->GetKind(), true, std::string(body, n)});
    return 0;
  }
  int OnStreamError(uint32_t, uint32_t, int code) override {
    errors.push_back(code);
    return 0;
  }
  bool SawError(int code) const {
    for (int e : errors) {
      if (e == code) return true;
    }
    return false;
  }
  std::vector<Delivery> deliveries;
  std::vector<int> errors;
};

std::string Body(size_t n, char seed) {
  std::string s(n, ' ');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (seed + i) % 26);
  return s;
}

// A request of an operation no creator knows (an unknown packet), carrying
// `sequence` in its KGM_Asynch line.
std::string Request(uint32_t sequence, const std::string& body, const char* extraHeader = "") {
  char head[4096];
  std::snprintf(head, sizeof(head),
                "POST http://127.0.0.1:0/layerTestOp HTTP/1.1\r\n"
                "KGM_Asynch:operation=layerTestOp&session=0&sequence=%u&unit=UnKnown&id=0\r\n"
                "%sContent-Length: %zu\r\n"
                "Content-Type: application/octet-stream\r\n\r\n",
                sequence, extraHeader, body.size());
  return head + body;
}

std::string Response(uint32_t sequence, const std::string& body) {
  char head[512];
  std::snprintf(head, sizeof(head),
                "HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n"
                "KGM_Asynch:operation=layerTestOp&session=0&sequence=%u&unit=UnKnown&id=0\r\n\r\n",
                body.size(), sequence);
  return head + body;
}

Delivery Req(uint32_t seq, const std::string& body) {
  return {seq, kMessageKindRequest, body.size() >= 8192, body};
}
Delivery Resp(uint32_t seq, const std::string& body) {
  return {seq, kMessageKindResponse, body.size() >= 8192, body};
}

// The real factory, except that a body beginning with "REJECT" is refused
// the way a class refuses a missing required element.
KGMMessage* RejectingParser(char* text, uint32_t length, int* consumed) {
  KGMMessage* m = KGMMessageFactory::ParseMessage(text, length, consumed);
  if (m != nullptr && std::strncmp(m->Http().body, "REJECT", 6) == 0) {
    m->Release();
    *consumed = -1;
    return nullptr;
  }
  return m;
}

struct Case {
  const char* name;
  std::string stream;
  std::vector<Delivery> expected;
  int errorCode;  // an OnStreamError code that must be seen, 0 for none
  int drops = -1;  // drops logged, -1 unchecked
  int64_t droppedBytes = -1;
};

std::vector<Case> Cases() {
  const std::string b8191 = Body(8191, 1);
  const std::string b8192 = Body(8192, 2);
  const std::string b100k = Body(100000, 3);
  const std::string b20k = Body(20000, 4);
  std::string farHeader = "X-Filler: " + std::string(2100, 'f') + "\r\n";
  return {
      {"two messages", Request(1, "alpha=1") + Response(2, "beta=2"),
       {Req(1, "alpha=1"), Resp(2, "beta=2")}, 0},
      {"coalesced with empty body", Request(1, "") + Request(2, "x") + Response(3, "yz"),
       {Req(1, ""), Req(2, "x"), Resp(3, "yz")}, 0},
      {"line breaks between messages", "\r\n" + Request(1, "a") + "\r\n\r\n" + Request(2, "b"),
       {Req(1, "a"), Req(2, "b")}, 0},
      {"8191 inline", Request(1, b8191) + Request(2, "after"), {Req(1, b8191), Req(2, "after")}, 0},
      {"8192 large", Request(1, b8192) + Request(2, "after"), {Req(1, b8192), Req(2, "after")}, 0},
      {"8192 large at end", Request(1, b8192), {Req(1, b8192)}, 0},
      {"100000 large then small", Request(1, b100k) + Response(2, "tail"),
       {Req(1, b100k), Resp(2, "tail")}, 0},
      {"rejected then good", Request(1, "REJECT me") + Request(2, "good"), {Req(2, "good")},
       StreamAssembler::kRejected},
      {"rejected large then good", Request(1, "REJECT" + b20k) + Request(2, "good"),
       {Req(2, "good")}, StreamAssembler::kRejected},
      {"framing disagrees with decoder", Request(1, "hidden", farHeader.c_str()) + Request(2, "good"),
       {Req(2, "good")}, StreamAssembler::kRejected},
      {"garbage head then good", "GARBAGE / XYZ/1.0\r\nA: b\r\n\r\n" + Request(2, "good"),
       {Req(2, "good")}, StreamAssembler::kNotAMessage},
      {"garbage line then good", "#$%& no head here\r\n" + Request(2, "good"), {Req(2, "good")},
       StreamAssembler::kNotAMessage},
      {"oversized Content-Length then good",
       "POST /x HTTP/1.1\r\nContent-Length: 16777217\r\n\r\n" + std::string(300, 'z') + "\r\n" +
           Request(2, "good"),
       {Req(2, "good")}, StreamAssembler::kBadLength},
      {"huge Content-Length does not overflow",
       "POST /x HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n" + Request(2, "good"),
       {Req(2, "good")}, StreamAssembler::kBadLength},
      {"Content-Length not a number",
       "POST /x HTTP/1.1\r\nContent-Length: 12x\r\n\r\n" + Request(2, "good"), {Req(2, "good")},
       StreamAssembler::kBadLength},
  };
}

// A stream that heals at once: after each corruption the next message
// arrives, wherever in a line it begins; what was framed before it is kept;
// each corruption is one logged drop of exactly its bytes.
std::vector<Case> CorruptionCases() {
  const std::string badLength = "POST /x HTTP/1.1\r\nContent-Length: 1x3\r\n\r\n";
  const std::string garbageHead = "GARBAGE / XYZ/1.0\r\nA: b\r\n\r\n";
  const std::string b8192 = Body(8192, 8);
  auto one = [](const char* name, const std::string& junk, const std::string& next,
                const Delivery& d, int code) {
    Case c{name, Request(1, "before") + junk + next, {Req(1, "before"), d}, code};
    c.drops = 1;
    c.droppedBytes = static_cast<int64_t>(junk.size());
    return c;
  };
  std::vector<Case> cases = {
      one("bad length, next at a line start", badLength, Request(2, "good"), Req(2, "good"),
          StreamAssembler::kBadLength),
      one("bad length, body, next in mid-line", badLength + "abc", Request(2, "good"),
          Req(2, "good"), StreamAssembler::kBadLength),
      one("bad length, next is a response in mid-line", badLength + "abc", Response(3, "ok"),
          Resp(3, "ok"), StreamAssembler::kBadLength),
      one("bad length, next has a large body", badLength + "z", Request(2, b8192), Req(2, b8192),
          StreamAssembler::kBadLength),
      one("bad length holding the next start line",
          "POST /x HTTP/1.1\r\nContent-Length: 1", Request(2, "good"), Req(2, "good"),
          StreamAssembler::kCutShort),
      one("garbage head, next in mid-line", garbageHead + "#junk#", Request(2, "good"),
          Req(2, "good"), StreamAssembler::kNotAMessage),
      one("garbage without a line break", "no head at all ", Request(2, "good"), Req(2, "good"),
          StreamAssembler::kNotAMessage),
      one("binary junk", std::string("\0\x01\xff\xfe junk", 9), Response(3, "ok"), Resp(3, "ok"),
          StreamAssembler::kNotAMessage),
      one("false starts in garbage", "xxPOST nothing here HTTP/x GET /\r\nxHTTP/1.1 20x GET a HTTP/1.1 \r\n",
          Request(2, "good"), Req(2, "good"), StreamAssembler::kNotAMessage),
      one("head cut short in a header", "POST /x HTTP/1.1\r\nContent-Le", Request(2, "good"),
          Req(2, "good"), StreamAssembler::kCutShort),
      one("head cut short at a line end", "POST /x HTTP/1.1\r\nHost: a\r\n", Request(2, "good"),
          Req(2, "good"), StreamAssembler::kCutShort),
      one("start line cut short", "POST /x HT", Request(2, "good"), Req(2, "good"),
          StreamAssembler::kCutShort),
      one("status line cut short", "HTTP/1.1 20", Response(3, "ok"), Resp(3, "ok"),
          StreamAssembler::kCutShort),
  };
  Case two{"two corruptions, three messages",
           Request(1, "a") + badLength + "zz" + Request(2, "b") + "#$% garbage\r\n" +
               Response(3, "c"),
           {Req(1, "a"), Req(2, "b"), Resp(3, "c")},
           StreamAssembler::kNotAMessage};
  two.drops = 2;
  two.droppedBytes = static_cast<int64_t>(badLength.size() + 2 + 13);
  cases.push_back(two);
  return cases;
}

void FeedInPieces(StreamAssembler* a, const std::string& s, const std::vector<size_t>& cuts) {
  size_t from = 0;
  for (size_t cut : cuts) {
    a->Feed(s.data() + from, static_cast<int>(cut - from));
    from = cut;
  }
  a->Feed(s.data() + from, static_cast<int>(s.size() - from));
}

void Check(const Case& c, const std::vector<size_t>& cuts, const std::string& how) {
  const int32_t baseline = LiveMessageCount();
  {
    Recorder r;
    StreamAssembler a(&r, &RejectingParser);
    FeedInPieces(&a, c.stream, cuts);
    ASSERT_EQ(c.expected, r.deliveries) << c.name << " fed " << how;
    if (c.errorCode != 0) {
      EXPECT_TRUE(r.SawError(c.errorCode)) << c.name << " fed " << how;
    }
    EXPECT_EQ(0, a.HeldBytes()) << c.name << " fed " << how;
    EXPECT_FALSE(a.IsCollecting()) << c.name << " fed " << how;
    if (c.drops >= 0) {
      EXPECT_EQ(c.drops, a.DropCount()) << c.name << " fed " << how;
      EXPECT_EQ(c.droppedBytes, a.DroppedBytes()) << c.name << " fed " << how;
    }
    // A stream that ends between messages holds no memory.
    EXPECT_EQ(0, a.BufferCapacity()) << c.name << " fed " << how;
    EXPECT_EQ(0, a.LargeBodyCapacity()) << c.name << " fed " << how;
  }
  EXPECT_EQ(baseline, LiveMessageCount()) << c.name << " fed " << how;
}

std::vector<Case> AllCases() {
  std::vector<Case> all = Cases();
  for (Case& c : CorruptionCases()) all.push_back(c);
  return all;
}

TEST(StreamAssemblerTable, WholeStream) {
  for (const Case& c : AllCases()) Check(c, {}, "whole");
}

TEST(StreamAssemblerTable, EverySplitPoint) {
  for (const Case& c : AllCases()) {
    if (c.stream.size() > 20000) continue;  // the chunked test covers the long ones
    for (size_t cut = 1; cut < c.stream.size(); ++cut) {
      Check(c, {cut}, "split at " + std::to_string(cut));
      if (HasFatalFailure()) return;
    }
  }
}

TEST(StreamAssemblerTable, Chunks) {
  for (const Case& c : AllCases()) {
    for (size_t chunk : {size_t(1), size_t(7), size_t(1000), size_t(65536)}) {
      std::vector<size_t> cuts;
      for (size_t at = chunk; at < c.stream.size(); at += chunk) cuts.push_back(at);
      Check(c, cuts, "in chunks of " + std::to_string(chunk));
      if (HasFatalFailure()) return;
    }
  }
}

TEST(StreamAssembler, StopsAreReportedAndHeld) {
  Recorder r;
  StreamAssembler a(&r);
  std::string first = Request(1, "one");
  std::string second = Request(2, "two-body");
  std::string stream = first + second;
  size_t halfHead = first.size() + 20;
  a.Feed(stream.data(), static_cast<int>(halfHead));
  ASSERT_EQ(1u, r.deliveries.size());
  EXPECT_EQ(std::vector<int>{StreamAssembler::kHeadIncomplete}, r.errors);
  EXPECT_EQ(20, a.HeldBytes());

  r.errors.clear();
  size_t partBody = stream.size() - 3;
  a.Feed(stream.data() + halfHead, static_cast<int>(partBody - halfHead));
  EXPECT_EQ(1u, r.deliveries.size());
  EXPECT_EQ(std::vector<int>{StreamAssembler::kBodyIncomplete}, r.errors);

  a.Feed(stream.data() + partBody, 3);
  ASSERT_EQ(2u, r.deliveries.size());
  EXPECT_EQ(Req(2, "two-body"), r.deliveries[1]);
  EXPECT_EQ(0, a.HeldBytes());
}

TEST(StreamAssembler, BufferFullWithoutBlankLineIsDroppedAndResynchronises) {
  Recorder r;
  StreamAssembler a(&r);
  // "POST" keeps it looking like a head that is still arriving.
  std::string junk = "POST " + std::string(StreamAssembler::kBufferSize, 'A');
  for (size_t at = 0; at < junk.size(); at += 65536) {
    a.Feed(junk.data() + at, static_cast<int>(std::min<size_t>(65536, junk.size() - at)));
    EXPECT_LT(a.HeldBytes(), StreamAssembler::kBufferSize);
  }
  EXPECT_TRUE(r.SawError(StreamAssembler::kUnframeable));
  EXPECT_TRUE(r.deliveries.empty());
  std::string good = "\r\n" + Request(7, "after the flood");
  a.Feed(good.data(), static_cast<int>(good.size()));
  ASSERT_EQ(1u, r.deliveries.size());
  EXPECT_EQ(Req(7, "after the flood"), r.deliveries[0]);
}

// Memory is taken while a message needs it and given back once the stream
// is between messages: the large-body buffer holds the announced body while
// it is collected, the stream buffer only a message that spans chunks.
TEST(StreamAssembler, BuffersAreTakenWhileAMessageNeedsThem) {
  Recorder r;
  StreamAssembler a(&r);
  EXPECT_EQ(0, a.BufferCapacity());
  EXPECT_EQ(0, a.LargeBodyCapacity());
  std::string big = Body(3 * 1024 * 1024, 5);
  std::string stream = Request(1, big) + Request(2, Body(9000, 6));
  size_t at = 0;
  for (; at + 65536 < stream.size(); at += 65536) {
    a.Feed(stream.data() + at, 65536);
    if (a.IsCollecting()) {
      EXPECT_EQ(3 * 1024 * 1024, a.LargeBodyCapacity());
    }
  }
  a.Feed(stream.data() + at, static_cast<int>(stream.size() - at));
  ASSERT_EQ(2u, r.deliveries.size());
  EXPECT_EQ(big, r.deliveries[0].body);
  EXPECT_EQ(0, a.LargeBodyCapacity());
  EXPECT_EQ(0, a.BufferCapacity());

  // A head that spans chunks is held in a buffer of about its own size.
  std::string next = Request(3, "small");
  a.Feed(next.data(), 40);
  EXPECT_EQ(40, a.HeldBytes());
  EXPECT_GE(a.BufferCapacity(), 40);
  EXPECT_LE(a.BufferCapacity(), 4096);
  a.Feed(next.data() + 40, static_cast<int>(next.size() - 40));
  ASSERT_EQ(3u, r.deliveries.size());
  EXPECT_EQ(0, a.BufferCapacity());
}

// The longest body the stream takes still arrives whole, in any chunking.
TEST(StreamAssembler, LongestBodyArrivesWhole) {
  Recorder r;
  StreamAssembler a(&r);
  std::string body = Body(StreamAssembler::kLargeBodyLimit, 9);
  std::string stream = Request(1, body) + Response(2, "next");
  body.clear();
  size_t at = 0;
  for (size_t chunk = 1; at < stream.size(); chunk = chunk * 3 + 1) {
    if (chunk > 65536) chunk = 1;
    size_t k = std::min(chunk, stream.size() - at);
    a.Feed(stream.data() + at, static_cast<int>(k));
    at += k;
  }
  ASSERT_EQ(2u, r.deliveries.size());
  EXPECT_TRUE(r.deliveries[0].large);
  ASSERT_EQ(static_cast<size_t>(StreamAssembler::kLargeBodyLimit), r.deliveries[0].body.size());
  EXPECT_EQ(Body(StreamAssembler::kLargeBodyLimit, 9), r.deliveries[0].body);
  EXPECT_EQ(Resp(2, "next"), r.deliveries[1]);
  EXPECT_EQ(0, a.LargeBodyCapacity());
  EXPECT_EQ(0, a.BufferCapacity());
}

TEST(StreamAssembler, ResetDropsHeldBytesAndPendingLargeMessage) {
  const int32_t baseline = LiveMessageCount();
  Recorder r;
  StreamAssembler a(&r);
  std::string large = Request(1, Body(50000, 7));
  a.Feed(large.data(), 20000);
  EXPECT_TRUE(a.IsCollecting());
  EXPECT_EQ(baseline + 1, LiveMessageCount());
  a.Reset();
  EXPECT_FALSE(a.IsCollecting());
  EXPECT_EQ(baseline, LiveMessageCount());

  std::string half = Request(2, "held");
  a.Feed(half.data(), 30);
  EXPECT_EQ(30, a.HeldBytes());
  a.Reset();
  EXPECT_EQ(0, a.HeldBytes());
  // The tail of the old stream is not mistaken for a message either.
  std::string next = Request(3, "fresh");
  a.Feed(next.data(), static_cast<int>(next.size()));
  ASSERT_EQ(1u, r.deliveries.size());
  EXPECT_EQ(Req(3, "fresh"), r.deliveries[0]);
}

// A listener that resets its assembler from inside a delivery, as a layer
// does when its handler reconnects from OnMessage.
class ResettingRecorder : public Recorder {
 public:
  int OnMessage(uint32_t t1, uint32_t t2, KGMMessage* m) override {
    Recorder::OnMessage(t1, t2, m);
    if (deliveries.size() == 1) assembler->Reset();
    return 0;
  }
  StreamAssembler* assembler = nullptr;
};

TEST(StreamAssembler, ResetFromInsideDeliveryStopsThePass) {
  const int32_t baseline = LiveMessageCount();
  ResettingRecorder r;
  StreamAssembler a(&r);
  r.assembler = &a;
  std::string stream = Request(1, "a") + Request(2, "b") + Request(3, Body(10000, 1));
  a.Feed(stream.data(), static_cast<int>(stream.size()));
  ASSERT_EQ(1u, r.deliveries.size());
  EXPECT_EQ(0, a.HeldBytes());
  EXPECT_EQ(baseline, LiveMessageCount());
  std::string next = Request(4, "c");
  a.Feed(next.data(), static_cast<int>(next.size()));
  ASSERT_EQ(2u, r.deliveries.size());
  EXPECT_EQ(4u, r.deliveries[1].sequence);
}

// A listener that resets (as a reconnect does) before it reads the large
// body it was given: the body stays valid for the whole call.
class ResetBeforeReading : public Recorder {
 public:
  int OnLargeMessage(uint32_t t1, uint32_t t2, KGMMessage* m, const char* body) override {
    assembler->Reset();
    return Recorder::OnLargeMessage(t1, t2, m, body);
  }
  StreamAssembler* assembler = nullptr;
};

TEST(StreamAssembler, ResetInsideALargeDeliveryKeepsItsBody) {
  ResetBeforeReading r;
  StreamAssembler a(&r);
  r.assembler = &a;
  const std::string body = Body(30000, 4);
  const std::string stream = Request(1, body) + Request(2, "dropped by the reset");
  a.Feed(stream.data(), 20000);
  a.Feed(stream.data() + 20000, static_cast<int>(stream.size() - 20000));
  ASSERT_EQ(1u, r.deliveries.size());
  EXPECT_EQ(body, r.deliveries[0].body);
  EXPECT_EQ(0, a.HeldBytes());
  EXPECT_EQ(0, a.LargeBodyCapacity());
  EXPECT_EQ(0, a.BufferCapacity());
}

TEST(StreamAssembler, NullListenerCutsAndReleases) {
  const int32_t baseline = LiveMessageCount();
  StreamAssembler a(nullptr);
  std::string stream = Request(1, "a") + Request(2, Body(9000, 2)) + "junk\r\n\r\n" + Request(3, "");
  a.Feed(stream.data(), static_cast<int>(stream.size()));
  EXPECT_EQ(0, a.HeldBytes());
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
