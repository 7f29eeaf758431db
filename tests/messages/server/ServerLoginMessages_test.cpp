// A server unit's login and logout.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/server/ServerLoginMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

// Pins the wire text of the login and logout messages, operations 1 and 2, in both directions.
// Golden rows set up a message and give the exact body it must encode to; decode rows give a
// received body, the expected result and a check of the fields left behind. Each row names its
// operation by number and by wire name, so a new row needs a matching pair.
const char kForm[] = "application/octet-stream";
const char kXml[] = "text/xml";

TEST(ServerLoginMessages, GoldenTexts) {
  // A null setup encodes the message as its creator left it, so these rows also pin the initial,
  // empty "useless".
  const GoldenRow rows[] = {
      // Both requests carry the one pair "useless"; only the operation
      // tells them apart.
      {1, true, "loginSvr", nullptr, "useless=", kForm},
      {2, true, "logoutSvr", nullptr, "useless=", kForm},
      {1, false, "loginSvr",
       As<KGMLoginFunServerResponse>([](KGMLoginFunServerResponse& r) {
         // The two numbers differ, so elements written in the wrong order or from the wrong field
         // would show.
         r.sessionkey = 7;
         r.heartbeat = 30;
       }),
       XmlLines("  <sessionkey>7</sessionkey>\n  <heartbeat>30</heartbeat>\n  <useless></useless>\n"),
       kXml},
      {2, false, "logoutSvr", nullptr, XmlLines("  <useless></useless>\n"), kXml},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

TEST(ServerLoginMessages, DecodeTable) {
  // An answer needs the root "body": for logout an empty one is enough, while "other" gives -1.
  const DecodeRow rows[] = {
      {1, true, "loginSvr", "useless=ok", 0,
       As<KGMLoginFunServerRequest>([](KGMLoginFunServerRequest& r) { EXPECT_STREQ("ok", r.useless); })},
      {2, true, "logoutSvr", "nothing", 0,
       As<KGMLogoutFunServerRequest>([](KGMLogoutFunServerRequest& r) { EXPECT_STREQ("", r.useless); })},
      {1, false, "loginSvr",
       "<body><sessionkey>4294967295</sessionkey><heartbeat>30</heartbeat><useless>abcde</useless></body>", 0,
       As<KGMLoginFunServerResponse>([](KGMLoginFunServerResponse& r) {
         // The value is 2^32 - 1, so the key must be read over the full unsigned range.
         EXPECT_EQ(4294967295u, r.sessionkey);
         EXPECT_EQ(30u, r.heartbeat);
         // Five characters arrive and three are kept.
         EXPECT_STREQ("abc", r.useless);
       })},
      // "useless" may be absent; an empty session key leaves the field.
      {1, false, "loginSvr", "<body><sessionkey></sessionkey><heartbeat>5</heartbeat></body>", 0,
       As<KGMLoginFunServerResponse>([](KGMLoginFunServerResponse& r) {
         EXPECT_EQ(0u, r.sessionkey);
         EXPECT_EQ(5u, r.heartbeat);
         EXPECT_STREQ("", r.useless);
       })},
      // Both numbers are required; the one read before stays stored.
      {1, false, "loginSvr", "<body><sessionkey>7</sessionkey></body>", -1,
       As<KGMLoginFunServerResponse>([](KGMLoginFunServerResponse& r) { EXPECT_EQ(7u, r.sessionkey); })},
      {1, false, "loginSvr", "<body><heartbeat>5</heartbeat></body>", -1, nullptr},
      {1, false, "loginSvr", "<body><sessionkey>7</sessionkey>", -1, nullptr},
      {2, false, "logoutSvr", "<body/>", 0, nullptr},
      {2, false, "logoutSvr", "<other/>", -1, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

}  // namespace
