// MDS configuration and iSCSI store-plan messages.
#include "messages/server/StorePlanMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

// Pins the texts of the MDS configuration and iSCSI store-plan messages, operations 334, 335, 350
// and 351. Questions and notice answers carry the small "useless" document, while notices and the
// answers to questions carry whatever XML the sender put into the body. Golden rows cover encoding
// and decode rows cover received texts.
const char* const kXml = "text/xml";

TEST(StorePlanMessages, Golden) {
  // A question sends the URL stored in the message, empty unless the sender sets one; a notice's
  // URL is built from host "h", port 7 and its wire name.
  const Golden cases[] = {
      {"MDS configuration question has no URL", 334, false, nullptr, "POST  HTTP/1.1", kXml,
       UselessXml()},
      {"store plan question has no URL", 350, false, nullptr, "POST  HTTP/1.1", kXml, UselessXml()},
      {"a question's URL is the sender's", 350, false,
       [](KGMMessage& m) { std::strcpy(m.Http().url, "http://s:1/getIscsiStorePlan"); },
       "POST http://s:1/getIscsiStorePlan HTTP/1.1", kXml, UselessXml()},
      {"configuration notice sends the sender's XML", 335, false,
       [](KGMMessage& m) { std::strcpy(m.Http().body, "<cfg/>"); },
       "POST http://h:7/notifyDevMdsCfg HTTP/1.1", kXml, "<cfg/>"},
      {"store plan notice left empty", 351, false, nullptr,
       "POST http://h:7/iscsiStorePlanNotify HTTP/1.1", kXml, ""},
      {"configuration answer sends the sender's XML", 334, true,
       [](KGMMessage& m) { std::strcpy(m.Http().body, "<mds/>"); }, "HTTP/1.1 200 OK", kXml,
       "<mds/>"},
      {"store plan answer", 350, true, nullptr, "HTTP/1.1 200 OK", kXml, ""},
      {"configuration notice answer", 335, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
      {"store plan notice answer", 351, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

TEST(StorePlanMessages, Decode) {
  // The short rows announce 100 characters but bring 7 or 4, which gives -2; a document lacking
  // "useless" gives -1. A passed-through body is not checked, so even "not xml" is accepted.
  const DecodeCase cases[] = {
      {"question takes three characters of useless", 334, false,
       RequestText("setMdsCfg", UselessXml("abcd")), kWhole,
       [](KGMMessage& m) { EXPECT_STREQ("abc", m.useless); }},
      {"question needs useless", 350, false, RequestText("getIscsiStorePlan", XmlLines("")), -1, nullptr},
      {"notice short below 8192: -2", 351, false, RequestText("iscsiStorePlanNotify", "<plan/>", 100), -2,
       nullptr},
      {"notice body is passed through unread", 335, false, RequestText("notifyDevMdsCfg", "not xml"),
       kWhole, [](KGMMessage& m) { EXPECT_STREQ("not xml", m.Http().body); }},
      {"answer short below 8192: -2", 334, true, ResponseText("setMdsCfg", "<a/>", 100), -2, nullptr},
      {"notice answer needs useless", 335, true, ResponseText("notifyDevMdsCfg", XmlLines("")), -1, nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

}  // namespace
