// Domain playback.
#include "messages/server/DomainPlaybackMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

using Play = KGMDomainPlayResponse;

// Both directions share number 110 and are told apart by the flag. The answer row leaves token
// unset and still expects a token element with 0.
TEST(DomainPlaybackMessages, Golden) {
  const Golden cases[] = {
      {"request ends with token, no &", 110, false,
       [](KGMMessage& m) {
         auto& r = As<KGMDomainPlayRequest>(m);
         r.id = 1;
         std::strcpy(r.cameraid, "C2");
         r.devtype = 3;
         // The slashes and the colon of the url go into the body as they are, with no percent
         // encoding.
         std::strcpy(r.url, "rtsp://x/y");
         r.token = 4;
       },
       "POST http://h:7/startDomainPlayback HTTP/1.1", "application/octet-stream",
       "id=1&cameraid=C2&devtype=3&url=rtsp://x/y&token=4"},
      {"answer", 110, true,
       [](KGMMessage& m) {
         auto& r = As<Play>(m);
         r.session = 9;
         std::strcpy(r.url, "u");
         r.prot = 2;
       },
       "HTTP/1.1 200 OK", "text/xml",
       XmlLines("  <session>9</session>\n  <url>u</url>\n  <token>0</token>\n  <prot>2</prot>\n")},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

// Two rows cover the difference between a missing and an empty element. Without prot the result is
// -1, while an empty url element counts as present, gives success and leaves the preset "old" in
// place. Code that reuses a message object must therefore not expect an empty url to clear the
// earlier one.
TEST(DomainPlaybackMessages, Decode) {
  // 1100 characters exceed the 1023 that the url field keeps, and the pairs around it must still
  // be read correctly.
  const std::string url(1100, 'u');
  const DecodeCase cases[] = {
      {"request", 110, false, RequestText("startDomainPlayback", "token=4&url=" + url + "&cameraid=C2"),
       kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMDomainPlayRequest>(m);
         EXPECT_EQ(4u, r.token);
         EXPECT_EQ(url.substr(0, 1023), r.url);
         EXPECT_STREQ("C2", r.cameraid);
       }},
      {"answer elements in any order", 110, true,
       ResponseText("startDomainPlayback",
            XmlLines(
                "  <prot>2</prot>\n  <token>3</token>\n  <url>v</url>\n  <session>1</session>\n")),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<Play>(m);
         // session is the last element in the text and the first in encoding order, so reading by
         // position would fail here.
         EXPECT_EQ(1u, r.session);
         EXPECT_STREQ("v", r.url);
         EXPECT_EQ(3u, r.token);
         EXPECT_EQ(2u, r.prot);
       }},
      {"answer without prot: -1 after the others are stored", 110, true,
       ResponseText("startDomainPlayback",
            XmlLines("  <session>1</session>\n  <url>v</url>\n  <token>3</token>\n")),
       -1,
       [](KGMMessage& m) {
         // token and url were stored before the missing prot turned the result into -1.
         EXPECT_EQ(3u, As<Play>(m).token);
         EXPECT_STREQ("v", As<Play>(m).url);
       }},
      {"an empty url element keeps the url", 110, true,
       ResponseText("startDomainPlayback",
            XmlLines(
                "  <session>1</session>\n  <url></url>\n  <token>3</token>\n  <prot>0</prot>\n")),
       kWhole, [](KGMMessage& m) { EXPECT_STREQ("old", As<Play>(m).url); },
       [](KGMMessage& m) { std::strcpy(As<Play>(m).url, "old"); }},
      {"short answer: -1", 110, true, ResponseText("startDomainPlayback", "<body/>", 60), -1, nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

}  // namespace
