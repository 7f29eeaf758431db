// Message subscription and notification messages.
#include "messages/server/SubscriptionMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

// Pins how subscriptions (operation 29) and notifications (operation 30) are written and read. The
// difficult part is the notification's payload: raw bytes at the end of a key=value body, with a
// separate size that has to agree with what really arrived. Golden rows cover encoding, decode
// rows cover received texts including odd sizes and misplaced data, and two further tests cover
// repeated encoding and refused payloads.
const char* const kForm = "application/octet-stream";
// The length is spelled out because a string built from the literal alone would end at the NUL and
// hold just "AB".
const std::string kPayload("AB\0CD", 5);

// Copies by length so that a NUL inside the payload, and the bytes after it, are kept. The payload
// has to fit into the message's data array.
void SetPayload(KGMMessage& m, uint32_t type, const std::string& payload) {
  auto& r = As<KGMMessageNotifyRequest>(m);
  r.msgtype = type;
  std::memcpy(r.data, payload.data(), payload.size());
  r.size = static_cast<uint32_t>(payload.size());
}

TEST(SubscriptionMessages, Golden) {
  const Golden cases[] = {
      {"subscription writes the port before the address", 29, false,
       [](KGMMessage& m) {
         auto& r = As<KGMMessageSubscribeRequest>(m);
         r.type = 3;
         std::strcpy(r.ip, "10.0.0.5");
         r.port = 8000;
       },
       "POST http://h:7/msgSubscribe HTTP/1.1", kForm, "type=3&port=8000&ip=10.0.0.5&useless="},
      {"notification with a NUL in its payload", 30, false,
       [](KGMMessage& m) { SetPayload(m, 2, kPayload); }, "POST http://h:7/msgNotify HTTP/1.1",
       kForm, "msgtype=2&size=5&data=" + kPayload},
      {"notification without payload", 30, false, nullptr, "POST http://h:7/msgNotify HTTP/1.1",
       kForm, "msgtype=0&size=0&data="},
      {"subscription answer", 29, true, nullptr, "HTTP/1.1 200 OK", "text/xml", UselessXml()},
      {"notification answer", 30, true, nullptr, "HTTP/1.1 200 OK", "text/xml", UselessXml()},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

const uint8_t* Data(KGMMessage& m) { return As<KGMMessageNotifyRequest>(m).data; }
uint32_t Size(KGMMessage& m) { return As<KGMMessageNotifyRequest>(m).size; }
// Used before decoding: a first byte that is still 'z' afterwards proves that the payload was left
// alone.
void Mark(KGMMessage& m) { std::memset(As<KGMMessageNotifyRequest>(m).data, 'z', 8); }

TEST(SubscriptionMessages, Decode) {
  // Longer than the 1024 bytes a notification takes, so the cut comes from that limit and not from
  // the text running out.
  const std::string big(1100, 'p');
  // The two answers differ in strictness: a missing "useless" is accepted for the notification,
  // but a root other than "body" gives -1 for the subscription.
  const DecodeCase cases[] = {
      {"subscription", 29, false, RequestText("msgSubscribe", "port=65536&ip=a&useless=abcd&type=4"),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMMessageSubscribeRequest>(m);
         // 65536 is 2^16, so the low 16 bits that remain are 0.
         EXPECT_EQ(0, r.port);
         EXPECT_STREQ("a", r.ip);
         EXPECT_EQ(4u, r.type);
         EXPECT_STREQ("abc", m.useless);
       }},
      {"notification with a NUL in its payload", 30, false,
       RequestText("msgNotify", "msgtype=2&size=5&data=" + kPayload), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(2u, As<KGMMessageNotifyRequest>(m).msgtype);
         EXPECT_EQ(5u, Size(m));
         // Built with an explicit length, since a comparison as C strings would stop at the NUL
         // after "AB".
         EXPECT_EQ(kPayload, std::string(reinterpret_cast<const char*>(Data(m)), 5));
       }},
      {"data not last and a last pair other than data are ignored", 30, false,
       RequestText("msgNotify", "data=XY&size=2&msgtype=3"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(2u, Size(m));
         // msgtype=3 is the last pair, and that place is looked at for data alone, so the value is
         // not stored.
         EXPECT_EQ(0u, As<KGMMessageNotifyRequest>(m).msgtype);
         EXPECT_EQ('z', Data(m)[0]);
       },
       Mark},
      {"an & in the payload ends the data pair mid-walk", 30, false,
       RequestText("msgNotify", "msgtype=1&size=3&data=A&B"), kWhole,
       [](KGMMessage& m) {
         // The "&" splits "data=A&B", which leaves "B" as the last pair. No payload is taken, yet
         // size keeps the 3 it was given.
         EXPECT_EQ(3u, Size(m));
         EXPECT_EQ('z', Data(m)[0]);
       },
       Mark},
      {"size 0 leaves the payload", 30, false, RequestText("msgNotify", "msgtype=1&size=0&data="), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(0u, Size(m));
         EXPECT_EQ('z', Data(m)[0]);
       },
       Mark},
      {"a size beyond the bytes received takes only those", 30, false,
       RequestText("msgNotify", "msgtype=1&size=2000&data=ABCDE"), kWhole,
       [](KGMMessage& m) {
         // The size is lowered from 2000 to the 5 bytes present, so it can be used as the
         // payload's length.
         EXPECT_EQ(5u, Size(m));
         EXPECT_EQ(0, std::memcmp(Data(m), "ABCDE", 5));
       }},
      {"a size beyond 1024 takes 1024", 30, false,
       RequestText("msgNotify", "msgtype=1&size=4294967295&data=" + big), kWhole,
       [](KGMMessage& m) {
         // The smallest of three numbers wins: 4294967295 claimed, 1100 received, 1024 allowed.
         EXPECT_EQ(1024u, Size(m));
         EXPECT_EQ('p', Data(m)[1023]);
       }},
      {"a bare data rest takes nothing", 30, false, RequestText("msgNotify", "size=9&data"), kWhole,
       [](KGMMessage& m) {
         // Without "=" there is no payload, so the size drops from 9 to 0.
         EXPECT_EQ(0u, Size(m));
         EXPECT_EQ('z', Data(m)[0]);
       },
       Mark},
      {"short notification: -1", 30, false, RequestText("msgNotify", "size=1&data=A", 40), -1, nullptr},
      {"answer without useless", 30, true, ResponseText("msgNotify", XmlLines("")), kWhole, nullptr},
      {"answer without body root: -1", 29, true, ResponseText("msgSubscribe", "<x/>"), -1, nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

TEST(SubscriptionMessages, NotificationEncodesTheSameTextTwice) {
  Owned m(Create(30, false));
  ASSERT_NE(nullptr, m.p);
  SetPayload(*m.p, 2, kPayload);
  ASSERT_EQ(0, m->Encode());
  const std::string first = EncodedText(*m.p);
  // The first call must leave nothing behind in the body that this one would add to.
  ASSERT_EQ(0, m->Encode());
  EXPECT_EQ(first, EncodedText(*m.p));
}

TEST(SubscriptionMessages, NotificationRefusesAPayloadItCannotHold) {
  struct Case {
    const char* name;
    uint32_t size;
    size_t prefilled;
  } cases[] = {
      {"size above 1024", 1025, 0},
      {"payload beyond the body's 8191 characters", 1024, 7800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Owned m(Create(30, false));
    ASSERT_NE(nullptr, m.p);
    // Text already in the body counts towards the limit: 7800 + 1024 = 8824, more than 8191 even
    // before the keys are added.
    std::memset(m->Http().body, 'b', c.prefilled);
    // Setting the size is enough, because the refusal depends on the length and not on the bytes;
    // 1025 is the first value too large.
    As<KGMMessageNotifyRequest>(*m.p).size = c.size;
    EXPECT_EQ(-1, m->Encode());
  }
}

}  // namespace
