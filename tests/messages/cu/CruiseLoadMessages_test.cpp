// Cruise and data loading messages: texts byte for byte and what the
// decoders make of received texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/cu/CruiseLoadMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;
using namespace msgtest::whole_is_one;

KGMCULoadCruiseResponse& Cruise(KGMMessage& m) { return static_cast<KGMCULoadCruiseResponse&>(m); }

TEST(CruiseLoadMessages, GoldenCase) {
  const std::string longest = "<c>" + std::string(7160, 'x') + "</c>";  // 7167 characters
  const GoldenCase rows[] = {
      FormGolden("cruise request: numbers first", 76,
                 [](KGMMessage& m) {
                   auto& r = static_cast<KGMCULoadCruiseRequest&>(m);
                   r.clientid = 5;
                   std::strcpy(r.devid, "d1");
                   r.channelno = 2;
                   std::strcpy(r.cameraid, "c9");
                 },
                 "cuLoadCruise", "clientid=5&channelno=2&devid=d1&cameraid=c9"),
      // No URL and no content type: the answer keeps what it was made with.
      GoldenCase{"cruise answer", 76, false,
             [](KGMMessage& m) { std::strcpy(Cruise(m).xml, "<cruise/>"); }, "HTTP/1.1 200 OK",
             {"Content-Length: 13", Asynch("cuLoadCruise")}, "xml=<cruise/>"},
      GoldenCase{"cruise answer at the field's limit", 76, false,
             [longest](KGMMessage& m) { std::strcpy(Cruise(m).xml, longest.c_str()); },
             "HTTP/1.1 200 OK", {"Content-Length: 7171", Asynch("cuLoadCruise")}, "xml=" + longest},
      FormGolden("data request", 87,
                 [](KGMMessage& m) {
                   auto& r = static_cast<KGMCULoadDataRequest&>(m);
                   r.clientid = 3;
                   std::strcpy(r.filename, "f.dat");
                 },
                 "cuLoadData", "clientid=3&filename=f.dat"),
      BareGolden("data answer", 87, false, "cuLoadData"),
  };
  for (const GoldenCase& g : rows) RunGolden(g);
}

TEST(CruiseLoadMessages, Decode) {
  const DecodeRow rows[] = {
      {"cruise request", 76, true, RequestText("cuLoadCruise", "cameraid=c&devid=d&channelno=4&clientid=1"),
       1,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCULoadCruiseRequest&>(m);
         EXPECT_STREQ("c", r.cameraid);
         EXPECT_STREQ("d", r.devid);
         EXPECT_EQ(4u, r.channelno);
         EXPECT_EQ(1u, r.clientid);
       }},
      {"cruise answer", 76, false, ResponseText("cuLoadCruise", "xml=<cruise/>"), 1,
       [](KGMMessage& m) { EXPECT_STREQ("<cruise/>", Cruise(m).xml); }},
      {"cruise xml of 7167 whole", 76, false, ResponseText("cuLoadCruise", "xml=" + std::string(7167, 'x')),
       1, [](KGMMessage& m) { EXPECT_EQ(std::string(7167, 'x'), Cruise(m).xml); }},
      {"cruise xml of 7200 keeps 7167", 76, false,
       ResponseText("cuLoadCruise", "xml=" + std::string(7200, 'y')), 1,
       [](KGMMessage& m) { EXPECT_EQ(std::string(7167, 'y'), Cruise(m).xml); }},
      {"cruise xml read up to its first &", 76, false, ResponseText("cuLoadCruise", "xml=<a>&amp;</a>"), 1,
       [](KGMMessage& m) { EXPECT_STREQ("<a>", Cruise(m).xml); }},
      {"cruise answer with a short body", 76, false, ResponseText("cuLoadCruise", "xml=", 40), -1, nullptr},
      {"data request: filename cut to 255", 87, true,
       RequestText("cuLoadData", "filename=" + std::string(300, 'f') + "&clientid=2"), 1,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(255, 'f'), static_cast<KGMCULoadDataRequest&>(m).filename);
         EXPECT_EQ(2u, static_cast<KGMCULoadDataRequest&>(m).clientid);
       }},
      {"data answer with a short body", 87, false, ResponseText("cuLoadData", "x", 9), -2, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

}  // namespace

namespace {

// An xml text holding "&" would come back cut at it: it is not sent.
TEST(CruiseLoadMessages, AnXmlTextHoldingAnAmpersandIsRefused) {
  Owned<KGMCULoadCruiseResponse> m(NewResponseOf(76));
  std::strcpy(m->xml, "<a>&amp;</a>");
  EXPECT_EQ(-1, m->Encode());
  EXPECT_EQ(0, m->Http().encodedLength);
  std::strcpy(m->xml, "<a/>");
  ASSERT_EQ(0, m->Encode());
  ASSERT_EQ(0, m->Encode());
  EXPECT_EQ("xml=<a/>", EncodeAndSplit(*m.raw()).body);  // a third encode, same text
}

}  // namespace
