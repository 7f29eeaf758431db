// Every class of the login, query, IVS, cruise and matrix rows made by its
// creator, sent and received back through the factory; and the classes
// that own memory free what a caller put into them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "messages/cu/AreaPictureQueryMessages.h"
#include "messages/cu/CruiseLoadMessages.h"
#include "messages/cu/DeviceQueryMessages.h"
#include "messages/cu/DiagnosisQueryMessages.h"
#include "messages/cu/IvsMessages.h"
#include "messages/cu/ListQueryMessages.h"
#include "messages/cu/LoginMessages.h"
#include "messages/cu/MatrixMessages.h"
#include "messaging/HTTPCommon.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;
using namespace msgtest::whole_is_one;

const uint32_t kOperations[] = {41,  43,  44,  48,  63,  76,  81,  87,  89,   90,   95,
                                147, 148, 149, 151, 152, 156, 157, 161, 173,  174,  323,
                                324, 325, 326, 353, 1010, 1016, 1020, 1022, 1025};

std::string Body(KGMMessage& m) {
  std::string text = EncodedText(m);
  size_t end = text.find("\r\n\r\n");
  return end == std::string::npos ? "" : text.substr(end + 4);
}

TEST(LoginQueryRoundTrip, EveryClassComesBackAsItself) {
  EXPECT_EQ(31u, std::size(kOperations));
  for (uint32_t op : kOperations) {
    for (bool request : {true, false}) {
      SCOPED_TRACE(std::to_string(op) + (request ? " request" : " response"));
      Owned<> sent(request ? NewRequestOf(op) : NewResponseOf(op));
      ASSERT_NE(nullptr, sent.raw());
      if (request) {
        auto& r = static_cast<KGMMessageRequest&>(*sent.raw());
        EXPECT_EQ(METHOD_POST, r.method);
        // Bodies of their own build the URL; the others send the sender's.
        std::strcpy(r.url, "http://10.0.0.1:80/x");
      }
      sent.raw()->sequence = 9;
      ASSERT_EQ(0, sent.raw()->Encode());
      Owned<> back(ParseText(EncodedText(*sent.raw())));
      ASSERT_NE(nullptr, back.raw());
      EXPECT_EQ(typeid(*sent.raw()), typeid(*back.raw()));
      EXPECT_EQ(9u, back.raw()->sequence);
      if (request) std::strcpy(static_cast<KGMMessageRequest&>(*back.raw()).url, "http://10.0.0.1:80/x");
      // Encoding a decoded message rebuilds its own pairs in place.
      ASSERT_EQ(0, back.raw()->Encode());
      EXPECT_EQ(Body(*sent.raw()), Body(*back.raw()));
      if (request) {
        Owned<> answer(KGMMessageFactory::CreateResponse(back.raw(), 200, "OK"));
        ASSERT_NE(nullptr, answer.raw());
        Owned<> made(NewResponseOf(op));
        EXPECT_EQ(typeid(*made.raw()), typeid(*answer.raw()));
      }
    }
  }
}

// Every prefix of a sent text, and the text with its body bytes turned
// into markup characters, decodes to a result and never past its bytes
// (the sanitizer builds watch the reads).
TEST(LoginQueryRoundTrip, CutAndGarbledTextsDecodeToAResult) {
  for (uint32_t op : kOperations) {
    for (bool request : {true, false}) {
      SCOPED_TRACE(std::to_string(op) + (request ? " request" : " response"));
      Owned<> sent(request ? NewRequestOf(op) : NewResponseOf(op));
      ASSERT_NE(nullptr, sent.raw());
      if (request) std::strcpy(static_cast<KGMMessageRequest&>(*sent.raw()).url, "http://h:1/x");
      ASSERT_EQ(0, sent.raw()->Encode());
      const std::string text = EncodedText(*sent.raw());
      const size_t head = text.find("\r\n\r\n") + 4;
      std::string garbled = text;
      for (size_t i = head; i < garbled.size(); ++i) garbled[i] = "<&=>/\"x"[i % 7];
      for (const std::string& whole : {text, garbled}) {
        for (size_t n = 0; n <= whole.size(); n += (n < head ? 7 : 1)) {
          std::vector<char> bytes(whole.begin(), whole.begin() + static_cast<long>(n));
          bytes.push_back('\0');
          Owned<> into(request ? NewRequestOf(op) : NewResponseOf(op));
          int r = into.raw()->Decode(bytes.data(), static_cast<uint32_t>(n));
          EXPECT_TRUE(r == -1 || r == -2 || r > 0) << n << ": " << r;
        }
      }
    }
  }
}

// A caller fills an owning class; releasing it frees every member once
// (the sanitizer builds report a leak or a second free).
TEST(LoginQueryRoundTrip, OwningClassesFreeWhatACallerFilled) {
  const int32_t baseline = LiveMessageCount();
  const struct {
    uint32_t op;
    bool request;
    std::function<void(KGMMessage&)> fill;
  } rows[] = {
      {41, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCULoginRequest&>(m);
         r._macAddr.assign(5000, 'm');
         r.response.assign(300, 'r');
         r.realm.assign(400, 'q');
         r.nonce.assign(500, 'n');
         r.cuVersion.assign(600, 'v');
       }},
      {41, false,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCULoginResponse&>(m);
         r.realm.assign(1000, 'r');
         r.nonce.assign(1000, 'n');
       }},
      {44, false,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetFileResponse&>(m);
         r.handles["a"] = 0x1234;
         for (int i = 0; i < 20; ++i) {
           KGMCUGetFileResponse::FileRecord& record = r.records["f" + std::to_string(i)];
           record.name = std::string(100, 'x');
           record.values.assign(50, 7u);
         }
       }},
      {156, false,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetServerListResponse&>(m);
         r.servers["pts"].assign(10, std::string(64, 's'));
         r.attributes["k"] = std::string(64, 'v');
       }},
      {323, false, [](KGMMessage& m) { static_cast<KGMCUGetDomainInfoResponse&>(m).domains.assign(99, 1); }},
      {324, false,
       [](KGMMessage& m) {
         static_cast<KGMCUGetDomainADSByIdResponse&>(m).addresses["d"].assign(5, "10.0.0.1");
       }},
      {1025, false,
       [](KGMMessage& m) {
         auto& d = static_cast<KGMCUGetDeviceInfoResponse&>(m).data;
         ASSERT_TRUE(d.SetBody("body", 4));
         ASSERT_TRUE(d.SetText("text", 4));
       }},
      {1010, false, [](KGMMessage& m) { ASSERT_TRUE(static_cast<KGMCUGetAreaInfoResponse&>(m).data.SetBody("b", 1)); }},
      {1016, false, [](KGMMessage& m) { ASSERT_TRUE(static_cast<KGMCUGetAreaPointsResponse&>(m).data.SetText("t", 1)); }},
      {1022, false, [](KGMMessage& m) { ASSERT_TRUE(static_cast<KGMCUGetPicInfoResponse&>(m).data.SetBody("p", 1)); }},
      {87, false, [](KGMMessage& m) { ASSERT_TRUE(static_cast<KGMCULoadDataResponse&>(m).data.SetBody("d", 1)); }},
      {90, true, [](KGMMessage& m) { ASSERT_TRUE(static_cast<KGMCUMatrixStartRequest&>(m).data.SetBody("s", 1)); }},
      {147, true,
       [](KGMMessage& m) { ASSERT_TRUE(static_cast<KGMCUMatrixControlRequest&>(m).data.SetText("c", 1)); }},
      {149, true, [](KGMMessage& m) { ASSERT_TRUE(static_cast<KGMIvsAlarmRequest&>(m).data.SetBody("a", 1)); }},
      {151, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMIvsAlarmPicRequest&>(m);
         r.picture.reset(new uint8_t[64]());
         r.pictureLength = 64;
       }},
      {152, false,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMGetIvsAlarmPicResponse&>(m);
         r.picture.reset(new uint8_t[32]());
         r.pictureLength = 32;
         r.info.reset(new uint8_t[8]());
         r.infoLength = 8;
       }},
      {325, false,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUQueryDiagnosisIdResponse&>(m);
         r.buffer.reset(new uint8_t[16]());
         r.bufferLength = 16;
         r.records.resize(300);
       }},
      {326, false,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUQueryDiagnosisCountResponse&>(m);
         r.buffer.reset(new uint8_t[16]());
         r.bufferLength = 16;
         r.records.resize(300);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.op);
    KGMMessage* m = row.request ? NewRequestOf(row.op) : NewResponseOf(row.op);
    ASSERT_NE(nullptr, m);
    m->AddRef();
    row.fill(*m);
    EXPECT_EQ(baseline + 1, LiveMessageCount());
    m->Release();
    EXPECT_EQ(baseline, LiveMessageCount());
  }
}

}  // namespace
