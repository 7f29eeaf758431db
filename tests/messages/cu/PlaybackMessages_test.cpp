// Playback by file, time and iSCSI time, and the video stop: bodies byte
// for byte and what the decoders accept.
#include "messages/cu/PlaybackMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::pointer_steps;

namespace {

const char* kForm = "application/octet-stream";
const char* kXml = "text/xml";

TEST(PlaybackMessages, Goldens) {
  const Golden rows[] = {
      {"playback by file, new", 52, true, nullptr, RequestLine("cuStartPlayBack"), kForm,
       "id=0&source=0&ssId=0&handle=0&diskid=&cameraid=&filename=&playbackMode=0"},
      {"playback by file, set", 52, true,
       As<KGMCUStartPlayBackRequest>([](KGMCUStartPlayBackRequest& m) {
         m.id = 3, m.source = 255, m.ssId = 4, m.handle = 4294967295u, m.playbackMode = 2;
         std::strcpy(m.diskid, "d0");
         std::strcpy(m.cameraid, "c1");
         std::strcpy(m.filename, "/rec/a.mp4");
       }),
       RequestLine("cuStartPlayBack"), kForm,
       "id=3&source=255&ssId=4&handle=4294967295&diskid=d0&cameraid=c1&filename=/rec/a.mp4&"
       "playbackMode=2"},
      {"stop video", 50, true,
       As<KGMCUStopVideoRequest>([](KGMCUStopVideoRequest& m) { m.planId = 5, m.session = 3; }),
       RequestLine("cuStopVideo"), kForm, "planId=5&session=3"},
      {"stop video, largest plan", 50, true,
       As<KGMCUStopVideoRequest>([](KGMCUStopVideoRequest& m) {
         m.planId = 18446744073709551615ull;
       }),
       RequestLine("cuStopVideo"), kForm, "planId=18446744073709551615&session=0"},
      {"stop-video answer", 50, false, nullptr, "HTTP/1.1 200 OK", kXml,
       XmlLines("  <useless></useless>\n")},
      {"time playback, begintime last", 84, true, nullptr, RequestLine("cuStartTimePlayback"),
       kForm, "id=0&source=0&cameraid=&endtime=0&streamtype=0&recordType=0&begintime=0"},
      {"iSCSI time playback", 340, true, nullptr, RequestLine("cuIssciTimePlayback"), kForm,
       "id=0&cameraid=&begintime=0&endtime=0&streamtype=0&size=0&diskid="},
      {"playback answer", 84, false,
       As<KGMCUTimePlayResponse>([](KGMCUTimePlayResponse& m) {
         std::strcpy(m.url, "rtsp://v/1");
         m.session = 9, m.prot = 2, m.token = 77;
       }),
       "HTTP/1.1 200 OK", kXml,
       XmlLines("  <session>9</session>\n  <prot>2</prot>\n  <url>rtsp://v/1</url>\n"
           "  <token>77</token>\n")},
  };
  CheckGoldens(rows, std::size(rows));
}

TEST(PlaybackMessages, Decodes) {
  const std::string d200(200, 'd');
  const std::string answer = XmlLines(
      "  <session>9</session>\n  <prot>258</prot>\n  <url>rtsp://v/1</url>\n  <token>77</token>\n");
  auto filled = As<KGMCUStartPlayBackRequest>([](KGMCUStartPlayBackRequest& m) {
    m.id = 1, m.source = 2, m.ssId = 3, m.handle = 4, m.playbackMode = 5;
    std::strcpy(m.filename, "f");
    std::strcpy(m.diskid, "d");
  });
  const DecodeCase rows[] = {
      {"playback: a missing key reads as 0 or empty", 52, true,
       Received(true, "cuStartPlayBack", "cameraid=5"), kWhole,
       As<KGMCUStartPlayBackRequest>([](KGMCUStartPlayBackRequest& m) {
         EXPECT_STREQ("5", m.cameraid);
         EXPECT_STREQ("", m.filename);
         EXPECT_STREQ("", m.diskid);
         EXPECT_EQ(0u, m.id + m.source + m.ssId + m.handle + m.playbackMode);
       }),
       filled},
      {"playback: source keeps its low 8 bits", 52, true,
       Received(true, "cuStartPlayBack", "source=258&filename=/a&playbackMode=1"), kWhole,
       As<KGMCUStartPlayBackRequest>([](KGMCUStartPlayBackRequest& m) {
         EXPECT_EQ(2, m.source);
         EXPECT_STREQ("/a", m.filename);
         EXPECT_EQ(1u, m.playbackMode);
       })},
      {"playback: short body changes nothing", 52, true,
       Received(true, "cuStartPlayBack", "cameraid=5", 40), -1,
       As<KGMCUStartPlayBackRequest>([](KGMCUStartPlayBackRequest& m) {
         EXPECT_STREQ("f", m.filename);
         EXPECT_EQ(1u, m.id);
       }),
       filled},
      {"stop video: 64-bit plan whole", 50, true,
       Received(true, "cuStopVideo", "planId=18446744073709551615&session=3"), kWhole,
       As<KGMCUStopVideoRequest>([](KGMCUStopVideoRequest& m) {
         EXPECT_EQ(18446744073709551615ull, m.planId);
         EXPECT_EQ(3u, m.session);
       })},
      {"stop-video answer without useless", 50, false, Received(false, "cuStopVideo", XmlLines("")),
       kWhole, nullptr},
      {"stop-video answer without body element", 50, false,
       Received(false, "cuStopVideo", "<other/>"), -1, nullptr},
      {"time playback: source keeps its low 8 bits", 84, true,
       Received(true, "cuStartTimePlayback", "source=300&begintime=7&cameraid=c"), kWhole,
       As<KGMCUTimePlayRequest>([](KGMCUTimePlayRequest& m) {
         EXPECT_EQ(44, m.source);
         EXPECT_EQ(7u, m.begintime);
         EXPECT_STREQ("c", m.cameraid);
       })},
      {"iSCSI playback: streamtype low 16 bits, diskid 127", 340, true,
       Received(true, "cuIssciTimePlayback", "streamtype=65537&diskid=" + d200), kWhole,
       As<KGMCUIscsiPlaybackByTimeRequest>([](KGMCUIscsiPlaybackByTimeRequest& m) {
         EXPECT_EQ(1, m.streamtype);
         EXPECT_EQ(std::string(127, 'd'), m.diskid);
       })},
      {"playback answer: prot keeps its low 8 bits", 52, false,
       Received(false, "cuStartPlayBack", answer), kWhole,
       As<KGMCUStartPlayBackResponse>([](KGMCUStartPlayBackResponse& m) {
         EXPECT_STREQ("rtsp://v/1", m.url);
         EXPECT_EQ(9u, m.session);
         EXPECT_EQ(2, m.prot);
         EXPECT_EQ(77u, m.token);
       })},
      {"playback answer without session", 340, false,
       Received(false, "cuIssciTimePlayback",
                XmlLines("  <prot>1</prot>\n  <url>u</url>\n  <token>5</token>\n")),
       -1, nullptr},
  };
  CheckDecodes(rows, std::size(rows));
}

TEST(PlaybackMessages, FileRequestRefusesTextsThatWouldReadAsOtherKeys) {
  for (const char* bad : {"a&id=9", "x=1"}) {
    SCOPED_TRACE(bad);
    Owned<KGMCUStartPlayBackRequest> m(NewFromRow(52, true));
    std::strcpy(m->filename, bad);
    EXPECT_EQ(-1, m->Encode());
  }
}

}  // namespace
