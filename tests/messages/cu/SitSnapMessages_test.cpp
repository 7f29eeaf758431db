// Sit and snapshot: bodies byte for byte and what the decoders accept.
#include "messages/cu/SitSnapMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::pointer_steps;

namespace {

const char* kForm = "application/octet-stream";

TEST(SitSnapMessages, Goldens) {
  const std::string name1023(1023, 'n');
  const std::string ptzNew =
      XmlLines("  <clientname></clientname>\n  <level>0</level>\n  <useless></useless>\n");
  const Golden rows[] = {
      {"sit, new: eleven pairs", 94, true, nullptr, RequestLine("cuSit"), kForm,
       "clientid=0&pointX=0&pointY=0&pointZ=0&channelno=0&devid=&extend=0&stepX=0&stepY=0&"
       "cameraid=&sn="},
      {"sit", 94, true,
       As<KGMCUSitRequest>([](KGMCUSitRequest& m) {
         m.clientid = 1, m.pointX = 2, m.pointY = 3, m.pointZ = 4, m.channelno = 5, m.extend = 6;
         m.stepX = 7, m.stepY = 8;
         std::strcpy(m.devid, "d");
         std::strcpy(m.cameraid, "c");
         std::strcpy(m.sn, "s");
       }),
       RequestLine("cuSit"), kForm,
       "clientid=1&pointX=2&pointY=3&pointZ=4&channelno=5&devid=d&extend=6&stepX=7&stepY=8&"
       "cameraid=c&sn=s"},
      {"snapshot", 1000, true,
       As<KGMCUSnapRequest>([](KGMCUSnapRequest& m) {
         std::strcpy(m.id, "7");
         m.channelno = 3;
         std::strcpy(m.fileName, "a.jpg");
       }),
       RequestLine("cuSnapPic"), kForm, "id=7&channelno=3&fileName=a.jpg"},
      {"snapshot: a 1023-character file name whole", 1000, true,
       As<KGMCUSnapRequest>([&](KGMCUSnapRequest& m) { std::strcpy(m.fileName, name1023.c_str()); }),
       RequestLine("cuSnapPic"), kForm, "id=&channelno=0&fileName=" + name1023},
      {"sit answer, new: 124 characters", 94, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
       ptzNew},
      {"snapshot answer", 1000, false,
       As<KGMCUSnapResponse>([](KGMCUSnapResponse& m) {
         std::strcpy(m.clientname, "op");
         m.level = 200;
       }),
       "HTTP/1.1 200 OK", "text/xml",
       XmlLines("  <clientname>op</clientname>\n  <level>200</level>\n  <useless></useless>\n")},
  };
  EXPECT_EQ(124u, ptzNew.size());
  CheckGoldens(rows, std::size(rows));
}

TEST(SitSnapMessages, Decodes) {
  const std::string c100(100, 'c');
  const std::string f1100(1100, 'f');
  const DecodeCase rows[] = {
      {"snapshot: channel 300 gives 44", 1000, true,
       Received(true, "cuSnapPic", "channelno=300&id=7&fileName=a.jpg"), kWhole,
       As<KGMCUSnapRequest>([](KGMCUSnapRequest& m) {
         EXPECT_EQ(44, m.channelno);
         EXPECT_STREQ("7", m.id);
         EXPECT_STREQ("a.jpg", m.fileName);
       })},
      {"snapshot: file name keeps 1023", 1000, true,
       Received(true, "cuSnapPic", "fileName=" + f1100), kWhole,
       As<KGMCUSnapRequest>([](KGMCUSnapRequest& m) {
         EXPECT_EQ(std::string(1023, 'f'), m.fileName);
       })},
      {"sit", 94, true,
       Received(true, "cuSit", "sn=s&stepY=8&pointZ=4&cameraid=" + c100), kWhole,
       As<KGMCUSitRequest>([](KGMCUSitRequest& m) {
         EXPECT_STREQ("s", m.sn);
         EXPECT_EQ(8u, m.stepY);
         EXPECT_EQ(4u, m.pointZ);
         EXPECT_EQ(std::string(63, 'c'), m.cameraid);
       })},
      {"sit, short body", 94, true, Received(true, "cuSit", "sn=s", 10), -1,
       As<KGMCUSitRequest>([](KGMCUSitRequest& m) { EXPECT_STREQ("", m.sn); })},
      {"answer with only useless keeps name and level", 94, false,
       Received(false, "cuSit", XmlLines("  <useless>1</useless>\n")), kWhole,
       As<KGMCUSitResponse>([](KGMCUSitResponse& m) {
         EXPECT_STREQ("keep", m.clientname);
         EXPECT_EQ(9, m.level);
         EXPECT_STREQ("1", m.useless);
       }),
       As<KGMCUSitResponse>([](KGMCUSitResponse& m) {
         std::strcpy(m.clientname, "keep");
         m.level = 9;
       })},
      {"answer without useless: -1 after name and level", 1000, false,
       Received(false, "cuSnapPic",
                XmlLines("  <clientname>" + c100 + "</clientname>\n  <level>257</level>\n")),
       -1,
       As<KGMCUSnapResponse>([](KGMCUSnapResponse& m) {
         EXPECT_EQ(std::string(63, 'c'), m.clientname);
         EXPECT_EQ(1, m.level);
       })},
      {"answer, malformed XML", 94, false, Received(false, "cuSit", "<body><level>"), -1, nullptr},
  };
  CheckDecodes(rows, std::size(rows));
}

}  // namespace
