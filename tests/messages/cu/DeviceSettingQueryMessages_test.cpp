// Device-setting and car-information queries: texts byte for byte and
// what the decoders make of received texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/cu/DeviceSettingQueryMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;
using namespace msgtest::whole_is_one;

// The cast is not checked at run time. It holds for the answers numbered 81 and for no request, so
// use it just in rows whose message is of that type.
KGMCUQueryDeviceSettingResponse& Setting(KGMMessage& m) {
  return static_cast<KGMCUQueryDeviceSettingResponse&>(m);
}
// The same unchecked cast for the answers numbered 161.
KGMCUQueryCarInfoResponse& Car(KGMMessage& m) { return static_cast<KGMCUQueryCarInfoResponse&>(m); }

// Six elements the car answer carries ahead of url. The url is left out on purpose so that a row
// can add it or omit it: without url decoding fails, while identification, addr and position may
// be absent.
const std::string kCarRequired =
    "<name>n</name><gender>1</gender><department>d</department><mobile>m</mobile>"
    "<phone>p</phone><remark>r</remark>";

TEST(DeviceSettingQueryMessages, GoldenCase) {
  // Written out in full rather than built by a helper, so that the order rate, quality, size,
  // stream and the indentation are fixed by the test itself.
  const std::string setting = std::string(kXmlDecl) +
                              "<body>\n  <rate>1</rate>\n  <quality>2</quality>\n  <size>3</size>\n"
                              "  <stream>255</stream>\n</body>\n";
  // Texts that were never set still appear, as an opening and a closing tag with nothing between
  // them. The "&" of the remark must be escaped as "&amp;", or the answer would not be well-formed
  // XML.
  const std::string car = std::string(kXmlDecl) +
                          "<body>\n  <name>Li</name>\n  <gender>2</gender>\n  <department></department>\n"
                          "  <mobile>139</mobile>\n  <phone></phone>\n  <remark>a &amp; b</remark>\n"
                          "  <url></url>\n  <identification></identification>\n  <addr></addr>\n"
                          "  <position>p1</position>\n</body>\n";
  const GoldenCase rows[] = {
      FormGolden("device-setting request: numbers first", 81,
                 [](KGMMessage& m) {
                   // Numbers and texts are assigned in turn, but the expected text groups them:
                   // clientid, channelno and extend come first, then cameraid and devid.
                   auto& r = static_cast<KGMCUQueryDeviceSettingRequest&>(m);
                   r.clientid = 1;
                   std::strcpy(r.cameraid, "c");
                   r.channelno = 2;
                   std::strcpy(r.devid, "d");
                   r.extend = 3;
                 },
                 "cuQueryDevSetting", "clientid=1&channelno=2&extend=3&cameraid=c&devid=d"),
      XmlGolden("device-setting answer", 81,
                [](KGMMessage& m) {
                  Setting(m).rate = 1;
                  Setting(m).quality = 2;
                  Setting(m).size = 3;
                  // The value must come out as the decimal number 255. A signed eight-bit reading
                  // would give -1, and writing the byte as a character would give no digits.
                  Setting(m).stream = 255;
                },
                "cuQueryDevSetting", setting),
      FormGolden("new car-information request", 161, nullptr, "cuQueryCarInfo", "cameraid=&QueryType=0"),
      XmlGolden("car-information answer: every element written", 161,
                [](KGMMessage& m) {
                  // department, phone, url, identification and addr are left unset here, so that
                  // the row also covers empty elements between filled ones.
                  std::strcpy(Car(m).name, "Li");
                  Car(m).gender = 2;
                  std::strcpy(Car(m).mobile, "139");
                  std::strcpy(Car(m).remark, "a & b");
                  std::strcpy(Car(m).position, "p1");
                },
                "cuQueryCarInfo", car),
  };
  for (const GoldenCase& g : rows) RunGolden(g);
}

TEST(DeviceSettingQueryMessages, Decode) {
  const DecodeRow rows[] = {
      {"device-setting request", 81, true,
       RequestText("cuQueryDevSetting", "devid=d&cameraid=c&extend=5&channelno=4&clientid=3"), 1,
       [](KGMMessage& m) {
         // The pairs arrive in exactly the reverse of the order in which they are sent, and each
         // field has its own value, so a mix-up between two fields would show.
         auto& r = static_cast<KGMCUQueryDeviceSettingRequest&>(m);
         EXPECT_EQ(3u, r.clientid);
         EXPECT_EQ(4u, r.channelno);
         EXPECT_EQ(5u, r.extend);
         EXPECT_STREQ("c", r.cameraid);
         EXPECT_STREQ("d", r.devid);
       }},
      {"device-setting answer: a rate of 300 keeps 44", 81, false,
       ResponseText("cuQueryDevSetting",
                    "<body><rate>300</rate><quality>2</quality><size>3</size><stream>4</stream></body>"),
       1, [](KGMMessage& m) { EXPECT_EQ(44, Setting(m).rate); }},
      {"device-setting answer without stream fails, the rest read", 81, false,
       ResponseText("cuQueryDevSetting", "<body><rate>1</rate><quality>2</quality><size>3</size></body>"),
       -1,
       [](KGMMessage& m) {
         // The missing stream makes the result -1, but the three elements found are stored all the
         // same. After a failed decode the message may thus be partly filled, and its fields do
         // not tell whether the decode succeeded.
         EXPECT_EQ(1, Setting(m).rate);
         EXPECT_EQ(2, Setting(m).quality);
         EXPECT_EQ(3, Setting(m).size);
       }},
      {"device-setting answer with 200 of 500 body bytes", 81, false,
       ResponseText("cuQueryDevSetting", std::string(200, ' '), 500), -2, nullptr},
      {"car-information request", 161, true, RequestText("cuQueryCarInfo", "QueryType=7&cameraid=c"), 1,
       [](KGMMessage& m) {
         // QueryType stands before cameraid here and behind it in the text that is sent. A value
         // other than the starting 0 proves that it was read.
         EXPECT_EQ(7u, static_cast<KGMCUQueryCarInfoRequest&>(m).QueryType);
         EXPECT_STREQ("c", static_cast<KGMCUQueryCarInfoRequest&>(m).cameraid);
       }},
      {"car-information answer without the optional elements", 161, false,
       ResponseText("cuQueryCarInfo", "<body>" + kCarRequired + "<url>u</url></body>"), 1,
       [](KGMMessage& m) {
         // The url is there and the three elements behind it are not. They are optional: the
         // result is 1 and their fields stay empty strings.
         EXPECT_STREQ("u", Car(m).url);
         EXPECT_STREQ("", Car(m).identification);
         EXPECT_STREQ("", Car(m).addr);
         EXPECT_STREQ("", Car(m).position);
       }},
      {"car-information answer: addr of 200 keeps 127", 161, false,
       ResponseText("cuQueryCarInfo",
                    "<body>" + kCarRequired + "<url/><addr>" + std::string(200, 'a') + "</addr></body>"),
       1, [](KGMMessage& m) { EXPECT_EQ(std::string(127, 'a'), Car(m).addr); }},
      {"car-information answer without url fails", 161, false,
       ResponseText("cuQueryCarInfo", "<body>" + kCarRequired + "</body>"), -1,
       [](KGMMessage& m) { EXPECT_STREQ("r", Car(m).remark); }},
      {"car-information answer with 200 of 500 body bytes", 161, false,
       ResponseText("cuQueryCarInfo", std::string(200, ' '), 500), -2, nullptr},
      {"car-information answer that is no XML", 161, false, ResponseText("cuQueryCarInfo", "<body><name>"),
       -1, nullptr},
  };
  // Some rows rest on a limit. A rate of 300 keeps its low eight bits, 300 - 256 = 44, without a
  // failure. An addr of 200 letters keeps 127, and the "<url/>" before it is enough, since url
  // must be present but may be empty. A body with 200 of its 500 bytes gives -2, whereas the
  // broken XML gives -1.
  for (const DecodeRow& row : rows) CheckDecode(row);
}

}  // namespace
