// Patrol messages: the record bodies pair by pair, the refresh URL, and
// what the record decoders take.
#include "messages/management/PatrolMessages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ManagementTestSupport.h"

using namespace mgmt_test;

namespace {

const char kFormType[] = "application/x-www-form-urlencoded;charset=UTF-8";

TEST(PatrolMessages, Golden) {
  const GoldenCase cases[] = {
      {"event", 2032, true,
       With<KGMCUPatrolEventRequest>([](auto& m) {
         m.id = 5;
         std::strcpy(m.eventid, "E1");
         std::strcpy(m.describe, "D");
         std::strcpy(m.remark, "R");
         m.opttype = 1;
       }),
       "POST http://h:8080/cuPatrolEvent HTTP/1.1", "application/octet-stream",
       "id=5&eventid=E1&describe=D&remark=R&opttype=1"},
      {"new person: every key, unsigned numbers", 2030, true,
       With<KGMCUPatrolPersonRequest>([](auto& m) { m.id = 4294967295u; }),
       "POST http://h:8080/cuPatrolPerson HTTP/1.1", "application/octet-stream",
       "id=4294967295&personid=&personname=&linkphone=&linkaddress=&groupid=&remark=&opttype=0"},
      {"address", 2031, true,
       With<KGMCUPatrolAddressRequest>([](auto& m) {
         std::strcpy(m.addressid, "A");
         m.state = 2;
       }),
       "POST http://h:8080/cuPatrolAddress HTTP/1.1", "application/octet-stream",
       "id=0&addressid=A&addressname=&groupid=&remark=&state=2&opttype=0"},
      {"stick", 2033, true, With<KGMCUPatrolStickRequest>([](auto& m) { m.sticktype = 7; }),
       "POST http://h:8080/cuPatrolStick HTTP/1.1", "application/octet-stream",
       "id=0&stickid=&stickattribute=&remark=&sticktype=7&opttype=0"},
      {"address groups", 2034, true,
       With<KGMCUPatrolAddressGroupsRequest>([](auto& m) { std::strcpy(m.picrootpath, "/p"); }),
       "POST http://h:8080/cuPatrolAddressGroups HTTP/1.1", "application/octet-stream",
       "id=0&groupid=&groupname=&picrootpath=/p&remark=&opttype=0"},
      {"call record ends with opttype", 2039, true,
       With<KGMCUPatrolCallRecordRequest>([](auto& m) {
         std::strcpy(m.patrolcalltime, "2026-01-02 03:04:05");
         m.opttype = 3;
       }),
       "POST http://h:8080/cuPatrolCallRecord HTTP/1.1", "application/octet-stream",
       "id=0&patrolcalltime=2026-01-02 03:04:05&personid=&addressid=&lowdomainuser=&"
       "lowdomainusergroup=&cappicrootpath=&remark=&state=0&opttype=3"},
      {"refresh: numbers in the URL, empty body", 2040, true,
       With<KGMWebPatrolMsgUpdateRequest>([](auto& m) {
         m.type = 2;
         m.act = 1;
         std::strcpy(m.body, "stale");
       }),
       "POST http://h:8080/customize-patrol/reflash.action?type=2&act=1 HTTP/1.1", kFormType,
       ""},
      {"refresh: signed type", 2040, true,
       With<KGMWebPatrolMsgUpdateRequest>([](auto& m) { m.type = 4294967295u; }),
       "POST http://h:8080/customize-patrol/reflash.action?type=-1&act=0 HTTP/1.1", kFormType,
       ""},
      {"line request as the sender left it", 2038, true, nullptr, "POST  HTTP/1.1", "-", ""},
      {"map groups with the sender's text", 2035, true,
       With<KGMCUPatrolMapGroupsRequest>([](auto& m) {
         std::strcpy(m.url, "http://x/y");
         std::strcpy(m.body, "b=1");
       }),
       "POST http://x/y HTTP/1.1", "-", "b=1"},
      {"answer", 2037, false, nullptr, "HTTP/1.1 200 OK", "-", ""},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(PatrolMessages, Decode) {
  const DecodeCase cases[] = {
      {"person: texts cut to their width", 2030, true,
       RequestText("cuPatrolPerson",
                   "id=5&personid=" + Repeat('p', 40) + "&personname=" + Repeat('n', 300) +
                       "&opttype=2"),
       nullptr, kConsumed, With<KGMCUPatrolPersonRequest>([](auto& m) {
         EXPECT_EQ(5u, m.id);
         EXPECT_EQ(Repeat('p', 31), m.personid);
         EXPECT_EQ(Repeat('n', 255), m.personname);
         EXPECT_EQ(2u, m.opttype);
       })},
      {"call time cut to 19", 2039, true,
       RequestText("cuPatrolCallRecord", "patrolcalltime=2026-01-02 03:04:05.678&opttype=1&"),
       nullptr, kConsumed, With<KGMCUPatrolCallRecordRequest>([](auto& m) {
         EXPECT_STREQ("2026-01-02 03:04:05", m.patrolcalltime);
         EXPECT_EQ(1u, m.opttype);
       })},
      {"missing opttype keeps its value", 2032, true,
       RequestText("cuPatrolEvent", "id=1&eventid=E"),
       With<KGMCUPatrolEventRequest>([](auto& m) { m.opttype = 6; }), kConsumed,
       With<KGMCUPatrolEventRequest>([](auto& m) {
         EXPECT_EQ(6u, m.opttype);
         EXPECT_STREQ("E", m.eventid);
       })},
      {"a token over 1023 is cut and the walk goes on", 2033, true,
       RequestText("cuPatrolStick", "remark=" + Repeat('r', 1100) + "&opttype=3"), nullptr,
       kConsumed, With<KGMCUPatrolStickRequest>([](auto& m) {
         EXPECT_EQ(Repeat('r', 255), m.remark);
         EXPECT_EQ(3u, m.opttype);
       })},
      {"a leading & ends the walk", 2031, true, RequestText("cuPatrolAddress", "&state=4"),
       nullptr, kConsumed,
       With<KGMCUPatrolAddressRequest>([](auto& m) { EXPECT_EQ(0u, m.state); })},
      {"blanks trimmed, -1 wraps", 2034, true,
       RequestText("cuPatrolAddressGroups", " opttype \t= -1 \r\n"), nullptr, kConsumed,
       With<KGMCUPatrolAddressGroupsRequest>([](auto& m) { EXPECT_EQ(4294967295u, m.opttype); })},
      {"record body short: -1", 2030, true, RequestText("cuPatrolPerson", "id=1", 50), nullptr,
       -1, With<KGMCUPatrolPersonRequest>([](auto& m) { EXPECT_EQ(0u, m.id); })},
      {"sender-body request short: -2", 2036, true, RequestText("cuPatrolLinePlan", "x", 50),
       nullptr, -2, nullptr},
      {"sender-body request whole", 2037, true, RequestText("cuPatrolRecord", "x=1"), nullptr,
       kConsumed, nullptr},
      {"refresh request short: -1", 2040, true, RequestText("cuPatrolMsgUpdate", "", 5),
       nullptr, -1, nullptr},
      {"answer short: -1", 2039, false, ResponseText("cuPatrolCallRecord", "ab", 10), nullptr,
       -1, nullptr},
      {"not HTTP", 2030, true, "garbage\r\n\r\n", nullptr, -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A host holding a blank would change the refresh's start line: refused.
TEST(PatrolMessages, RefreshRefusesABrokenHost) {
  Owned m(Prepared(2040, true, With<KGMWebPatrolMsgUpdateRequest>([](auto& r) {
                     std::strcpy(r.host, "h x");
                   })));
  EXPECT_EQ(-1, m->Encode());
  EXPECT_EQ(0, m->Http().encodedLength);
}

// A text too long for its pair buffer is cut one short of the buffer and
// keeps its "&", so the next key still arrives as a key.
TEST(PatrolMessages, LongTextKeepsItsSeparator) {
  Owned m(Prepared(2030, true, With<KGMCUPatrolPersonRequest>([](auto& r) {
                     std::memset(r.personname, 'n', 200);
                     std::strcpy(r.linkphone, "555");
                     r.opttype = 4;
                   })));
  ASSERT_EQ(0, m->Encode());
  const std::string piece = "personname=" + Repeat('n', 179) + "&";
  EXPECT_EQ(191u, piece.size());
  EXPECT_NE(std::string::npos, Split(*m.p).body.find(piece + "linkphone=555&"));

  Owned back(Create(2030, true));
  std::string text(m->Http().head, static_cast<size_t>(m->Http().encodedLength));
  ASSERT_GT(back->Decode(text.data(), static_cast<uint32_t>(text.size())), 0);
  auto* person = dynamic_cast<KGMCUPatrolPersonRequest*>(back.p);
  EXPECT_EQ(Repeat('n', 179), person->personname);
  EXPECT_STREQ("555", person->linkphone);
  EXPECT_EQ(4u, person->opttype);
}

}  // namespace
