// Interrogation logins, rooms, online users, cases, sequences and time.
#include "messages/management/InterrogationRoomMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"
#include "messaging/CXmlDoc.h"

using namespace msgtest;

namespace {

// Checks interrogation room messages in two ways. Tables of cases compare whole messages with
// their wire text, in both directions, including cut texts, absent values and short input. The
// room and online user lists are tested separately, by writing a list into an XML document, saving
// it as text, loading that into a second document and reading it into a new message. In that path
// the caller opens the document and moves to the right element before the items are written or
// read.
const char kOctet[] = "application/octet-stream";

TEST(InterrogationRoomMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "user groups: POST behind a ?, closing &", 2082, true,
          [](KGMMessage& m) {
            As<KGMCUGetInterrogationUserGroupsRequest>(m).m_userId = 5;
            As<KGMCUGetInterrogationUserGroupsRequest>(m).m_role = 2;
          },
          "POST http://:0/CU_GetInterrogationUserGroups? HTTP/1.1", kOctet,
          "CU_GetInterrogationUserGroups", "m_userId=5&m_role=2&"),
      Golden(
          "single case: GET", 2083, true,
          [](KGMMessage& m) { std::strcpy(As<KGMCUGetSingleCaseInfoRequest>(m).m_strMsg1, "s"); },
          "GET http://:0/CU_GetSingleCaseInfo? HTTP/1.1", kOctet, "CU_GetSingleCaseInfo",
          "m_roomId=0&m_iParam1=0&m_iParam2=0&m_strMsg1=s&m_strMsg2=&"),
      Golden(
          "sequence: no ?, operator first", 2084, true,
          [](KGMMessage& m) {
            // Fields are assigned in one order and expected in another: the encoder's fixed order
            // puts m_dbOperator before m_caseId whatever the caller does first.
            std::strcpy(As<KGMCUInterrogationSeqRequest>(m).m_caseId, "C1");
            As<KGMCUInterrogationSeqRequest>(m).m_dbOperator = 3;
          },
          "GET http://:0/CU_InterrogationSeq HTTP/1.1", kOctet, "CU_InterrogationSeq",
          "m_dbOperator=3&m_caseId=C1&"),
      Golden(
          "a login name of 200 keeps its & after the cut", 2085, true,
          [](KGMMessage& m) {
            // Writes 200 characters, of which 110 reach the wire. The closing & is added after the
            // cut, so the pair stays properly ended even for an overlong name.
            std::memset(As<KGMCULoginInterrogationRequest>(m).m_loginUserName, 'u', 200);
          },
          "GET http://:0/CU_LoginInterrogation? HTTP/1.1", kOctet, "CU_LoginInterrogation",
          "m_loginUserName=" + std::string(110, 'u') + "&"),
      Golden(
          "notify all: first-time ask before status", 2089, true,
          [](KGMMessage& m) {
            std::strcpy(As<KGMCUNotifyAllRequest>(m).m_userName, "u");
            As<KGMCUNotifyAllRequest>(m).m_status = 1;
            // Assigned last but written before m_status, because the position in the body is set
            // by the encoder.
            As<KGMCUNotifyAllRequest>(m).m_firstTimeAsk = 2;
          },
          "POST http://:0/CU_NotifyAll? HTTP/1.1", kOctet, "CU_NotifyAll",
          "m_userName=u&m_ip=&m_roomName=&m_roomId=&m_firstTimeAsk=2&m_status=1&"),
      Golden(
          "sync time", 2090, true,
          [](KGMMessage& m) {
            std::strcpy(As<KGMCUSyncTimeRequest>(m).devid, "d");
            As<KGMCUSyncTimeRequest>(m).userId = 4;
          },
          "POST http://:0/CU_SyncTime? HTTP/1.1", kOctet, "CU_SyncTime",
          "flag1=0&userId=4&devid=d&devip=&username=&"),
      Golden(
          "sequence answer", 2084, false,
          [](KGMMessage& m) {
            // The answer is an XML body with one element per field, unlike its request, which is
            // made of key-value pairs.
            std::strcpy(As<KGMCUInterrogationSeqResponse>(m).m_caseId, "C1");
            As<KGMCUInterrogationSeqResponse>(m).m_seq = 8;
          },
          "HTTP/1.1 200 OK", "text/xml", "CU_InterrogationSeq",
          XmlBody({{"m_caseId", "C1"}, {"m_seq", "8"}})),
      Golden(
          "time answer", 2090, false,
          [](KGMMessage& m) { As<KGMCUSyncTimeResponse>(m).time = 1700000000; }, "HTTP/1.1 200 OK",
          "text/xml", "CU_SyncTime", XmlBody({{"time", "1700000000"}})),
      Golden("room list answer: frame only", 2085, false, nullptr, "HTTP/1.1 200 OK", "",
             "CU_LoginInterrogation", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(InterrogationRoomMessages, Decodes) {
  // Three results occur: the whole text used up, -1 for a message that cannot be read, and -2 for
  // a case answer whose body is still arriving. In the first case "a=1&&m_role=2" stops at the
  // empty piece between the two & signs, so m_role is not reached and stays 0.
  const DecodeCase cases[] = {
      {"an empty piece ends the walk", 2082, true,
       RequestText("CU_GetInterrogationUserGroups", "a=1&&m_role=2"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0u, As<KGMCUGetInterrogationUserGroupsRequest>(m).m_role); }},
      {"a user name of 40 keeps 31", 2089, true,
       RequestText("CU_NotifyAll", "m_userName=" + std::string(40, 'n') + "&m_status=3&"), kWhole,
       [](KGMMessage& m) {
         // The name is cut from 40 to 31 characters, and the status pair behind it is still read.
         // The & that ends the body does no harm.
         EXPECT_EQ(std::string(31, 'n'), As<KGMCUNotifyAllRequest>(m).m_userName);
         EXPECT_EQ(3u, As<KGMCUNotifyAllRequest>(m).m_status);
       }},
      {"sequence answer without m_caseId keeps it", 2084, false,
       ResponseText("CU_InterrogationSeq", XmlBody({{"m_seq", "4"}})), kWhole,
       [](KGMMessage& m) {
         // The two elements are treated differently: a missing m_caseId leaves the old text and
         // the decode succeeds, while the next case shows that a missing m_seq fails it with -1.
         // The time answer draws a similar line, keeping 77 for an empty element but failing
         // without one.
         EXPECT_STREQ("old", As<KGMCUInterrogationSeqResponse>(m).m_caseId);
         EXPECT_EQ(4u, As<KGMCUInterrogationSeqResponse>(m).m_seq);
       },
       [](KGMMessage& m) { std::strcpy(As<KGMCUInterrogationSeqResponse>(m).m_caseId, "old"); }},
      {"sequence answer without m_seq", 2084, false,
       ResponseText("CU_InterrogationSeq", XmlBody({{"m_caseId", "C"}})), -1, nullptr},
      {"an empty time keeps its value", 2090, false,
       ResponseText("CU_SyncTime", XmlBody({{"time", ""}})), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(77u, As<KGMCUSyncTimeResponse>(m).time); },
       [](KGMMessage& m) { As<KGMCUSyncTimeResponse>(m).time = 77; }},
      {"no time element", 2090, false, ResponseText("CU_SyncTime", XmlBody({{"x", "1"}})), -1,
       nullptr},
      {"sync time pairs", 2090, true,
       RequestText("CU_SyncTime", "username=me&flag1=9&devip=1.2.3.4&"), kWhole,
       [](KGMMessage& m) {
         // The pairs arrive with username first, though the encoder writes it last, so they are
         // found by key. Keys that are absent, such as userId, do not fail the message.
         EXPECT_STREQ("me", As<KGMCUSyncTimeRequest>(m).username);
         EXPECT_EQ(9u, As<KGMCUSyncTimeRequest>(m).flag1);
         EXPECT_STREQ("1.2.3.4", As<KGMCUSyncTimeRequest>(m).devip);
       }},
      {"case answer still arriving", 2083, false, ResponseText("CU_GetSingleCaseInfo", "x", 50), -2,
       nullptr},
      {"short login", 2085, true, RequestText("CU_LoginInterrogation", "m_login", 50), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

TEST(InterrogationRoomMessages, RoomListThroughTheDocument) {
  KGMCULoginInterrogationResponse out;
  // The second room gets just a device id, which checks that items stay separate and keep their
  // order.
  out.InterrogationRoomList.resize(2);
  InterrogationRoomInfo& first = out.InterrogationRoomList[0];
  // The id is written as a signed number, so 4294967295 appears as -1 in the text and has to come
  // back as 4294967295 after reading.
  first.interrogationRoomId = 4294967295u;
  std::strcpy(first.interrogationRoomName, "Room A");
  std::strcpy(first.devIP, "10.0.0.9");
  first.devPort = 554;
  std::strcpy(first.hostLoginPSW, "secret");
  first.isOnline = 1;
  std::strcpy(out.InterrogationRoomList[1].deviceId, "dev2");
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  // The list is written below this element, so the reading side has to move to "body" before it
  // looks for the items.
  doc.newChild("body");
  ASSERT_EQ(0, out.WriteItems(doc));
  std::string text;
  doc.saveString(text, 1024, 8192);
  // The saved document is added to the failure message, since a bare position would not show what
  // was written.
  EXPECT_NE(std::string::npos, text.find("<interrogationRoomId>-1</interrogationRoomId>")) << text;

  CXmlDoc in;
  in.loadString(text);
  // Without this step ReadItems would start from the wrong level and not find the list.
  in.findChild("body");
  KGMCULoginInterrogationResponse back;
  ASSERT_EQ(0, back.ReadItems(in));
  // Stops the test if the size is wrong, because the lines below index both rooms.
  ASSERT_EQ(2u, back.InterrogationRoomList.size());
  const InterrogationRoomInfo& r = back.InterrogationRoomList[0];
  EXPECT_EQ(4294967295u, r.interrogationRoomId);
  EXPECT_STREQ("Room A", r.interrogationRoomName);
  EXPECT_STREQ("10.0.0.9", r.devIP);
  EXPECT_EQ(554u, r.devPort);
  EXPECT_STREQ("secret", r.hostLoginPSW);
  EXPECT_EQ(1u, r.isOnline);
  EXPECT_STREQ("dev2", back.InterrogationRoomList[1].deviceId);

  // An empty list is written, but cannot be read back.
  KGMCULoginInterrogationResponse none;
  CXmlDoc emptyDoc;
  emptyDoc.open("1.0", "UTF-8", "");
  // No body element is made here, so the list sits at the top of the document and is read without
  // a findChild call.
  ASSERT_EQ(0, none.WriteItems(emptyDoc));
  std::string emptyText;
  emptyDoc.saveString(emptyText, 256, 1024);
  CXmlDoc emptyIn;
  emptyIn.loadString(emptyText);
  // The failure comes as a thrown std::string and not as a return value, so code that calls
  // ReadItems directly must catch that type as well as check the result.
  EXPECT_THROW(none.ReadItems(emptyIn), std::string);
  EXPECT_TRUE(none.InterrogationRoomList.empty());
}

TEST(InterrogationRoomMessages, OnlineUsersKeepThirtyCharacters) {
  KGMCUNotifyAllResponse out;
  out.OnlineUserList.resize(1);
  // Fills 31 characters, one more than the reader keeps, so the cut becomes visible below.
  std::memset(out.OnlineUserList[0].userName, 'u', 31);
  std::strcpy(out.OnlineUserList[0].roomId, "r1");
  out.OnlineUserList[0].status = 2;
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  ASSERT_EQ(0, out.WriteItems(doc));
  std::string text;
  doc.saveString(text, 1024, 8192);
  // All 31 characters are in the saved text, so writing does not shorten the name.
  EXPECT_NE(std::string::npos, text.find(std::string(31, 'u')));

  CXmlDoc in;
  in.loadString(text);
  KGMCUNotifyAllResponse back;
  ASSERT_EQ(0, back.ReadItems(in));
  ASSERT_EQ(1u, back.OnlineUserList.size());
  // The cut happens on reading and leaves 30, one less than the 31 that the notify-all request
  // keeps for its user name. The two limits are separate.
  EXPECT_EQ(std::string(30, 'u'), back.OnlineUserList[0].userName);
  EXPECT_STREQ("r1", back.OnlineUserList[0].roomId);
  EXPECT_EQ(2u, back.OnlineUserList[0].status);

  // An item missing an element throws; the users read before it stay.
  CXmlDoc broken;
  // Takes the good text up to the closing list tag, adds a second item that has a userName but no
  // roomId or status, and closes the list again. The first item stays complete, so the failure
  // strikes in the middle of the list.
  broken.loadString(text.substr(0, text.find("</OnlineUserList>")) +
                    "<OnlineUserInfo><userName>x</userName></OnlineUserInfo></OnlineUserList>");
  KGMCUNotifyAllResponse partial;
  EXPECT_THROW(partial.ReadItems(broken), std::string);
  // The one complete user remains after the throw, so a caller that catches it holds a partial
  // list and has to clear it if that is not wanted.
  EXPECT_EQ(1u, partial.OnlineUserList.size());
}

}  // namespace
