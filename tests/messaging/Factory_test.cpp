#include "messaging/KGMMessageFactory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "messaging/KGMMessage.h"
#include "messaging/KGMUnknownPacket.h"
#include "messaging/OperationTable.h"
#include "messaging/SharedCodecs.h"

namespace {

constexpr uint32_t kLogin = 41;    // "cuLogin"
constexpr uint32_t kSnap = 1000;   // "cuSnapPic"

// Set by a test: the login request's decode throws as an unguarded
// CXmlDoc reader would.
bool gDecodeThrows = false;

class LoginRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeOperationUrl(*this); }
  int Decode(const char* t, uint32_t n) override {
    if (gDecodeThrows) throw std::string("xml doc is not opened");
    return DecodeCheckLength(*this, t, n);
  }
};
class LoginResponse : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlUselessResponse(*this); }
  int Decode(const char* t, uint32_t n) override { return DecodeCheckLength(*this, t, n); }
};
class SnapRequest : public KGMMessageRequest {
 public:
  int Encode() override { return EncodeOperationUrl(*this); }
  int Decode(const char* t, uint32_t n) override { return DecodeRequireBody(*this, t, n); }
};

// While a test runs, the rows of kLogin and kSnap create the test classes;
// otherwise they forward to whatever the families registered.
bool gActive = false;
MessageCreator gSaved[4] = {};

template <typename T, uint32_t Op, int Slot>
KGMMessage* Create() {
  if (!gActive) return gSaved[Slot] ? gSaved[Slot]() : nullptr;
  T* m = new (std::nothrow) T;
  if (m) m->operation = Op;
  return m;
}

class FactoryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    const OperationEntry* login = FindOperationById(kLogin);
    const OperationEntry* snap = FindOperationById(kSnap);
    gSaved[0] = login->requestCreator;
    gSaved[1] = login->responseCreator;
    gSaved[2] = snap->requestCreator;
    gSaved[3] = snap->responseCreator;
    const OperationCreators rows[] = {
        {kLogin, &Create<LoginRequest, kLogin, 0>, &Create<LoginResponse, kLogin, 1>},
        {kSnap, &Create<SnapRequest, kSnap, 2>, &Create<LoginResponse, kSnap, 3>},
    };
    RegisterOperationCreators(rows, 2);
  }
  void SetUp() override {
    gActive = true;
    baseline_ = LiveMessageCount();
  }
  void TearDown() override {
    gActive = false;
    EXPECT_EQ(baseline_, LiveMessageCount());
  }

  // Parses `text` from a buffer with one spare byte, as the receive path has.
  KGMMessage* Parse(const std::string& text, int* consumed) {
    buffer_.assign(text.begin(), text.end());
    buffer_.push_back('\0');
    return KGMMessageFactory::ParseMessage(buffer_.data(), static_cast<uint32_t>(text.size()),
                                           consumed);
  }

  int32_t baseline_ = 0;
  std::vector<char> buffer_;
};

std::string Head(const std::string& startLine, const std::string& asynch,
                 const std::string& body = "", int contentLength = -1) {
  if (contentLength < 0) contentLength = static_cast<int>(body.size());
  return startLine + "\r\nContent-Length: " + std::to_string(contentLength) + "\r\n" + asynch +
         "\r\n\r\n" + body;
}

}  // namespace

TEST_F(FactoryTest, MessagesBecomeTheirClasses) {
  const struct {
    const char* name;
    std::string text;
    bool response;
    uint32_t operation;
  } cases[] = {
      {"response", Head("HTTP/1.1 200 OK",
                        "KGM_Asynch:operation=cuLogin&session=5&sequence=6&unit=PCS&id=7", "<x/>"),
       true, kLogin},
      {"POST request", Head("POST http://h:1/cuLogin HTTP/1.1",
                            "KGM_Asynch:operation=cuLogin&session=5&sequence=6&unit=PCS&id=7", "a=1"),
       false, kLogin},
      {"GET request", Head("GET http://h:1/cuSnapPic? HTTP/1.1",
                           "KGM_Asynch:operation=cuSnapPic&session=5&sequence=6&unit=PCS&id=7"),
       false, kSnap},
      {"no '&' after the name", Head("POST /x HTTP/1.1", "KGM_Asynch:id=7&operation=cuLogin"),
       false, kLogin},
  };
  for (const auto& c : cases) {
    int consumed = 12345;
    KGMMessage* m = Parse(c.text, &consumed);
    ASSERT_NE(nullptr, m) << c.name;
    EXPECT_EQ(static_cast<int>(c.text.size()), consumed) << c.name;
    EXPECT_EQ(c.operation, m->operation) << c.name;
    if (c.operation == kLogin && c.response) {
      EXPECT_NE(nullptr, dynamic_cast<LoginResponse*>(m)) << c.name;
    } else if (c.operation == kLogin) {
      EXPECT_NE(nullptr, dynamic_cast<LoginRequest*>(m)) << c.name;
    } else {
      EXPECT_NE(nullptr, dynamic_cast<SnapRequest*>(m)) << c.name;
    }
    EXPECT_EQ(7u, m->id) << c.name;
    m->Release();
  }
}

TEST_F(FactoryTest, UnknownOperationsBecomeUnknownPackets) {
  const struct {
    const char* name;
    std::string text;
    bool response;
  } cases[] = {
      {"name not in table", Head("POST /x HTTP/1.1", "KGM_Asynch:operation=noSuchOp&id=2"), false},
      {"other letter case", Head("HTTP/1.1 200 OK", "KGM_Asynch:operation=culogin&id=2"), true},
      {"no KGM_Asynch line", Head("POST /x?operation=cuLogin& HTTP/1.1", "X-Other: 1"), false},
      {"known row without creator", Head("POST /x HTTP/1.1", "KGM_Asynch:operation=invalidOperation&id=2"), false},
  };
  for (const auto& c : cases) {
    int consumed = 0;
    KGMMessage* m = Parse(c.text, &consumed);
    ASSERT_NE(nullptr, m) << c.name;
    EXPECT_EQ(static_cast<int>(c.text.size()), consumed);
    if (c.response) {
      EXPECT_NE(nullptr, dynamic_cast<KGMUnknownPacketResponse*>(m)) << c.name;
    } else {
      auto* r = dynamic_cast<KGMUnknownPacketRequest*>(m);
      ASSERT_NE(nullptr, r) << c.name;
      EXPECT_EQ(METHOD_POST, r->method);
    }
    EXPECT_EQ(0u, m->operation) << c.name;
    m->Release();
  }
}

TEST_F(FactoryTest, ClassAndOperationAlwaysAgree) {
  // The URL and an earlier header say cuLogin; the KGM_Asynch line says
  // cuSnapPic. The object must be a cuSnapPic object carrying its id.
  std::string text =
      "POST http://h:1/x?operation=cuLogin&a=1 HTTP/1.1\r\nContent-Length: 0\r\n"
      "X-Note: operation=cuLogin&\r\nKGM_Asynch:operation=cuSnapPic&id=1\r\n\r\n";
  int consumed = 0;
  KGMMessage* m = Parse(text, &consumed);
  ASSERT_NE(nullptr, m);
  EXPECT_NE(nullptr, dynamic_cast<SnapRequest*>(m));
  EXPECT_EQ(kSnap, m->operation);
  m->Release();

  // Two KGM_Asynch lines: the later key wins, for the class as for the field.
  text = Head("POST /x HTTP/1.1", "KGM_Asynch:operation=cuLogin&id=1\r\nKGM_Asynch:operation=cuSnapPic");
  m = Parse(text, &consumed);
  ASSERT_NE(nullptr, m);
  EXPECT_NE(nullptr, dynamic_cast<SnapRequest*>(m));
  EXPECT_EQ(kSnap, m->operation);
  EXPECT_EQ(1u, m->id);
  m->Release();

  // A line that a header-table entry takes is never a KGM_Asynch line.
  text = Head("POST /x HTTP/1.1", "From: KGM_Asynch:operation=cuLogin");
  m = Parse(text, &consumed);
  ASSERT_NE(nullptr, m);
  EXPECT_NE(nullptr, dynamic_cast<KGMUnknownPacketRequest*>(m));
  EXPECT_EQ(0u, m->operation);
  m->Release();
}

TEST_F(FactoryTest, RefusedTexts) {
  const struct {
    const char* name;
    std::string text;
    int consumed;  // 99: left untouched
  } cases[] = {
      {"no blank line", "POST /x HTTP/1.1\r\nContent-Length: 0\r\n", 99},
      {"blank line first", "\r\n\r\nPOST /x HTTP/1.1\r\n\r\n", 99},
      {"RTSP text", Head("DESCRIBE rtsp://x RTSP/1.0", "KGM_Asynch:operation=cuLogin"), 99},
      {"garbage", "hello\r\n\r\n", 99},
      // Recognised after trimming, but the start line itself is empty.
      {"leading blank line", "\r\n" + Head("POST /x HTTP/1.1", "KGM_Asynch:operation=cuLogin"), -1},
      {"body incomplete, DecodeCheckLength",
       Head("POST /x HTTP/1.1", "KGM_Asynch:operation=cuLogin&id=1", std::string(40, 'b'), 100), -2},
      {"body incomplete, DecodeRequireBody",
       Head("POST /x HTTP/1.1", "KGM_Asynch:operation=cuSnapPic&id=1", std::string(40, 'b'), 100), -1},
      {"unknown packet, body incomplete",
       Head("POST /x HTTP/1.1", "KGM_Asynch:operation=zz&id=1", std::string(40, 'b'), 100), -2},
  };
  for (const auto& c : cases) {
    int consumed = 99;
    EXPECT_EQ(nullptr, Parse(c.text, &consumed)) << c.name;
    EXPECT_EQ(c.consumed, consumed) << c.name;
  }
  // A large body: the head and the first 8192 bytes are taken.
  std::string large = Head("POST /x HTTP/1.1", "KGM_Asynch:operation=zz", std::string(9000, 'b'), 20000);
  int consumed = 0;
  KGMMessage* m = Parse(large, &consumed);
  ASSERT_NE(nullptr, m);
  EXPECT_EQ(static_cast<int>(large.size()) - 9000 + 8192, consumed);
  m->Release();
}

TEST_F(FactoryTest, CreateResponseCopiesAddressing) {
  LoginRequest request;
  request.operation = kLogin;
  std::strcpy(request.version, "2.0");
  request.unit = 12;
  request.session = 1;
  request.sequence = 2;
  request.id = 3;
  std::strcpy(request.useless, "ab");
  KGMMessage* response = KGMMessageFactory::CreateResponse(&request, 404, "Not Found");
  ASSERT_NE(nullptr, response);
  auto* typed = dynamic_cast<LoginResponse*>(response);
  ASSERT_NE(nullptr, typed);
  EXPECT_STREQ("2.0", typed->version);
  EXPECT_EQ(12u, typed->unit);
  EXPECT_EQ(kLogin, typed->operation);
  EXPECT_EQ(1u, typed->session);
  EXPECT_EQ(2u, typed->sequence);
  EXPECT_EQ(3u, typed->id);
  EXPECT_EQ(404, typed->status);
  EXPECT_STREQ("Not Found", typed->reason);
  EXPECT_STREQ("", typed->useless);
  response->Release();

  request.operation = 0;
  response = KGMMessageFactory::CreateResponse(&request, 200, "OK");
  ASSERT_NE(nullptr, response);
  EXPECT_NE(nullptr, dynamic_cast<KGMUnknownPacketResponse*>(response));
  EXPECT_EQ(0u, response->operation);
  response->Release();
  EXPECT_EQ(nullptr, KGMMessageFactory::CreateResponse(nullptr, 200, "OK"));
}

TEST_F(FactoryTest, UnknownPacketEncodes) {
  KGMMessage* m = CreateUnknownPacketRequest();
  auto* r = static_cast<KGMUnknownPacketRequest*>(m);
  std::strcpy(r->host, "h");
  r->port = 7;
  ASSERT_EQ(0, m->Encode());
  EXPECT_EQ(
      "POST http://h:7/invalidOperation HTTP/1.1\r\nContent-Length: 0\r\n"
      "KGM_Asynch:operation=invalidOperation&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n",
      std::string(r->head, r->encodedLength));
  m->Release();
}

TEST_F(FactoryTest, ADecodeThatThrowsIsARefusedText) {
  gDecodeThrows = true;
  int consumed = 99;
  KGMMessage* m = Parse(Head("POST http://h:1/cuLogin HTTP/1.1", "KGM_Asynch:operation=cuLogin"),
                        &consumed);
  gDecodeThrows = false;
  EXPECT_EQ(nullptr, m);
  EXPECT_EQ(-1, consumed);
}
