// DMS client and grant messages.
#include "messages/server/DmsClientMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

const char* const kForm = "application/octet-stream";
const char* const kXml = "text/xml";

using Add = KGMAddDMSClientResponse;

// The encoder fixes the order of pairs and elements, whatever order the callbacks assign the
// fields in, so each expected body is compared as one exact text. Reordering the pairs in the
// encoder breaks these rows even when the values are right.
TEST(DmsClientMessages, Golden) {
  const Golden cases[] = {
      {"delete client sends session first", 58, false,
       [](KGMMessage& m) {
         As<KGMDeleteDMSClientRequest>(m).clientid = 7;
         As<KGMDeleteDMSClientRequest>(m).session = 9;
       },
       "POST http://h:7/dmsDeleteClient HTTP/1.1", kForm, "session=9&clientid=7"},
      {"add client sends token before clientid", 59, false,
       [](KGMMessage& m) {
         auto& r = As<KGMAddDMSClientRequest>(m);
         // clientid is assigned before token here, while the expected text has token first; this
         // shows that assignment order has no influence.
         r.clientid = 1;
         r.token = 2;
         std::strcpy(r.clientname, "cu");
       },
       "POST http://h:7/dmsAddClient HTTP/1.1", kForm, "token=2&clientid=1&clientname=cu"},
      {"cancel grant", 60, false,
       [](KGMMessage& m) {
         auto& r = As<KGMCancelGrantRequest>(m);
         r.session = 3;
         r.clientid = 4;
         std::strcpy(r.cameraid, "C1");
       },
       "POST http://h:7/dmsCancelGrant HTTP/1.1", kForm, "session=3&clientid=4&cameraid=C1"},
      {"add client answer in declaration order", 59, true,
       [](KGMMessage& m) {
         auto& r = As<Add>(m);
         std::strcpy(r.ip, "10.0.0.1");
         r.port = 8000;
         r.prot = 2;
         r.session = 5;
         // 65535 is the largest value a 16-bit port can hold. The fields not assigned here still
         // appear, as empty elements for texts and 0 for numbers.
         r.port4 = 65535;
       },
       "HTTP/1.1 200 OK", kXml,
       XmlLines(
           "  <ip>10.0.0.1</ip>\n  <port>8000</port>\n  <devip></devip>\n  <devport>0</devport>\n"
           "  <prot>2</prot>\n  <session>5</session>\n  <clientid>0</clientid>\n"
           "  <token>0</token>\n  <ip2></ip2>\n  <port2>0</port2>\n  <ip3></ip3>\n"
           "  <port3>0</port3>\n  <ip4></ip4>\n  <port4>65535</port4>\n")},
      {"grant answer", 61, true,
       [](KGMMessage& m) {
         As<KGMGrantClientResponse>(m).session = 11;
         // useless is reached through the base message, while session needs the cast to the answer
         // type; both end up in the same XML body.
         std::strcpy(m.useless, "ok");
       },
       "HTTP/1.1 200 OK", kXml, XmlLines("  <session>11</session>\n  <useless>ok</useless>\n")},
      {"grant: channel strings end at their last set flag", 61, false,
       [](KGMMessage& m) {
         auto& r = As<KGMGrantClientRequest>(m);
         r.clientid = 2;
         std::strcpy(r.id, "DEV");
         r.level = 1;
         r.ptzChannel[0] = 1;
         // A flag is written as 1 for a nonzero value, so 7 at index 5 gives "1". With index 0
         // also set and nothing after 5, the text is "100001". A channel array with no flag set is
         // written as a single "0", as configChannel shows.
         r.ptzChannel[5] = 7;
         // Setting only index 2047 forces the longest text in this row: 2047 zeros and then a 1.
         r.videoChannel[2047] = 1;
         r.reserved = 9;
       },
       "POST http://h:7/dmsGrantClient HTTP/1.1", kForm,
       "id=DEV&reserved=9&diskspace=0&diskfailed=0&clientid=2&level=1&ptzRight=0&"
       "ptzChannel=100001&configRight=0&configChannel=0&alarmRight=0&alarmChannel=0&"
       "statusRight=0&videoRight=0&videoChannel=" +
           std::string(2047, '0') + "1"},
      {"delete answer", 58, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
      {"cancel answer", 60, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

// Builds an add-client answer holding the six elements whose presence is required, from session to
// prot, and places extra after them inside the same body. session comes first here although the
// encoder writes ip first, so the decoder must find elements by name.
std::string AddAnswer(const std::string& extra) {
  return ResponseText("dmsAddClient", XmlLines("  <session>5</session>\n  <ip>i</ip>\n  <port>1</port>\n"
                                      "  <devip>d</devip>\n  <devport>2</devport>\n"
                                      "  <prot>3</prot>\n" +
                                      extra));
}

// A row gives the text to decode, the expected result, a callback that checks the fields
// afterwards and, where needed, a last callback that presets fields before decoding. The pairs and
// elements are deliberately out of encoding order in several rows.
TEST(DmsClientMessages, Decode) {
  const std::string ip2(100, 'x');
  const DecodeCase cases[] = {
      {"delete client", 58, false, RequestText("dmsDeleteClient", "session=9&clientid=7"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(7u, As<KGMDeleteDMSClientRequest>(m).clientid);
         EXPECT_EQ(9u, As<KGMDeleteDMSClientRequest>(m).session);
       }},
      {"add client", 59, false, RequestText("dmsAddClient", "clientname=cu&token=2&clientid=1"), kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("cu", As<KGMAddDMSClientRequest>(m).clientname);
         EXPECT_EQ(2u, As<KGMAddDMSClientRequest>(m).token);
       }},
      {"cancel grant", 60, false, RequestText("dmsCancelGrant", "cameraid=C1&session=3"), kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("C1", As<KGMCancelGrantRequest>(m).cameraid);
         EXPECT_EQ(3u, As<KGMCancelGrantRequest>(m).session);
       }},
      {"add answer with only the required elements", 59, true, AddAnswer(""), kWhole,
       [](KGMMessage& m) {
         auto& r = As<Add>(m);
         EXPECT_EQ(5u, r.session);
         EXPECT_STREQ("i", r.ip);
         EXPECT_EQ(3, r.prot);
         // The last callback of this row put 44 into token before decoding. The answer has no
         // token element, so the old value must survive; an absent optional element does not reset
         // its field.
         EXPECT_EQ(44u, r.token);
       },
       [](KGMMessage& m) { As<Add>(m).token = 44; }},
      {"ports keep 16 bits, prot 8 bits, ip2 63 characters", 59, true,
       ResponseText("dmsAddClient",
            XmlLines("  <session>1</session>\n  <ip>i</ip>\n  <port>65536</port>\n"
                    "  <devip>d</devip>\n  <devport>65537</devport>\n  <prot>300</prot>\n"
                    "  <ip2>" +
                    ip2 + "</ip2>\n  <port2>70000</port2>\n")),
       kWhole,
       [&](KGMMessage& m) {
         auto& r = As<Add>(m);
         // 65536 is one more than 16 bits can hold and becomes 0, and 65537 becomes 1. prot keeps
         // 8 bits, so 300 - 256 leaves 44. Values that are too large wrap and do not make the
         // decode fail.
         EXPECT_EQ(0, r.port);
         EXPECT_EQ(1, r.devport);
         EXPECT_EQ(44, r.prot);
         EXPECT_EQ(ip2.substr(0, 63), r.ip2);
         // 70000 - 65536 leaves 4464, the value port2 must hold.
         EXPECT_EQ(70000 & 0xFFFF, r.port2);
       }},
      {"add answer without prot: -1 after the others", 59, true,
       ResponseText("dmsAddClient", XmlLines("  <session>5</session>\n  <ip>i</ip>\n  <port>1</port>\n"
                                    "  <devip>d</devip>\n  <devport>2</devport>\n")),
       -1, [](KGMMessage& m) { EXPECT_EQ(2, As<Add>(m).devport); }},
      {"grant request", 61, false,
       RequestText("dmsGrantClient",
           "id=D&clientid=3&level=257&ptzChannel=0x1&alarmChannel=" + std::string(300, '1')),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMGrantClientRequest>(m);
         EXPECT_STREQ("D", r.id);
         EXPECT_EQ(3u, r.clientid);
         // level keeps 8 bits, so 257 becomes 1.
         EXPECT_EQ(1, r.level);
         EXPECT_EQ(0, r.ptzChannel[0]);
         // In "0x1" the characters are read one by one as flags, not as a hexadecimal number: '0'
         // clears index 0, while both 'x' and '1' set theirs to 1. Anything that parsed the text
         // as a number would fail here.
         EXPECT_EQ(1, r.ptzChannel[1]);
         EXPECT_EQ(1, r.ptzChannel[2]);
         // The text has 300 characters, so index 255 must have been filled from it.
         EXPECT_EQ(1, r.alarmChannel[255]);
         EXPECT_EQ(0u, m.id);  // the message's own id is another field
       }},
      {"grant answer without useless", 61, true,
       ResponseText("dmsGrantClient", XmlLines("  <session>1</session>\n")), -1, nullptr},
      {"grant answer", 61, true,
       ResponseText("dmsGrantClient", XmlLines("  <session>8</session>\n  <useless>abcd</useless>\n")),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(8u, As<KGMGrantClientResponse>(m).session);
         // Four characters were sent and three are kept, so this field cuts its text like the
         // longer ones do.
         EXPECT_STREQ("abc", m.useless);
       }},
      {"delete answer short: -1", 58, true, ResponseText("dmsDeleteClient", UselessXml(), 200), -1,
       nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

}  // namespace
