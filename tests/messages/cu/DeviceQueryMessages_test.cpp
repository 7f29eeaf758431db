// Device information and status queries: texts byte for byte and what
// the decoders make of received texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/cu/DeviceQueryMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;
using namespace msgtest::whole_is_one;

// Wraps child lines in the declaration and a body element. The result is compared byte for byte,
// so the caller must supply the two-space indent and the closing newline of each child itself.
std::string OneLevelXml(const std::string& inner) {
  return std::string(kXmlDecl) + "<body>\n" + inner + "</body>\n";
}

TEST(DeviceQueryMessages, GoldenCase) {
  const std::string status = OneLevelXml("  <status>3</status>\n");
  const std::string dms = OneLevelXml("  <dmsId>d-9</dmsId>\n  <dmsAddr>10.0.0.9:90</dmsAddr>\n");
  const std::string stream = OneLevelXml("  <streamtype>2</streamtype>\n");
  // Far longer than the request can send. The expected pair is cut to 255 characters: "id=" takes
  // 3, which leaves 252 of the 1000 letters.
  const std::string longId(1000, 'i');
  // Each row fills a fresh message, or leaves it as made, and names the exact text it must give.
  // The two bare answers take no setter and no expected body.
  const GoldenCase rows[] = {
      FormGolden("status request: type before id", 63,
       [](KGMMessage& m) {
         // The setter fills id first, yet the expected text has type first. The order of the pairs
         // comes from the encoder, not from the order of assignment.
         auto& r = static_cast<KGMCUGetDeviceStatusRequest&>(m);
         std::strcpy(r.id, "cam-1");
         r.type = 1;
       },
       "cuGetDeviceStatus", "type=1&id=cam-1"),
      XmlGolden("status answer", 63,
                [](KGMMessage& m) { static_cast<KGMCUGetDeviceStatusResponse&>(m).status = 3; },
                "cuGetDeviceStatus", status),
      FormGolden("DMS request", 174,
       [](KGMMessage& m) {
         // The setter leaves reserved alone, and the text must still carry "reserved=0". A field
         // that was never set is written with its starting value rather than dropped.
         auto& r = static_cast<KGMCUGetDevDmsRequest&>(m);
         r.id = 12;
         std::strcpy(r.devid, "dev-1");
       },
       "cuGetDevDms", "id=12&devid=dev-1&reserved=0"),
      XmlGolden("DMS answer", 174,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetDevDmsResponse&>(m);
         std::strcpy(r.dmsId, "d-9");
         std::strcpy(r.dmsAddr, "10.0.0.9:90");
       },
       "cuGetDevDms", dms),
      FormGolden(
          "stream-type request", 353,
          [](KGMMessage& m) { std::strcpy(static_cast<KGMCUGetDeviceStreamTypeRequest&>(m).id, "cam-1"); },
          "cuGetDeviceStreamType", "id=cam-1"),
      XmlGolden("stream-type answer", 353,
                [](KGMMessage& m) { static_cast<KGMCUGetDeviceStreamTypeResponse&>(m).streamtype = 2; },
                "cuGetDeviceStreamType", stream),
      FormGolden("bus request", 1020,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetBusInfoRequest&>(m);
         std::strcpy(r.devid, "bus-4");
         r.type = 2;
       },
       "cuGetBusInfo", "type=2&devid=bus-4"),
      FormGolden("device-information request: the pair cut to 255", 1025,
       [longId](KGMMessage& m) {
         // strcpy checks no length, so the id field has to hold 1001 bytes, the 1000 letters and
         // the terminator. The cut to 252 letters happens while encoding, not here.
         std::strcpy(static_cast<KGMCUGetDeviceInfoRequest&>(m).id, longId.c_str());
       },
       "cuGetDeviceInfo", "id=" + longId.substr(0, 252)),
      BareGolden("bus answer", 1020, false, "cuGetBusInfo"),
      BareGolden("device-information answer", 1025, false, "cuGetDeviceInfo"),
  };
  for (const GoldenCase& g : rows) RunGolden(g);
}

TEST(DeviceQueryMessages, Decode) {
  // A row gives the message number, whether it is a request, the received text, the expected
  // result and a check of the fields. The result 1 means a whole message and -1 a failure. A body
  // shorter than announced gives -2 for the two answers tested here but -1 for the DMS request. A
  // null check means that the result alone is compared.
  const DecodeRow rows[] = {
      {"status request", 63, true, RequestText("cuGetDeviceStatus", "id=c&type=7&x=1"), 1,
       [](KGMMessage& m) {
         // The pairs arrive in the opposite order to the one the encoder writes, with an unknown
         // "x=1" behind them. Neither may disturb the result, since pairs are found by name.
         EXPECT_EQ(7u, static_cast<KGMCUGetDeviceStatusRequest&>(m).type);
         EXPECT_STREQ("c", static_cast<KGMCUGetDeviceStatusRequest&>(m).id);
       }},
      {"status answer", 63, false, ResponseText("cuGetDeviceStatus", "<body><status>5</status></body>"), 1,
       [](KGMMessage& m) { EXPECT_EQ(5u, static_cast<KGMCUGetDeviceStatusResponse&>(m).status); }},
      {"status answer without status", 63, false, ResponseText("cuGetDeviceStatus", "<body/>"), -1,
       nullptr},
      {"DMS request", 174, true, RequestText("cuGetDevDms", "reserved=4&devid=dv&id=12"), 1,
       [](KGMMessage& m) {
         // Here reserved comes first and has a value other than 0, which shows that it is really
         // read and not just left at its starting value.
         auto& r = static_cast<KGMCUGetDevDmsRequest&>(m);
         EXPECT_EQ(12u, r.id);
         EXPECT_EQ(4u, r.reserved);
         EXPECT_STREQ("dv", r.devid);
       }},
      {"DMS answer: dmsId of 20 keeps 15", 174, false,
       ResponseText("cuGetDevDms", "<body><dmsId>abcdefghijklmnopqrst</dmsId><dmsAddr>a:1</dmsAddr></body>"),
       1,
       [](KGMMessage& m) {
         // Of the 20 letters a to t the field keeps the first 15, a to o. Cutting is no failure:
         // the result stays 1 and dmsAddr behind it is still read.
         EXPECT_STREQ("abcdefghijklmno", static_cast<KGMCUGetDevDmsResponse&>(m).dmsId);
         EXPECT_STREQ("a:1", static_cast<KGMCUGetDevDmsResponse&>(m).dmsAddr);
       }},
      {"DMS answer without dmsAddr keeps dmsId", 174, false,
       ResponseText("cuGetDevDms", "<body><dmsId>x</dmsId></body>"), -1,
       [](KGMMessage& m) { EXPECT_STREQ("x", static_cast<KGMCUGetDevDmsResponse&>(m).dmsId); }},
      {"DMS answer that is no XML", 174, false, ResponseText("cuGetDevDms", "<body><dmsId>"), -1, nullptr},
      {"stream-type request: blanks around = and behind the value", 353, true,
       RequestText("cuGetDeviceStreamType", "id = cam-2  "), 1,
       [](KGMMessage& m) { EXPECT_STREQ("cam-2", static_cast<KGMCUGetDeviceStreamTypeRequest&>(m).id); }},
      {"stream-type answer without streamtype", 353, false,
       ResponseText("cuGetDeviceStreamType", "<body><x>1</x></body>"), -1, nullptr},
      {"device-information request: id of 300 keeps what the token holds", 1025, true,
       RequestText("cuGetDeviceInfo", "id=" + std::string(300, 'z')), 1,
       [](KGMMessage& m) {
         // The received pair is cut before the value is stored: "id=" and 124 letters make 127
         // characters. This limit is tighter than the one for sending, where 252 letters of the id
         // go out.
         EXPECT_EQ(std::string(124, 'z'), static_cast<KGMCUGetDeviceInfoRequest&>(m).id);
       }},
      {"bus answer with a short body", 1020, false, ResponseText("cuGetBusInfo", "abc", 500), -2, nullptr},
      {"device-information answer with a short body", 1025, false,
       ResponseText("cuGetDeviceInfo", "abc", 500), -2, nullptr},
      {"device-information answer with any body", 1025, false, ResponseText("cuGetDeviceInfo", "<x/>"), 1,
       [](KGMMessage& m) {
         // The body "<x/>" counts as whole, but the decoder neither parses it nor hands it over
         // here: bodyData stays null. Code that uses this answer must therefore expect a null
         // pointer even after the result 1.
         EXPECT_EQ(nullptr, static_cast<KGMCUGetDeviceInfoResponse&>(m).data.bodyData);
       }},
      {"short request body", 174, true, RequestText("cuGetDevDms", "id=1", 40), -1, nullptr},
      {"no HTTP text", 63, true, "garbage\r\n\r\n", -1, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

}  // namespace
