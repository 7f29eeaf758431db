// Client notices, redirection, FTP configuration and the field-less
// operations.
#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"
#include "messages/vehicle/ClientNoticeMessages.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

void FillNotice(KGMMessage& m) {
  auto& r = As<KGMCUOptNotifyRequest>(m);
  r.userId = "u1";
  r.time = "t9";
  r.type = "3";
  r.channelid = "ch5";
  r.ip = "a1";
  r.msg1 = "done";
}

TEST(ClientNoticeMessages, Goldens) {
  const std::string long1(5000, 'm');
  const GoldenCase cases[] = {
      Golden("client notice", 2010, true, FillNotice, "POST http://:0/cuOptNotify HTTP/1.1", kOctet,
             "cuOptNotify", "userId=u1&time=t9&type=3&channelid=ch5&ip=a1&msg1=done"),
      Golden("a 5000-character message goes whole", 2010, true,
             [&](KGMMessage& m) { As<KGMCUOptNotifyRequest>(m).msg1 = long1; },
             "POST http://:0/cuOptNotify HTTP/1.1", kOctet, "cuOptNotify",
             "userId=&time=&type=&channelid=&ip=&msg1=" + long1),
      Golden("redirect", 2011, true,
             [](KGMMessage& m) {
               auto& r = As<KGMRedirectRequest>(m);
               std::strcpy(r.cameraid, "c1");
               r.devport = 8000;
               r.proxyPort = 8080;
             },
             "POST http://:0/redirect HTTP/1.1", kOctet, "redirect",
             "cameraid=c1&devip=&devport=8000&devtype=0&username=&userpsw=&streamtype=0&regid=&"
             "ip=&proxyPort=8080"),
      Golden("FTP query", 371, true,
             [](KGMMessage& m) { As<KGMCUQueryFTPConfigRequest>(m).picType = 2; },
             "POST http://:0/queryFTPConfig HTTP/1.1", kOctet, "queryFTPConfig", "picType=2"),
      Golden("FTP answer: a form body without URL, under cuQueryPoint", 371, false,
             [](KGMMessage& m) {
               auto& r = As<KGMCUQueryFTPConfigResponse>(m);
               std::strcpy(r.url, "ftp://h/p");
               std::strcpy(r.username, "u");
               r.picType = 2;
             },
             "HTTP/1.1 200 OK", kOctet, "cuQueryPoint",
             "url=ftp://h/p&username=u&userpsw=&picType=2"),
      Golden("notify answer", 2012, false, nullptr, "HTTP/1.1 200 OK", "text/xml", "notify",
             XmlBody({{"useless", ""}})),
      Golden("linked-resource request sends the body it holds", 2013, true,
             [](KGMMessage& m) {
               std::strcpy(m.Http().body, "k=v");
               m.Http().contentType = 5;
             },
             "POST http://:0/linkedResource HTTP/1.1", kOctet, "linkedResource", "k=v"),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(ClientNoticeMessages, Decodes) {
  const DecodeCase cases[] = {
      {"notice back", 2010, true,
       RequestText("cuOptNotify", "userId=u1&time=t9&type=3&channelid=ch5&ip=a1&msg1=done"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUOptNotifyRequest>(m);
         EXPECT_EQ("u1", r.userId);
         EXPECT_EQ("ch5", r.channelid);
         EXPECT_EQ("done", r.msg1);
       }},
      {"a received message is cut by the 1024-byte token", 2010, true,
       RequestText("cuOptNotify", "msg1=" + std::string(2000, 'm')), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(1018u, As<KGMCUOptNotifyRequest>(m).msg1.size()); }},
      {"redirect: devport 65536 gives 0, proxyPort 8080 kept", 2011, true,
       RequestText("redirect", "devport=65536&proxyPort=8080&regid=" + std::string(200, 'r')),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMRedirectRequest>(m);
         EXPECT_EQ(0u, r.devport);
         EXPECT_EQ(8080u, r.proxyPort);
         EXPECT_EQ(127u, std::strlen(r.regid));
       }},
      {"FTP query without picType: 0", 371, true, RequestText("queryFTPConfig", "x=1"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0u, As<KGMCUQueryFTPConfigRequest>(m).picType); },
       [](KGMMessage& m) { As<KGMCUQueryFTPConfigRequest>(m).picType = 9; }},
      {"FTP answer without picType: 0", 371, false,
       ResponseText("queryFTPConfig", "url=ftp://h&username=u"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUQueryFTPConfigResponse>(m);
         EXPECT_EQ(0u, r.picType);
         EXPECT_STREQ("ftp://h", r.url);
         EXPECT_STREQ("u", r.username);
       },
       [](KGMMessage& m) { As<KGMCUQueryFTPConfigResponse>(m).picType = 9; }},
      {"FTP answer still arriving: -2", 371, false, ResponseText("queryFTPConfig", "u", 100), -2,
       nullptr},
      {"FTP query short: -1", 371, true, RequestText("queryFTPConfig", "u", 100), -1, nullptr},
      {"linked-resource request short of its body", 2013, true,
       RequestText("linkedResource", "ab", 10), -1, nullptr},
      {"log points answer still arriving", 2154, false, ResponseText("cuQueryLogPoints", "", 10),
       -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace

namespace {

// Unbounded texts are still refused when they hold "&".
TEST(ClientNoticeMessages, NoticeTextsWithAmpersandAreRefused) {
  for (const char* which : {"msg1", "time"}) {
    SCOPED_TRACE(which);
    Owned<KGMCUOptNotifyRequest> m(NewFromRow(2010, true));
    FillNotice(*m);
    (std::string(which) == "msg1" ? m->msg1 : m->time) = "a&b";
    EXPECT_EQ(-1, m->Encode());
  }
}

// The FTP answer's url piece is cut by its 256-byte scratch and keeps
// its "&", so "username" still arrives as its own pair.
TEST(ClientNoticeMessages, LongFtpUrlKeepsTheSeparator) {
  Owned<KGMCUQueryFTPConfigResponse> m(NewFromRow(371, false));
  std::strcpy(m->url, std::string(400, 'u').c_str());
  std::strcpy(m->username, "name");
  Encoded e = EncodeAndSplit(*m);
  ASSERT_EQ(0, e.result);
  EXPECT_EQ("url=" + std::string(250, 'u') + "&username=name&userpsw=&picType=0", e.body);
  Owned<KGMCUQueryFTPConfigResponse> back(NewFromRow(371, false));
  ASSERT_GT(DecodeText(*back, ResponseText("queryFTPConfig", e.body)), 0);
  EXPECT_STREQ("name", back->username);
  EXPECT_EQ(250u, std::strlen(back->url));
}

}  // namespace
