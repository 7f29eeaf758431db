// Camera, client and DVR registration: their texts byte for byte and what
// their decoders accept.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/server/RegistrationMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

TEST(RegistrationMessages, GoldenTexts) {
  const GoldenRow rows[] = {
      {8, true, "addClient", nullptr,
       "clientport=0&clienttype=0&prot=0&token=0&cameraSessionId=0&clientname=&clientip=&"
       "clientid=0&_trackID=701&useless=",
       "application/octet-stream"},
      {8, true, "addClient",
       As<KGMAddClientRequest>([](KGMAddClientRequest& r) {
         r.clientport = 65535;
         r.clienttype = 2;
         r.prot = 1;
         r.token = 77;
         r.cameraSessionId = 12;
         std::strcpy(r.clientname, "desk");
         std::strcpy(r.clientip, "10.0.0.9");
         r.clientid = 1099511627777ull;  // needs more than 32 bits
         r._trackID = 0;
       }),
       "clientport=65535&clienttype=2&prot=1&token=77&cameraSessionId=12&clientname=desk&"
       "clientip=10.0.0.9&clientid=1099511627777&_trackID=0&useless=",
       "application/octet-stream"},
      {4, true, "addCamera",
       As<KGMAddCameraRequest>([](KGMAddCameraRequest& r) {
         std::strcpy(r.cameraid, "c1");
         std::strcpy(r.devip, "10.0.0.2");
         r.devport = 65535;
         r.devtype = 3;
         std::strcpy(r.username, "u");
         std::strcpy(r.userpsw, "p");
         r.streamtype = 1;
         r.prot = 2;
         r.keyframe = 25;
         std::strcpy(r.url, "rtsp://x/y");
         r.token = 9;
         std::strcpy(r.regid, "r1");
         std::strcpy(r.multicastIp, "239.0.0.1");
         r.multicastPort = 5000;
       }),
       "cameraid=c1&devip=10.0.0.2&devport=65535&devtype=3&username=u&userpsw=p&streamtype=1&"
       "prot=2&keyframe=25&url=rtsp://x/y&token=9&regid=r1&multicastIp=239.0.0.1&"
       "multicastPort=5000",
       "application/octet-stream"},
      {4, false, "addCamera",
       As<KGMAddCameraResponse>([](KGMAddCameraResponse& r) {
         std::strcpy(r.url, "rtsp://a");
         std::strcpy(r.md5, "d41d");
         r.cameraSessionId = 4000000000u;
       }),
       XmlLines("  <url>rtsp://a</url>\n  <registerAddr></registerAddr>\n  <md5>d41d</md5>\n"
               "  <cameraSessionId>4000000000</cameraSessionId>\n  <useless></useless>\n"),
       "text/xml"},
      {8, false, "addClient",
       As<KGMAddClientResponse>([](KGMAddClientResponse& r) {
         r.clientSessionId = 31;
         r.token = 8;
       }),
       XmlLines("  <clientSessionId>31</clientSessionId>\n  <token>8</token>\n"), "text/xml"},
      {54, true, "addDvr", nullptr,
       "port=0&streamtype=0&model=&ip=&username=&userpsw=&provider=&id=&devtype=0&proxyPort=0&"
       "regid=&deviceThrid=&streammode=0&channelnum=0&loginType=0&useless=&_combineStatus=0",
       "application/octet-stream"},
      {54, false, "addDvr", As<KGMAddDvrResponse>([](KGMAddDvrResponse& r) { r.session = 17; }),
       XmlLines("  <session>17</session>\n"), "text/xml"},
      {55, true, "deleteDvr", As<KGMDeleteDvrRequest>([](KGMDeleteDvrRequest& r) { r.id = 42; }),
       "id=42", "application/octet-stream"},
      {55, false, "deleteDvr", nullptr, XmlLines("  <useless></useless>\n"), "text/xml"},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

TEST(RegistrationMessages, DecodeTable) {
  const DecodeRow rows[] = {
      // Ports keep their low 16 bits.
      {4, true, "addCamera", "devport=65536&cameraid=c9&userpsw=secret", 0,
       As<KGMAddCameraRequest>([](KGMAddCameraRequest& r) {
         EXPECT_EQ(0, r.devport);
         EXPECT_STREQ("c9", r.cameraid);
         EXPECT_STREQ("secret", r.userpsw);
       })},
      {4, true, "addCamera", "devport=65535&multicastPort=4294967296", 0,
       As<KGMAddCameraRequest>([](KGMAddCameraRequest& r) {
         EXPECT_EQ(65535, r.devport);
         EXPECT_EQ(4294967295u, r.multicastPort);
       })},
      // 64-bit client ids arrive whole; the short text keeps 3 characters.
      {8, true, "addClient", "clientport=65536&clientid=18446744073709551615&useless=abcdef", 0,
       As<KGMAddClientRequest>([](KGMAddClientRequest& r) {
         EXPECT_EQ(0, r.clientport);
         EXPECT_EQ(18446744073709551615ull, r.clientid);
         EXPECT_STREQ("abc", r.useless);
         EXPECT_EQ(701u, r._trackID);  // absent: the start value stays
       })},
      {54, true, "addDvr", "port=8000&regid=R&deviceThrid=T&_combineStatus=1&useless=ok", 0,
       As<KGMAddDvrRequest>([](KGMAddDvrRequest& r) {
         EXPECT_EQ(8000u, r.port);
         EXPECT_STREQ("R", r.regid);
         EXPECT_STREQ("T", r.deviceThrid);
         EXPECT_EQ(1u, r._combineStatus);
         EXPECT_STREQ("ok", r.useless);
       })},
      // A body shorter than its Content-Length is refused.
      {54, true, "addDvr", "port=8000", -1,
       As<KGMAddDvrRequest>([](KGMAddDvrRequest& r) { EXPECT_EQ(0u, r.port); }), 100},
      {55, true, "deleteDvr", "id=4294967295", 0,
       As<KGMDeleteDvrRequest>([](KGMDeleteDvrRequest& r) { EXPECT_EQ(4294967295u, r.id); })},
      // "url" and "cameraSessionId" are required; "md5" and "registerAddr" are not.
      {4, false, "addCamera",
       "<body><url>u</url><cameraSessionId>6</cameraSessionId><useless>okay</useless></body>", 0,
       As<KGMAddCameraResponse>([](KGMAddCameraResponse& r) {
         EXPECT_STREQ("u", r.url);
         EXPECT_EQ(6u, r.cameraSessionId);
         EXPECT_STREQ("oka", r.useless);
         EXPECT_STREQ("", r.md5);
         EXPECT_STREQ("", r.registerAddr);
       })},
      {4, false, "addCamera", "<body><url>u</url><md5>m</md5></body>", -1,
       As<KGMAddCameraResponse>([](KGMAddCameraResponse& r) {
         EXPECT_STREQ("u", r.url);   // read before the missing element
         EXPECT_STREQ("", r.md5);    // optional ones come after the required
       })},
      {4, false, "addCamera", "<body><cameraSessionId>6</cameraSessionId></body>", -1, nullptr},
      {8, false, "addClient", "<body><clientSessionId>9</clientSessionId></body>", 0,
       As<KGMAddClientResponse>([](KGMAddClientResponse& r) {
         EXPECT_EQ(9u, r.clientSessionId);
         EXPECT_EQ(0u, r.token);
       })},
      {8, false, "addClient", "<body><token>9</token></body>", -1, nullptr},
      {54, false, "addDvr", "<body><session>4294967296</session></body>", 0,
       As<KGMAddDvrResponse>([](KGMAddDvrResponse& r) { EXPECT_EQ(4294967295u, r.session); })},
      {54, false, "addDvr", "<body></body>", -1, nullptr},
      // The DVR removal's answer needs no "useless".
      {55, false, "deleteDvr", "<body></body>", 0,
       As<KGMDeleteDvrResponse>([](KGMDeleteDvrResponse& r) { EXPECT_STREQ("", r.useless); })},
      {55, false, "deleteDvr", "<root><useless>1</useless></root>", -1, nullptr},
      {55, false, "deleteDvr", "<body><useless>", -1, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

// A registration id longer than its pair buffer holds loses its end but
// not its "&": the key after it still arrives as a key of its own.
TEST(RegistrationMessages, LongRegistrationIdDoesNotSwallowTheNextKey) {
  Owned<KGMAddDvrRequest> m(NewFromRow(54, true));
  std::memset(m->regid, 'r', sizeof(m->regid) - 1);
  std::strcpy(m->deviceThrid, "third");
  std::string text = EncodeToText(*m);
  Owned<KGMAddDvrRequest> back(ParseText(text));
  ASSERT_TRUE(back);
  EXPECT_STREQ("third", back->deviceThrid);
  std::string regid = back->regid;
  EXPECT_GE(regid.size(), 200u);
  EXPECT_EQ(std::string(regid.size(), 'r'), regid);
}

}  // namespace
