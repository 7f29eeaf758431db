// Grant and fingerprint checks.
#include "messages/server/GrantCheckMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

const char* const kForm = "application/octet-stream";
const char* const kXml = "text/xml";

// The answers are encoded with one element each. The fingerprint row has no callback, so it pins
// that a new answer carries state 0.
TEST(GrantCheckMessages, Golden) {
  const std::string longEnv(400, 'e');
  const Golden cases[] = {
      {"grant check", 175, false,
       [](KGMMessage& m) {
         As<KGMCheckGrantRequest>(m).id = 4;
         As<KGMCheckGrantRequest>(m).session = 9;
       },
       "POST http://h:7/checkGrant HTTP/1.1", kForm, "id=4&session=9"},
      {"fingerprint check", 2001, false,
       [](KGMMessage& m) {
         // These two fields are assigned as strings, with no strcpy into a fixed array as in other
         // messages, which is what lets a long envID through uncut.
         As<KGMCheckDactylogramRequest>(m).envID = "E1";
         As<KGMCheckDactylogramRequest>(m).str = "abc";
       },
       "POST http://h:7/CheckDactylogram HTTP/1.1", kForm, "envID=E1&str=abc"},
      {"grant answer", 175, true, [](KGMMessage& m) { As<KGMCheckGrantResponse>(m).right = 3; },
       "HTTP/1.1 200 OK", kXml, XmlLines("  <right>3</right>\n")},
      {"new fingerprint answer", 2001, true, nullptr, "HTTP/1.1 200 OK", kXml,
       XmlLines("  <state>0</state>\n")},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

// The two answers treat a missing element differently: without right the grant answer gives -1,
// whereas the fingerprint answer without state succeeds and keeps the preset 5. They also differ
// on a short body, -1 against -2, and a fingerprint answer whose root is not body gives -1.
// Callers cannot handle the two types with one shared rule.
TEST(GrantCheckMessages, Decode) {
  // 4217 characters go well past the 63 to 1023 character limits of fixed text fields, so any such
  // cut would show up.
  const std::string env(4217, 'e');
  const DecodeCase cases[] = {
      {"grant check", 175, false, RequestText("checkGrant", "session=-1&id=12"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(12u, As<KGMCheckGrantRequest>(m).id);
         // "-1" is accepted for an unsigned 32-bit field and wraps to 4294967295, which is 2^32 -
         // 1.
         EXPECT_EQ(4294967295u, As<KGMCheckGrantRequest>(m).session);
       }},
      {"an envID of 4217 characters arrives whole", 2001, false,
       RequestText("CheckDactylogram", "envID=" + env + "&str=s"), kWhole,
       [&](KGMMessage& m) {
         EXPECT_EQ(env, As<KGMCheckDactylogramRequest>(m).envID);
         EXPECT_EQ("s", As<KGMCheckDactylogramRequest>(m).str);
       }},
      {"grant answer", 175, true, ResponseText("checkGrant", XmlLines("  <right>7</right>\n")), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(7u, As<KGMCheckGrantResponse>(m).right); }},
      {"grant answer without right", 175, true, ResponseText("checkGrant", XmlLines("")), -1, nullptr},
      {"grant answer short: -1", 175, true, ResponseText("checkGrant", std::string(20, ' '), 50), -1,
       nullptr},
      {"fingerprint answer without state", 2001, true, ResponseText("CheckDactylogram", XmlLines("")),
       kWhole, [](KGMMessage& m) { EXPECT_EQ(5u, As<KGMCheckDactylogramResponse>(m).state); },
       [](KGMMessage& m) { As<KGMCheckDactylogramResponse>(m).state = 5; }},
      {"fingerprint answer short: -2", 2001, true,
       ResponseText("CheckDactylogram", std::string(20, ' '), 50), -2, nullptr},
      {"fingerprint answer without body root", 2001, true, ResponseText("CheckDactylogram", "<x/>"), -1,
       nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

}  // namespace
