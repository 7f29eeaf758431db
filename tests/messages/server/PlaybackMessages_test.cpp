// Playback of a recorded file between servers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/server/PlaybackMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

const char kForm[] = "application/octet-stream";
const char kXml[] = "text/xml";

TEST(PlaybackMessages, GoldenTexts) {
  const GoldenRow rows[] = {
      {20, true, "startPlayback", nullptr,
       "token=0&id=0&ssId=0&handle=0&source=0&diskid=&cameraid=&filename=&playbackMode=0", kForm},
      {20, true, "startPlayback",
       As<KGMStartPlaybackRequest>([](KGMStartPlaybackRequest& r) {
         r.id = 1;
         std::strcpy(r.cameraid, "cam");
         std::strcpy(r.filename, "/r/1.mp4");
         r.source = 255;
         r.token = 2;
         r.ssId = 3;
         std::strcpy(r.diskid, "dk");
         r.handle = 4;
         r.playbackMode = 5;
       }),
       "token=2&id=1&ssId=3&handle=4&source=255&diskid=dk&cameraid=cam&filename=/r/1.mp4&"
       "playbackMode=5",
       kForm},
      {71, true, "stopPlayback", As<KGMStopPlaybackRequest>([](KGMStopPlaybackRequest& r) { r.session = 9; }),
       "session=9", kForm},
      // "url" first although "session" is the first field.
      {20, false, "startPlayback",
       As<KGMStartPlaybackResponse>([](KGMStartPlaybackResponse& r) {
         r.session = 1;
         r.prot = 2;
         std::strcpy(r.url, "rtsp://h/p");
         r.token = 3;
       }),
       XmlLines("  <url>rtsp://h/p</url>\n  <prot>2</prot>\n  <session>1</session>\n  <token>3</token>\n"),
       kXml},
      {71, false, "stopPlayback", nullptr, XmlLines("  <useless></useless>\n"), kXml},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

TEST(PlaybackMessages, DecodeTable) {
  const DecodeRow rows[] = {
      // The 192-byte token leaves 182 characters of a file name.
      {20, true, "startPlayback", "source=300&filename=" + std::string(300, 'f') + "&playbackMode=1", 0,
       As<KGMStartPlaybackRequest>([](KGMStartPlaybackRequest& r) {
         EXPECT_EQ(44, r.source);
         EXPECT_EQ(182u, std::strlen(r.filename));
         EXPECT_EQ(1u, r.playbackMode);
       })},
      {71, true, "stopPlayback", "session=4294967296&useless=x", 0,
       As<KGMStopPlaybackRequest>([](KGMStopPlaybackRequest& r) {
         EXPECT_EQ(4294967295u, r.session);
         EXPECT_STREQ("", r.useless);
       })},
      {20, false, "startPlayback", "<body><url>u</url><prot>258</prot><session>7</session></body>", 0,
       As<KGMStartPlaybackResponse>([](KGMStartPlaybackResponse& r) {
         EXPECT_EQ(2, r.prot);
         EXPECT_EQ(7u, r.session);
         EXPECT_EQ(0u, r.token);  // optional
       })},
      {20, false, "startPlayback", "<body><url>u</url><session>7</session><token>1</token></body>", -1,
       As<KGMStartPlaybackResponse>([](KGMStartPlaybackResponse& r) {
         EXPECT_STREQ("u", r.url);
         EXPECT_EQ(0u, r.session);
       })},
      {20, false, "startPlayback", "<body><prot>1</prot><session>7</session></body>", -1, nullptr},
      {71, false, "stopPlayback", "<body/>", -1, nullptr},
      {71, false, "stopPlayback", "<body><useless>z</useless></body>", 0, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

// A file name longer than the pair buffer holds loses its end but not its
// "&": "playbackMode" still arrives.
TEST(PlaybackMessages, LongFileNameDoesNotSwallowTheMode) {
  Owned<KGMStartPlaybackRequest> m(NewFromRow(20, true));
  std::memset(m->filename, 'f', 400);
  m->playbackMode = 3;
  std::string text = EncodeToText(*m);
  EXPECT_NE(std::string::npos, text.find("&playbackMode=3"));
}

}  // namespace
