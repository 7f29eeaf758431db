// Device area information.
#include "messages/server/DeviceAreaMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

using Area = KGMGetDeviceAreaInfosResponse;

// A row gives the type number, a flag that is false for the request and true for the answer, an
// optional callback that fills fields, and the start line, content type and body expected from
// encoding. With nullptr the message is encoded as created, so the first row pins that an empty
// string still yields "devid=".
TEST(DeviceAreaMessages, Golden) {
  const Golden cases[] = {
      {"empty devid still sends its key", 1017, false, nullptr,
       "POST http://h:7/funGetDeviceAreaInfos HTTP/1.1", "application/octet-stream", "devid="},
      {"answer", 1017, true,
       [](KGMMessage& m) {
         std::strcpy(As<Area>(m).devid, "D1");
         // areaVersion stays unset, yet the expected body holds an empty areaVersion element, so
         // an empty text does not drop its element from the answer.
         std::strcpy(As<Area>(m).areaType, "t");
       },
       "HTTP/1.1 200 OK", "text/xml",
       XmlLines("  <devid>D1</devid>\n  <areaType>t</areaType>\n  <areaVersion></areaVersion>\n")},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

TEST(DeviceAreaMessages, Decode) {
  // Both inputs exceed the limits under test, 100 against 63 and 1100 against 1023, so a missing
  // cut fails the comparison.
  const std::string id(100, 'i');
  const std::string text(1100, 'a');
  const DecodeCase cases[] = {
      {"devid cut to 63", 1017, false, RequestText("funGetDeviceAreaInfos", "devid=" + id), kWhole,
       [&](KGMMessage& m) {
         EXPECT_EQ(id.substr(0, 63), As<KGMGetDeviceAreaInfosRequest>(m).devid);
       }},
      {"answer texts cut to 1023", 1017, true,
       ResponseText("funGetDeviceAreaInfos", XmlLines("  <devid>D</devid>\n  <areaType>" + text +
                                             "</areaType>\n  <areaVersion>v</areaVersion>\n")),
       kWhole,
       [&](KGMMessage& m) {
         EXPECT_EQ(text.substr(0, 1023), As<Area>(m).areaType);
         EXPECT_STREQ("v", As<Area>(m).areaVersion);
       }},
      {"answer without areaVersion: -1 with the others stored", 1017, true,
       ResponseText("funGetDeviceAreaInfos", XmlLines("  <devid>D</devid>\n  <areaType>t</areaType>\n")), -1,
       [](KGMMessage& m) {
         // The missing areaVersion causes the -1, but the elements that were found are already
         // stored: a failed decode can still change the message.
         EXPECT_STREQ("D", As<Area>(m).devid);
         EXPECT_STREQ("t", As<Area>(m).areaType);
       }},
      {"short request: -1", 1017, false, RequestText("funGetDeviceAreaInfos", "devid=x", 30), -1, nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

}  // namespace
