// Traffic configuration, car WiFi state and user authority documents.
#include <gtest/gtest.h>

#include "messages/MessageTestKit.h"
#include "messages/management/KeyValueConfigMessages.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";
const char kDocument[] = "<?xml version=\"1.0\"?>\n<cfg>\n\t<a>1</a>\n\t<b>2</b>\n</cfg>\n";

TEST(KeyValueConfigMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("entries print in key order", 2116, true,
             [](KGMMessage& m) {
               auto& d = As<KGMTrafficConfigRequest>(m).document;
               d.rootName = "cfg";
               d.entries["b"] = "2";
               d.entries["a"] = "1";
             },
             "POST http://:0/TrafficConfig HTTP/1.1", "text/xml", "TrafficConfig", kDocument),
      Golden("no root name: empty body", 2116, true, nullptr,
             "POST http://:0/TrafficConfig HTTP/1.1", "text/xml", "TrafficConfig", ""),
      Golden("WiFi answer without URL", 2118, false,
             [](KGMMessage& m) {
               auto& d = As<KGMCarWifiStateResponse>(m).document;
               d.rootName = "cfg";
               d.entries["a"] = "1";
               d.entries["b"] = "2";
             },
             "HTTP/1.1 200 OK", "text/xml", "CarWIFIState", kDocument),
      Golden("a new authority request: type all ones", 2120, true, nullptr,
             "POST http://:0/GetUserAuthority HTTP/1.1", kOctet, "GetUserAuthority",
             "id=0&type=4294967295"),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(KeyValueConfigMessages, Decodes) {
  const DecodeCase cases[] = {
      {"two x elements: the last wins; earlier entries stay", 2116, false,
       ResponseText("TrafficConfig", "<r><x>1</x><x>2</x></r>"), kWhole,
       [](KGMMessage& m) {
         const auto& d = As<KGMTrafficConfigResponse>(m).document;
         EXPECT_EQ("r", d.rootName);
         EXPECT_STREQ("2", d.Get("x"));
         EXPECT_STREQ("kept", d.Get("old"));
       },
       [](KGMMessage& m) { As<KGMTrafficConfigResponse>(m).document.entries["old"] = "kept"; }},
      {"an answer still arriving", 2118, false, ResponseText("CarWIFIState", "<r/>", 100), -2,
       nullptr},
      {"a request short of its body", 2118, true, RequestText("CarWIFIState", "<r/>", 100), -1,
       nullptr},
      {"the authority answer is strict", 2120, false,
       ResponseText("GetUserAuthority", "<r/>", 100), -1, nullptr},
      {"authority request back", 2120, true, RequestText("GetUserAuthority", "type=3&id=9"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(9u, As<KGMCUGetAuthorityRequest>(m).id);
         EXPECT_EQ(3u, As<KGMCUGetAuthorityRequest>(m).type);
       }},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A document cut at the body's end would be malformed XML at the peer.
TEST(KeyValueConfigMessages, OverlongDocumentIsRefused) {
  Owned<KGMTrafficConfigRequest> m(NewFromRow(2116, true));
  m->document.rootName = "cfg";
  for (int i = 0; i < 400; ++i) m->document.entries["k" + std::to_string(i)] = std::string(20, 'v');
  EXPECT_EQ(-1, m->Encode());
}

}  // namespace
