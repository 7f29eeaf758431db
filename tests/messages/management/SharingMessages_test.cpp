// Video sharing: the sharing orders, the share bodies and their answers.
#include "messages/management/SharingMessages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ManagementTestSupport.h"

using namespace mgmt_test;

namespace {

const char kUselessBody[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <useless></useless>\n</body>\n";

template <class T>
void Cameras(T& m) {
  std::strcpy(m._fromCameraID, "c1");
  std::strcpy(m._toCameraID, "c2");
}

template <class T>
void Stream(T& m) {
  Cameras(m);
  std::strcpy(m._rtspUrl, "u1");
  std::strcpy(m._shareCameraID, "c3");
}

TEST(SharingMessages, Golden) {
  const GoldenCase cases[] = {
      {"video share", 2055, true,
       With<KGMCU_VideoShareRequest>([](auto& m) {
         m._operateCode = 1;
         Stream(m);
       }),
       "POST http://h:8080/CU_VideoShare HTTP/1.1", "application/octet-stream",
       "_operateCode=1&_fromCameraID=c1&_toCameraID=c2&_rtspUrl=u1&_shareCameraID=c3"},
      {"RTSP share", 2060, true,
       With<KGMShareRtspUrlRequest>([](auto& m) {
         m._operateCode = 2;
         Stream(m);
         m._token = 9;
         m._grade = 3;
         m._sessionId = 12;
       }),
       "POST http://h:8080/ShareRtspUrl HTTP/1.1", "application/octet-stream",
       "_operateCode=2&_fromCameraID=c1&_toCameraID=c2&_rtspUrl=u1&_shareCameraID=c3&_token=9&"
       "_grade=3&_sessionId=12"},
      {"RTSP share: signed code and grade, unsigned token", 2060, true,
       With<KGMShareRtspUrlRequest>([](auto& m) {
         m._operateCode = 4294967295u;
         m._token = 4294967295u;
         m._grade = 4294967295u;
       }),
       "POST http://h:8080/ShareRtspUrl HTTP/1.1", "application/octet-stream",
       "_operateCode=-1&_fromCameraID=&_toCameraID=&_rtspUrl=&_shareCameraID=&_token=4294967295&"
       "_grade=-1&_sessionId=0"},
      {"RTSP answer", 2060, false,
       With<KGMShareRtspUrlResponse>([](auto& m) {
         Cameras(m);
         m._sessionId = 12;
         m._operateCode = 2;
       }),
       "HTTP/1.1 200 OK", "application/octet-stream",
       "_fromCameraID=c1&_toCameraID=c2&_sessionId=12&_operateCode=2"},
      {"video share answer, empty target last", 2055, false,
       With<KGMCU_VideoShareResponse>([](auto& m) { std::strcpy(m._fromCameraID, "c1"); }),
       "HTTP/1.1 200 OK", "application/octet-stream", "_fromCameraID=c1&_toCameraID="},
      {"sharing order as the sender left it", 2048, true,
       With<KGMCUShareVideoRequest>([](auto& m) {
         m.valueList.push_back(5);
         std::strcpy(m.longText, "not sent");
       }),
       "POST  HTTP/1.1", "text/xml", ""},
      {"sharing order with the sender's document", 2049, true,
       With<KGMFunShareVideoRequest>([](auto& m) {
         std::strcpy(m.url, "http://h/s");
         std::strcpy(m.body, "<s/>");
       }),
       "POST http://h/s HTTP/1.1", "text/xml", "<s/>"},
      {"sharing order answer", 2048, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
       kUselessBody},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(SharingMessages, Decode) {
  const DecodeCase cases[] = {
      {"RTSP share round values", 2060, true,
       RequestText("ShareRtspUrl",
                   "_operateCode=-1&_fromCameraID=c1&_rtspUrl=" + Repeat('u', 1023) +
                       "&_token=4294967295&_grade=-1&_sessionId=12"),
       nullptr, kConsumed, With<KGMShareRtspUrlRequest>([](auto& m) {
         EXPECT_EQ(4294967295u, static_cast<uint32_t>(m._operateCode));
         EXPECT_STREQ("c1", m._fromCameraID);
         EXPECT_STREQ("", m._toCameraID);
         EXPECT_EQ(Repeat('u', 1023), m._rtspUrl);
         EXPECT_EQ(4294967295u, m._token);
         EXPECT_EQ(4294967295u, static_cast<uint32_t>(m._grade));
         EXPECT_EQ(12u, m._sessionId);
       })},
      {"address cut to 1023", 2055, true,
       RequestText("CU_VideoShare", "_rtspUrl=" + Repeat('u', 1500)), nullptr, kConsumed,
       With<KGMCU_VideoShareRequest>([](auto& m) { EXPECT_EQ(Repeat('u', 1023), m._rtspUrl); })},
      {"answer of one pair; a later key wins; case matters", 2060, false,
       ResponseText("ShareRtspUrl", "_sessionId=4&_SessionId=7&_sessionId=5"),
       With<KGMShareRtspUrlResponse>([](auto& m) {
         std::strcpy(m._fromCameraID, "old");
         m._operateCode = 3;
       }),
       kConsumed, With<KGMShareRtspUrlResponse>([](auto& m) {
         EXPECT_EQ(5u, m._sessionId);
         EXPECT_EQ(0, m._operateCode);
         EXPECT_STREQ("", m._fromCameraID);
       })},
      {"video share answer", 2055, false,
       ResponseText("CU_VideoShare", "_toCameraID=c2&_fromCameraID=c1"), nullptr, kConsumed,
       With<KGMCU_VideoShareResponse>([](auto& m) {
         EXPECT_STREQ("c1", m._fromCameraID);
         EXPECT_STREQ("c2", m._toCameraID);
       })},
      {"share request short: -1", 2055, true, RequestText("CU_VideoShare", Repeat('a', 60), 100),
       nullptr, -1, nullptr},
      {"sharing order short: -2", 2049, true, RequestText("funShareVideo", Repeat('a', 60), 100),
       nullptr, -2, nullptr},
      {"sharing order answer", 2049, false, ResponseText("funShareVideo", kUselessBody), nullptr,
       kConsumed, nullptr},
      {"sharing order answer without useless", 2048, false,
       ResponseText("shareVideo", "<body/>"), nullptr, -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// An address or camera text holding "&" or "=" would hand the receiver
// other pairs: the share is refused and nothing is sent.
TEST(SharingMessages, TextWithSeparatorsIsRefused) {
  for (const char* url : {"rtsp://h/a&_sessionId=1", "rtsp://h/a?x=1"}) {
    SCOPED_TRACE(url);
    Owned m(Prepared(2060, true, With<KGMShareRtspUrlRequest>([url](auto& r) {
                       std::strcpy(r._rtspUrl, url);
                     })));
    EXPECT_EQ(-1, m->Encode());
    EXPECT_EQ(0, m->Http().encodedLength);
    Owned answer(Prepared(2055, false, With<KGMCU_VideoShareResponse>([url](auto& r) {
                            std::strcpy(r._toCameraID, url);
                          })));
    EXPECT_EQ(-1, answer->Encode());
  }
}

}  // namespace
