/*
 * Exercises message objects through two minimal concrete classes: defaults, reference counting,
 * and the KGM_Asynch header line that carries operation, session, sequence, unit and id. The line
 * is built and parsed back, then fed odd input, then appended to nearly full buffers, and at the
 * end checked inside an encoded request. LiveMessageCount is not tied to one object, so tests
 * compare it with a value taken at their start.
 */
#include "messaging/KGMMessage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>

#include "messaging/SharedCodecs.h"

namespace {

class PlainRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeOperationUrlOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

class PlainResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeFinishOnly(*this); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeCheckLength(*this, text, length);
  }
};

std::string AsynchLine(KGMMessage& m) {
  // BuildAsynchHeader appends to the text already in the buffer, so the buffer has to start as an
  // empty string.
  char head[256] = "";
  m.BuildAsynchHeader(head, sizeof(head));
  return head;
}

}  // namespace

TEST(KGMMessageTest, DefaultsOfNewMessages) {
  int32_t before = LiveMessageCount();
  {
    PlainRequest request;
    PlainResponse response;
    EXPECT_EQ(before + 2, LiveMessageCount());
    EXPECT_STREQ("1.0.0.0", request.version);
    EXPECT_EQ(0u, request.unit + request.operation + request.session + request.sequence + request.id);
    EXPECT_EQ(0u, request.RefCount());
    EXPECT_EQ(METHOD_NONE, request.method);
    EXPECT_EQ(CONTENT_TYPE_UNSET, request.contentType);
    EXPECT_EQ(kMessageKindRequest, request.GetKind());
    EXPECT_EQ(1, request.kind);
    EXPECT_STREQ("", request.host);
    EXPECT_EQ(0u, request.port);
    EXPECT_EQ(200, response.status);
    EXPECT_STREQ("OK", response.reason);
    EXPECT_EQ(kMessageKindResponse, response.GetKind());
    EXPECT_EQ(2, response.kind);
    EXPECT_EQ("KGM_Asynch:operation=invalidOperation&session=0&sequence=0&unit=UnKnown&id=0\r\n",
              AsynchLine(request));
  }
  EXPECT_EQ(before, LiveMessageCount());
}

TEST(KGMMessageTest, ReleaseDestroysAndFreesOwnedArrays) {
  int32_t before = LiveMessageCount();
  auto* m = new PlainRequest;
  // The test hands this array over and never deletes it; the message's destruction has to, so it
  // must come from new[].
  m->sendBuffer = new uint8_t[10];
  ASSERT_TRUE(m->SetExternalBody("abc", 3));
  EXPECT_EQ(1u, m->AddRef());
  EXPECT_EQ(2u, m->AddRef());
  // HTTPCommon has a RefCount of its own. The cast reads that one, not the counter AddRef has just
  // raised to 2.
  EXPECT_EQ(0u, static_cast<HTTPCommon*>(m)->RefCount()) << "the HTTP part's counter stays 0";
  EXPECT_EQ(1u, m->Release());
  EXPECT_EQ(0u, m->Release());  // destroyed; LeakSanitizer checks both arrays
  EXPECT_EQ(before, LiveMessageCount());

  // Never AddRef'ed: one Release destroys it.
  KGMMessage* fresh = new PlainResponse;
  // The count is 0 already, so Release must return 0 and destroy the object instead of wrapping
  // round to a large unsigned number.
  EXPECT_EQ(0u, fresh->Release());
  EXPECT_EQ(before, LiveMessageCount());
}

TEST(KGMMessageTest, AsynchLineRoundTrip) {
  PlainRequest out;
  out.operation = 41;
  out.session = 5;
  out.sequence = 7;
  out.unit = 12;
  out.id = 3;
  std::string line = AsynchLine(out);
  EXPECT_EQ("KGM_Asynch:operation=cuLogin&session=5&sequence=7&unit=PCS&id=3\r\n", line);

  PlainRequest in;
  line.resize(line.size() - 2);  // as the header parser hands it over
  EXPECT_EQ(0, in.ParseAsynchHeader(line.c_str()));
  EXPECT_EQ(41u, in.operation);
  EXPECT_EQ(5u, in.session);
  EXPECT_EQ(7u, in.sequence);
  EXPECT_EQ(12u, in.unit);
  EXPECT_EQ(3u, in.id);

  PlainRequest unknown;
  unknown.operation = 5000;
  unknown.unit = 200;
  // Numbers without a name print the same words as 0 does, so this line equals that of a new
  // message and 5000 and 200 are lost.
  EXPECT_EQ("KGM_Asynch:operation=invalidOperation&session=0&sequence=0&unit=UnKnown&id=0\r\n",
            AsynchLine(unknown));
}

TEST(KGMMessageTest, AsynchLineParseRules) {
  struct Expect {
    uint32_t operation, session, sequence, unit, id;
  };
  // Names match by exact case, so "culogin" and "pcs" give 0. Numbers stop at the first non-digit
  // ("12x" gives 12, "abc" gives 0), and both 4294967296 and -1 end as 4294967295. An empty item
  // ends the parse, so session=5 after "&&" is not read, while an item without '=' is skipped and
  // the id behind "unit" still arrives.
  const struct {
    const char* line;
    int result;
    Expect e;  // fields start at 9 each
  } cases[] = {
      {"KGM_Asynch:operation=culogin", 0, {0, 9, 9, 9, 9}},
      {"KGM_Asynch:unit=pcs&id=4", 0, {9, 9, 9, 0, 4}},
      {"KGM_Asynch:session=abc&sequence=12x", 0, {9, 0, 12, 9, 9}},
      {"KGM_Asynch:session=4294967296&id=-1", 0, {9, 4294967295u, 9, 9, 4294967295u}},
      {"KGM_Asynch:operation=cuLogin&&session=5", 0, {41, 9, 9, 9, 9}},
      {"KGM_Asynch:unit&id=2", 0, {9, 9, 9, 9, 2}},
      {"KGM_Asynch: id = 6 & sequence=\t8 ", 0, {9, 9, 8, 9, 6}},
      {"KGM_Asynch:id=1&id=2", 0, {9, 9, 9, 9, 2}},
      {"kgm_asynch:id=1", -1, {9, 9, 9, 9, 9}},
      {"KGM_Asynch", -1, {9, 9, 9, 9, 9}},
      {":KGM_Asynch=1", -1, {9, 9, 9, 9, 9}},
  };
  for (const auto& c : cases) {
    PlainResponse m;
    // Starting from 9 instead of the default 0 tells a field set to 0 from one that was not
    // touched.
    m.operation = m.session = m.sequence = m.unit = m.id = 9;
    EXPECT_EQ(c.result, m.ParseAsynchHeader(c.line)) << c.line;
    EXPECT_EQ(c.e.operation, m.operation) << c.line;
    EXPECT_EQ(c.e.session, m.session) << c.line;
    EXPECT_EQ(c.e.sequence, m.sequence) << c.line;
    EXPECT_EQ(c.e.unit, m.unit) << c.line;
    EXPECT_EQ(c.e.id, m.id) << c.line;
  }
}

TEST(KGMMessageTest, AsynchLineAppendIsBounded) {
  PlainRequest m;
  static char head[kHttpHeadCapacity];
  std::memset(head, 'h', kHttpHeadCapacity - 1);
  head[kHttpHeadCapacity - 1] = '\0';
  // The buffer holds capacity - 1 characters and the terminator, so nothing fits: the result is 0
  // and the text stays as it was.
  EXPECT_EQ(0, m.BuildAsynchHeader(head, kHttpHeadCapacity));
  EXPECT_EQ(static_cast<size_t>(kHttpHeadCapacity - 1), std::strlen(head));

  char small[20] = "ab";
  m.BuildAsynchHeader(small, sizeof(small));
  // 20 bytes leave 19 for text: the 2 already there and the first 17 of the line.
  EXPECT_EQ("abKGM_Asynch:operat", std::string(small));
  EXPECT_EQ(0, m.BuildAsynchHeader(nullptr, 10));
}

TEST(KGMMessageTest, EncodedMessageCarriesAsynchLineLast) {
  PlainRequest m;
  m.method = METHOD_POST;
  m.operation = 3;
  m.port = 80;
  std::strcpy(m.host, "pcs");
  // The request's own host hides the one in HTTPCommon, hence the qualified name. "pcs" goes into
  // the URL, "hdr" into the Host header.
  std::strcpy(m.HTTPCommon::host, "hdr");
  m.contentType = CONTENT_TYPE_OCTET_STREAM;
  std::strcpy(m.body, "a=1");
  ASSERT_EQ(0, m.Encode());
  EXPECT_EQ(
      "POST http://pcs:80/heartbeat HTTP/1.1\r\nContent-Length: 3\r\n"
      "Content-Type: application/octet-stream\r\nHost: hdr\r\n"
      "KGM_Asynch:operation=heartbeat&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\na=1",
      std::string(m.head, m.encodedLength));
}
