// Storage-server information messages.
#include "messages/server/StorageServerMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

// Pins the encoded text and the decoding rules of the storage-server messages, operations 338, 339
// and 344 to 347. Golden rows set up a message and state its start line, content type and body;
// decode rows pass in a received text and state the result and the fields afterwards. Bodies come
// in three kinds: key=value pairs, small XML documents, and text that is passed through as the
// sender wrote it.
const char* const kForm = "application/octet-stream";
const char* const kXml = "text/xml";

// The answers to 338 and 345 encode to an empty body when nothing is set, while those to the
// notices 339 and 346 write the "useless" document.
TEST(StorageServerMessages, Golden) {
  // Longer than both the 127 characters copied into the field and the 120 that are sent.
  const std::string disk(130, 'd');
  // The start line "POST  HTTP/1.1" has two blanks because the URL between them is empty.
  const Golden cases[] = {
      {"ESS question: useless document, no URL", 338, false, nullptr, "POST  HTTP/1.1", kXml,
       UselessXml()},
      {"stream question: useless document, no URL", 345, false, nullptr, "POST  HTTP/1.1", kXml,
       UselessXml()},
      {"ESS notice carries its own operation pair", 339, false,
       [](KGMMessage& m) {
         // This field goes out under the key "operation" but is separate from the message's own
         // operation, which stays 339.
         auto& r = As<KGMEssInfoNotifyRequest>(m);
         r.essOperation = 2;
         r.id = 5;
         std::strcpy(r.ip, "10.0.0.3");
         r.port = 9000;
         std::strcpy(r.username, "u");
         std::strcpy(r.password, "p");
       },
       "POST http://h:7/essInfoNotify HTTP/1.1", kForm,
       "operation=2&id=5&ip=10.0.0.3&port=9000&username=u&password=p"},
      {"block question cuts diskid to 120", 344, false,
       [&](KGMMessage& m) {
         auto& r = As<KGMGetBlockInfoRequest>(m);
         r.streamid = 1;
         r.begintime = 2;
         r.endtime = 3;
         // 127 characters and the NUL take 128 bytes of the field; encoding then sends the first
         // 120 and drops 7.
         std::strcpy(r.diskid, disk.substr(0, 127).c_str());
       },
       "POST http://h:7/getBlockInfo HTTP/1.1", kForm,
       "streamid=1&begintime=2&endtime=3&diskid=" + disk.substr(0, 120)},
      {"MDS question", 347, false, [](KGMMessage& m) { As<KGMGetMdsInfoRequest>(m).id = 8; },
       "POST http://h:7/getMdsInfo HTTP/1.1", kForm, "id=8"},
      {"stream notice sends the sender's body", 346, false,
       [](KGMMessage& m) { std::strcpy(m.Http().body, "s=1"); },
       "POST http://h:7/devStreamNotify HTTP/1.1", kForm, "s=1"},
      {"MDS answer", 347, true,
       [](KGMMessage& m) {
         std::strcpy(As<KGMGetMdsInfoResponse>(m).clientname, "c");
         std::strcpy(As<KGMGetMdsInfoResponse>(m).password, "pw");
       },
       "HTTP/1.1 200 OK", kXml,
       XmlLines("  <clientname>c</clientname>\n  <password>pw</password>\n  <useless></useless>\n")},
      {"list answers send the body they hold", 344, true,
       [](KGMMessage& m) { std::strcpy(m.Http().body, "<blocks/>"); }, "HTTP/1.1 200 OK", kXml,
       "<blocks/>"},
      {"ESS answer", 338, true, nullptr, "HTTP/1.1 200 OK", kXml, ""},
      {"stream answer", 345, true, nullptr, "HTTP/1.1 200 OK", kXml, ""},
      {"ESS notice answer", 339, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
      {"stream notice answer", 346, true, nullptr, "HTTP/1.1 200 OK", kXml, UselessXml()},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

// A failed decode is not rolled back: fields read before the failure stay set, so the result has
// to be looked at before they are used.
TEST(StorageServerMessages, Decode) {
  // The two failures differ: a body of one character announced as 10 gives -2, a document lacking
  // its required "useless" gives -1.
  const DecodeCase cases[] = {
      {"ESS notice: the body's operation is a field", 339, false,
       RequestText("essInfoNotify", "operation=77&id=1&port=2&password=x"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMEssInfoNotifyRequest>(m);
         EXPECT_EQ(77u, r.essOperation);
         // The pair "operation=77" in the body must not overwrite the number that identifies the
         // message.
         EXPECT_EQ(339u, m.operation);
         EXPECT_EQ(2u, r.port);
         EXPECT_STREQ("x", r.password);
       }},
      {"block question", 344, false, RequestText("getBlockInfo", "diskid=d1&endtime=-1"), kWhole,
       [](KGMMessage& m) {
         // The pairs arrive in another order than the encoder writes them, and two are missing, so
         // they are matched by key and not by position.
         EXPECT_STREQ("d1", As<KGMGetBlockInfoRequest>(m).diskid);
         // "-1" wraps in the unsigned 32-bit field to 2^32 - 1.
         EXPECT_EQ(4294967295u, As<KGMGetBlockInfoRequest>(m).endtime);
       }},
      {"MDS question", 347, false, RequestText("getMdsInfo", "id=12"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(12u, As<KGMGetMdsInfoRequest>(m).id); }},
      {"MDS answer with only useless keeps the texts", 347, true,
       ResponseText("getMdsInfo", UselessXml("ok")), kWhole,
       [](KGMMessage& m) {
         // The row's last function stores "c0" before decoding, so a missing element can be told
         // from one that empties the field.
         EXPECT_STREQ("c0", As<KGMGetMdsInfoResponse>(m).clientname);
         EXPECT_STREQ("ok", m.useless);
       },
       [](KGMMessage& m) { std::strcpy(As<KGMGetMdsInfoResponse>(m).clientname, "c0"); }},
      {"MDS answer without useless: -1 with the texts stored", 347, true,
       ResponseText("getMdsInfo", XmlLines("  <clientname>c</clientname>\n")), -1,
       [](KGMMessage& m) { EXPECT_STREQ("c", As<KGMGetMdsInfoResponse>(m).clientname); }},
      {"block answer of any body", 344, true, ResponseText("getBlockInfo", "anything & more"), kWhole,
       [](KGMMessage& m) {
         // The bare "&" is not well-formed XML, yet the decode succeeds: the body is not parsed,
         // and the list and buffer stay unfilled.
         EXPECT_TRUE(As<KGMGetBlockInfoResponse>(m).items.empty());
         EXPECT_EQ(nullptr, As<KGMGetBlockInfoResponse>(m).buffer);
       }},
      {"block answer short: -2", 344, true, ResponseText("getBlockInfo", "x", 10), -2, nullptr},
      {"ESS question needs useless", 338, false, RequestText("getEssInfo", XmlLines("")), -1, nullptr},
      {"stream notice short: -2", 346, false, RequestText("devStreamNotify", "x", 10), -2, nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

}  // namespace
