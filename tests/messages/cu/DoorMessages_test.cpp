// Door access rules and door programmes: request pieces byte for byte,
// and the programme and rule list through a CXmlDoc.
#include "messages/cu/DoorMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"
#include "messaging/CXmlDoc.h"

using namespace msgtest;

namespace {

// Content type expected of the door requests. The answers here have "text/xml" instead, or an
// empty type where the body is bare text.
const char kOctet[] = "application/octet-stream";

TEST(DoorMessages, Goldens) {
  // No row sets an address, which is why the request line has an empty host and port 0. The row
  // for the door programme differs from the other requests: its body is what the sender placed
  // there, not pairs built from the fields.
  const GoldenCase cases[] = {
      Golden("set rule", 164, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUSetDoorAuthRequest>(m);
               std::strcpy(r.doorID, "D1");
               std::strcpy(r.cardID, "C2");
               r.tgID = 3;
               r.status = 1;
             },
             "POST http://:0/cuSetDoorAuth HTTP/1.1", kOctet, "cuSetDoorAuth",
             "doorID=D1&cardID=C2&tgID=3&status=1"),
      Golden("new delete: two empty pieces", 166, true, nullptr,
             "POST http://:0/cuDelDoorAuth HTTP/1.1", kOctet, "cuDelDoorAuth", "doorID=&cardID="),
      Golden("list query: the same pieces under its own name", 165, true,
             [](KGMMessage& m) {
               // Only the operation name tells this request from the delete request, as both send
               // doorID and cardID in the same form.
               std::strcpy(As<KGMCUGetDoorAuthRequest>(m).doorID, "D");
               std::strcpy(As<KGMCUGetDoorAuthRequest>(m).cardID, "C");
             },
             "POST http://:0/cuGetDoorAuth HTTP/1.1", kOctet, "cuGetDoorAuth", "doorID=D&cardID=C"),
      Golden("door programme: the body its sender placed", 135, true,
             [](KGMMessage& m) { std::strcpy(m.Http().body, "<DoorProgram />"); },
             "POST http://:0/cuDoorProgram HTTP/1.1", kOctet, "cuDoorProgram", "<DoorProgram />"),
      // The rule answers are made without an operation id.
      Golden("new set answer", 164, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "invalidOperation", XmlBody({{"useless", ""}})),
      Golden("new delete answer", 166, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "invalidOperation", XmlBody({{"useless", ""}})),
      Golden("delete answer made for its request", 166, false,
             [](KGMMessage& m) { m.operation = 166; }, "HTTP/1.1 200 OK", "text/xml",
             "cuDelDoorAuth", XmlBody({{"useless", ""}})),
      Golden("programme answer", 135, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "cuDoorProgram", XmlBody({{"useless", ""}})),
      Golden("rule list answer: the bare text", 165, false, nullptr, "HTTP/1.1 200 OK", "",
             "cuGetDoorAuth", ""),
  };
  // The two delete answers differ in one thing, the operation number set on the message. With 166
  // the name is "cuDelDoorAuth", without it "invalidOperation". Code that answers a request must
  // therefore set the number before encoding.
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(DoorMessages, Decodes) {
  // Besides whole messages the rows cover both ways of not succeeding. A body of 4 bytes announced
  // as 100 gives -2, for the programme request as well as for the rule list answer. A complete
  // delete answer whose body lacks the useless element gives -1.
  const DecodeCase cases[] = {
      {"set rule", 164, true, RequestText("cuSetDoorAuth", "status=2&tgID=9&cardID=c&doorID=d"),
       kWhole,
       [](KGMMessage& m) {
         // The pairs come in the reverse of the order in which they are sent, so the fields must
         // be matched by name.
         auto& r = As<KGMCUSetDoorAuthRequest>(m);
         EXPECT_EQ(2u, r.status);
         EXPECT_EQ(9u, r.tgID);
         EXPECT_STREQ("c", r.cardID);
         EXPECT_STREQ("d", r.doorID);
       }},
      {"delete: a door id of 100 is cut to 63", 166, true,
       RequestText("cuDelDoorAuth", "doorID=" + std::string(100, 'd') + "&cardID=k"), kWhole,
       [](KGMMessage& m) {
         // The cut door id must not swallow what follows: cardID behind it is still read, and the
         // result is that of a whole message.
         EXPECT_EQ(std::string(63, 'd'), As<KGMCUDelDoorAuthRequest>(m).doorID);
         EXPECT_STREQ("k", As<KGMCUDelDoorAuthRequest>(m).cardID);
       }},
      {"programme still arriving below 8192", 135, true,
       RequestText("cuDoorProgram", "<x/>", 100), -2, nullptr},
      {"delete answer without useless", 166, false, ResponseText("cuDelDoorAuth", XmlBody({})), -1,
       nullptr},
      {"rule list answer still arriving", 165, false, ResponseText("cuGetDoorAuth", "<x/>", 100), -2,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// Gives the least text ReadProgramme accepts around the children, without a declaration. The
// children are passed as raw text so that a test can leave one out or use a value too wide for its
// field.
std::string ProgrammeText(const std::string& children) {
  return "<body><DoorProgram>" + children + "</DoorProgram></body>";
}

// ReadItems starts from the current node, so the document has to stand on body first. The document
// ends with this function, while the tests look at the fields afterwards. An exception from
// ReadItems is passed on to the caller.
void ReadProgramme(KGMCUDoorProgramRequest& m, const std::string& text) {
  CXmlDoc doc;
  doc.loadString(text);
  doc.findChild("body");
  m.ReadItems(doc);
}

TEST(DoorMessages, ProgrammeThroughXmlDoc) {
  Owned<KGMCUDoorProgramRequest> out(NewRequestOf<KGMCUDoorProgramRequest>(135));
  // The highest unsigned 32-bit value, chosen because a signed conversion anywhere on the way
  // would turn it into -1.
  out->UserId = 4294967295u;
  std::strcpy(out->DeviceId, "gate");
  out->Type = 2;
  out->StartTime = 100;
  out->EndTime = 200;
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  // WriteItems adds its elements below the current node and does not make the body itself. The
  // caller opens body before the call and leaves it with popNode before saving.
  doc.newChild("body");
  out->WriteItems(doc);
  doc.popNode();
  std::string text;
  doc.saveString(text, 1024, 8192);
  // The unsigned value as it is, not a negative number.
  EXPECT_NE(std::string::npos, text.find("<UserId>4294967295</UserId>"));

  // A second, new message takes the text, so the values compared below can have come from nowhere
  // but the XML.
  Owned<KGMCUDoorProgramRequest> in(NewRequestOf<KGMCUDoorProgramRequest>(135));
  ReadProgramme(*in, text);
  EXPECT_EQ(4294967295u, in->UserId);
  EXPECT_STREQ("gate", in->DeviceId);
  EXPECT_EQ(2u, in->Type);
  EXPECT_EQ(100u, in->StartTime);
  EXPECT_EQ(200u, in->EndTime);

  // 2^32 keeps its low 32 bits: 0.
  Owned<KGMCUDoorProgramRequest> wide(NewRequestOf<KGMCUDoorProgramRequest>(135));
  ReadProgramme(*wide, ProgrammeText("<UserId>4294967296</UserId><DeviceId>x</DeviceId><Type>1</Type>"
                                     "<StartTime>2</StartTime><EndTime>3</EndTime>"));
  EXPECT_EQ(0u, wide->UserId);
  // EndTime is the last child. Its value shows that the overflow in UserId did not stop the
  // reading of the rest.
  EXPECT_EQ(3u, wide->EndTime);

  // A missing child fails; the fields read before it keep their new values.
  Owned<KGMCUDoorProgramRequest> cut(NewRequestOf<KGMCUDoorProgramRequest>(135));
  // Type is the first child missing, so UserId and DeviceId have been stored by the time the
  // exception leaves. A caller that catches it must not use the message as if it were complete.
  EXPECT_ANY_THROW(ReadProgramme(*cut, ProgrammeText("<UserId>7</UserId><DeviceId>y</DeviceId>")));
  EXPECT_EQ(7u, cut->UserId);
  EXPECT_STREQ("y", cut->DeviceId);
}

// Builds one rule with fixed values apart from the name, which tells the items apart. The name
// goes in unescaped, so it must hold no "<" or "&".
std::string RuleItem(const std::string& name) {
  return "<DAInfo><tgId>1</tgId><tgName>" + name +
         "</tgName><subName>s</subName><weekDay>3</weekDay><BT>08:00</BT><ET>18:00</ET><HS>-1</HS>"
         "</DAInfo>";
}

// Works like ReadProgramme, but adds the body itself. The list element is left to the caller, so
// that a test can pass an empty list.
void ReadRules(KGMCUGetDoorAuthResponse& m, const std::string& list) {
  CXmlDoc doc;
  doc.loadString("<body>" + list + "</body>");
  doc.findChild("body");
  m.ReadItems(doc);
}

TEST(DoorMessages, RuleListThroughXmlDoc) {
  Owned<KGMCUGetDoorAuthResponse> two(NewResponseOf<KGMCUGetDoorAuthResponse>(165));
  // The first name is too long on purpose. It keeps 127 of 200 letters, and the second item must
  // come through untouched behind it.
  ReadRules(*two, "<DAList>" + RuleItem(std::string(200, 'n')) + RuleItem("second") + "</DAList>");
  // An ASSERT and not an EXPECT: with fewer than two items the indexing below would reach past the
  // end of the list.
  ASSERT_EQ(2u, two->items.size());
  EXPECT_EQ(std::string(127, 'n'), two->items[0].tgName);
  EXPECT_STREQ("second", two->items[1].tgName);
  EXPECT_EQ(3, two->items[1].weekDay);
  EXPECT_STREQ("18:00", two->items[1].ET);
  // HS is signed, so the -1 of the text has to stay -1.
  EXPECT_EQ(-1, two->items[1].HS);

  // Written and read back, in list order.
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  doc.newChild("body");
  // What is written is the list as decoded above, with the first name already cut to 127 letters.
  two->WriteItems(doc);
  doc.popNode();
  std::string text;
  doc.saveString(text, 1024, 65536);
  Owned<KGMCUGetDoorAuthResponse> back(NewResponseOf<KGMCUGetDoorAuthResponse>(165));
  CXmlDoc in;
  in.loadString(text);
  in.findChild("body");
  back->ReadItems(in);
  ASSERT_EQ(2u, back->items.size());
  // The second name at index 1 shows that the order of the items survives both writing and
  // reading.
  EXPECT_STREQ("second", back->items[1].tgName);

  Owned<KGMCUGetDoorAuthResponse> none(NewResponseOf<KGMCUGetDoorAuthResponse>(165));
  // An empty rule list is an error here, and nothing is added to the items. The measurement list
  // of the environment query treats the same case as valid, so the two readers cannot share one
  // rule.
  EXPECT_ANY_THROW(ReadRules(*none, "<DAList></DAList>"));
  EXPECT_TRUE(none->items.empty());
}

}  // namespace
