// User status, relations, client-to-client documents and news: their wire
// texts and what their decoders take.
#include "messages/management/NewsMessages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ManagementTestSupport.h"

using namespace mgmt_test;

namespace {

const char kUselessBody[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <useless></useless>\n</body>\n";

TEST(NewsMessages, Golden) {
  const GoldenCase cases[] = {
      {"user status, body cleared first", 2047, true,
       With<KGMCUUserStatRequest>([](auto& m) {
         std::strcpy(m.body, "stale=1&");
         m.status = 3;
       }),
       "POST http://h:8080/userStat HTTP/1.1", "application/octet-stream", "status=3"},
      {"user status unsigned", 2047, true,
       With<KGMCUUserStatRequest>([](auto& m) { m.status = 4294967295u; }),
       "POST http://h:8080/userStat HTTP/1.1", "application/octet-stream",
       "status=4294967295"},
      {"user status answer", 2047, false, nullptr, "HTTP/1.1 200 OK", "text/xml", kUselessBody},
      {"relation", 2051, true,
       With<KGMCU_NotifyRelationRequest>([](auto& m) {
         m._flag = 1;
         std::strcpy(m._userId, "u1");
         std::strcpy(m._domainId, "d1");
       }),
       "POST http://h:8080/CU_NotifyRelation HTTP/1.1", "application/octet-stream",
       "_flag=1&_userId=u1&_domainId=d1"},
      {"user cameras, signed flag", 2052, true,
       With<KGMCU_GetUserCameraIdRequest>([](auto& m) { m._flag = 4294967295u; }),
       "POST http://h:8080/CU_GetUserCameraId HTTP/1.1", "application/octet-stream",
       "_flag=-1&_userId=&_domainId="},
      {"client to client under the sender's root", 2053, true,
       With<KGMCUToCURequest>([](auto& m) {
         m.document.rootName = "r";
         std::strcpy(m.from, "a");
         std::strcpy(m.to, "b");
         m.grade = 5;
       }),
       "POST http://h:8080/CU_CUToCU HTTP/1.1", "text/xml",
       "<?xml version=\"1.0\"?>\n<r>\n\t<from>a</from>\n\t<grade>5</grade>\n\t<to>b</to>\n</r>\n"},
      {"client to client: signed grade, sender's entries kept", 2053, true,
       With<KGMCUToCURequest>([](auto& m) {
         m.document.rootName = "r";
         m.document.entries["msg"] = "hi";
         m.grade = 4294967295u;
       }),
       "POST http://h:8080/CU_CUToCU HTTP/1.1", "text/xml",
       "<?xml version=\"1.0\"?>\n<r>\n\t<from></from>\n\t<grade>-1</grade>\n\t<msg>hi</msg>\n\t<to></to>\n"
       "</r>\n"},
      {"client to client without a root: the body as it stands", 2053, true,
       With<KGMCUToCURequest>([](auto& m) { std::strcpy(m.from, "a"); }),
       "POST http://h:8080/CU_CUToCU HTTP/1.1", "text/xml", ""},
      {"client to client answer", 2053, false,
       With<KGMCUToCUResponse>([](auto& m) {
         m.document.rootName = "r";
         std::strcpy(m.from, "b");
         std::strcpy(m.to, "a");
       }),
       "HTTP/1.1 200 OK", "text/xml",
       "<?xml version=\"1.0\"?>\n<r>\n\t<from>b</from>\n\t<to>a</to>\n</r>\n"},
      {"news", 2057, true,
       With<KGMCU_GetNewsRequest>([](auto& m) {
         m._type = 2;
         std::strcpy(m._new, "hello");
       }),
       "POST http://h:8080/CU_GetNews HTTP/1.1", "application/octet-stream",
       "_type=2&_new=hello"},
      {"news notice", 2058, true,
       With<KGMCU_NotifyNewsRequestRequest>([](auto& m) { std::strcpy(m._newsId, "77"); }),
       "POST http://h:8080/CU_NotifyNewsRequest HTTP/1.1", "application/octet-stream",
       "_flag=0&_newsId=77"},
      {"news answer", 2057, false, nullptr, "HTTP/1.1 200 OK", "-", ""},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(NewsMessages, Decode) {
  const DecodeCase cases[] = {
      {"status with another pair", 2047, true, RequestText("userStat", "status=3&x=1"), nullptr,
       kConsumed, With<KGMCUUserStatRequest>([](auto& m) { EXPECT_EQ(3u, m.status); })},
      {"status whole", 2047, true, RequestText("userStat", "status=4294967295"), nullptr,
       kConsumed,
       With<KGMCUUserStatRequest>([](auto& m) { EXPECT_EQ(4294967295u, m.status); })},
      {"status without \"=\" leaves the field", 2047, true, RequestText("userStat", "status"),
       With<KGMCUUserStatRequest>([](auto& m) { m.status = 7; }), kConsumed,
       With<KGMCUUserStatRequest>([](auto& m) { EXPECT_EQ(7u, m.status); })},
      {"status behind a leading &", 2047, true, RequestText("userStat", "&status=3"),
       With<KGMCUUserStatRequest>([](auto& m) { m.status = 7; }), kConsumed,
       With<KGMCUUserStatRequest>([](auto& m) { EXPECT_EQ(7u, m.status); })},
      {"status short: -1", 2047, true, RequestText("userStat", "status=3", 20), nullptr, -1,
       nullptr},
      {"relation: cut widths, -1 flag", 2051, true,
       RequestText("CU_NotifyRelation",
                   "_flag=-1&_userId=" + Repeat('u', 3100) + "&_domainId=" + Repeat('d', 600)),
       nullptr, kConsumed, With<KGMCU_NotifyRelationRequest>([](auto& m) {
         EXPECT_EQ(4294967295u, static_cast<uint32_t>(m._flag));
         EXPECT_EQ(Repeat('u', 3071), m._userId);
         EXPECT_EQ(Repeat('d', 511), m._domainId);
       })},
      {"relation: absent keys read 0 and empty", 2052, true,
       RequestText("CU_GetUserCameraId", "_userId=u"),
       With<KGMCU_GetUserCameraIdRequest>([](auto& m) {
         m._flag = 3;
         std::strcpy(m._domainId, "old");
       }),
       kConsumed, With<KGMCU_GetUserCameraIdRequest>([](auto& m) {
         EXPECT_EQ(0, m._flag);
         EXPECT_STREQ("u", m._userId);
         EXPECT_STREQ("", m._domainId);
       })},
      {"client to client: cut from, -1 grade, entries kept", 2053, true,
       RequestText("CU_CUToCU",
                   "<r><from>" + Repeat('f', 1100) + "</from><grade>-1</grade></r>"),
       With<KGMCUToCURequest>([](auto& m) {
         m.document.entries["keep"] = "k";
         std::strcpy(m.to, "old");
       }),
       kConsumed, With<KGMCUToCURequest>([](auto& m) {
         EXPECT_EQ(Repeat('f', 1023), m.from);
         EXPECT_STREQ("", m.to);
         EXPECT_EQ(4294967295u, m.grade);
         EXPECT_EQ("r", m.document.rootName);
         EXPECT_STREQ("k", m.document.Get("keep"));
       })},
      {"client to client not XML is no error", 2053, true, RequestText("CU_CUToCU", "from=a"),
       nullptr, kConsumed,
       With<KGMCUToCURequest>([](auto& m) { EXPECT_STREQ("", m.from); })},
      {"client to client short: -1", 2053, true, RequestText("CU_CUToCU", "<r/>", 40), nullptr,
       -1, nullptr},
      {"client to client answer short: -2", 2053, false, ResponseText("CU_CUToCU", "<r/>", 40),
       nullptr, -2, nullptr},
      {"client to client answer", 2053, false,
       ResponseText("CU_CUToCU", "<r><to>x</to><from>y</from></r>"), nullptr, kConsumed,
       With<KGMCUToCUResponse>([](auto& m) {
         EXPECT_STREQ("y", m.from);
         EXPECT_STREQ("x", m.to);
       })},
      {"news text cut to 1023", 2057, true, RequestText("CU_GetNews", "_new=" + Repeat('n', 1100)),
       nullptr, kConsumed,
       With<KGMCU_GetNewsRequest>([](auto& m) { EXPECT_EQ(Repeat('n', 1023), m._new); })},
      {"news notice", 2058, true, RequestText("CU_NotifyNewsRequest", "_newsId=77&_flag=2"),
       nullptr, kConsumed, With<KGMCU_NotifyNewsRequestRequest>([](auto& m) {
         EXPECT_EQ(2, m._flag);
         EXPECT_STREQ("77", m._newsId);
       })},
      {"news request short: -1", 2057, true, RequestText("CU_GetNews", "_type=1", 30), nullptr,
       -1, nullptr},
      {"news answer short: -2", 2057, false, ResponseText("CU_GetNews", Repeat('a', 60), 100),
       nullptr, -2, nullptr},
      {"news notice answer short: -1", 2058, false,
       ResponseText("CU_NotifyNewsRequest", Repeat('a', 60), 100), nullptr, -1, nullptr},
      {"relation answer short: -2", 2051, false,
       ResponseText("CU_NotifyRelation", "a", 10), nullptr, -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A decoded document goes out again with its root and elements and with
// "from", "grade" and "to" replaced by the fields.
TEST(NewsMessages, DecodedDocumentIsSentOnWithTheFields) {
  Owned m(Create(2053, true));
  std::string text = RequestText("CU_CUToCU", "<r><from>a</from><x>1</x><grade>2</grade></r>");
  ASSERT_GT(m->Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
  auto* request = dynamic_cast<KGMCUToCURequest*>(m.p);
  std::strcpy(request->from, "z");
  request->grade = 9;
  ASSERT_EQ(0, m->Encode());
  EXPECT_EQ(
      "<?xml version=\"1.0\"?>\n<r>\n\t<from>z</from>\n\t<grade>9</grade>\n\t<to></to>\n\t<x>1</x>\n"
      "</r>\n",
      Split(*m.p).body);
}

// News and relation texts holding "&" or "=" are refused at Encode.
TEST(NewsMessages, TextWithSeparatorsIsRefused) {
  Owned news(Prepared(2057, true, With<KGMCU_GetNewsRequest>([](auto& r) {
                        std::strcpy(r._new, "a&_type=9");
                      })));
  EXPECT_EQ(-1, news->Encode());
  Owned notice(Prepared(2058, true, With<KGMCU_NotifyNewsRequestRequest>([](auto& r) {
                          std::strcpy(r._newsId, "7=8");
                        })));
  EXPECT_EQ(-1, notice->Encode());
  Owned relation(Prepared(2051, true, With<KGMCU_NotifyRelationRequest>([](auto& r) {
                            std::strcpy(r._userId, "u1&_flag=1");
                          })));
  EXPECT_EQ(-1, relation->Encode());
}

}  // namespace
