// Playback by a span of time, from recordings and from iSCSI storage.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/server/TimePlaybackMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

const char kForm[] = "application/octet-stream";
const char kXml[] = "text/xml";
const std::string kUselessBody = XmlLines("  <useless></useless>\n");

TEST(TimePlaybackMessages, GoldenTexts) {
  const GoldenRow rows[] = {
      // "begintime" is written last although it is declared fourth.
      {85, true, "startTimePlayback", nullptr,
       "id=0&source=0&cameraid=&endtime=0&token=0&streamid=0&streamtype=0&begintime=0", kForm},
      {85, true, "startTimePlayback",
       As<KGMTimePlayRequest>([](KGMTimePlayRequest& r) {
         r.id = 1;
         std::strcpy(r.cameraid, "c");
         r.source = 2;
         r.begintime = 3;
         r.endtime = 4;
         r.token = 5;
         r.streamid = 6;
         r.streamtype = 7;
       }),
       "id=1&source=2&cameraid=c&endtime=4&token=5&streamid=6&streamtype=7&begintime=3", kForm},
      {348, true, "cuStopIscsiPlayback", nullptr, "session=0&useless=", kForm},
      {349, true, "stopIscsiPlayback", nullptr, "session=0", kForm},
      {85, false, "startTimePlayback",
       As<KGMTimePlayResponse>([](KGMTimePlayResponse& r) {
         std::strcpy(r.url, "rtsp://p");
         r.session = 1;
         r.prot = 2;
         r.token = 3;
         std::strcpy(r.registerAddr, "reg");
         std::strcpy(r.md5Token, "md");
       }),
       XmlLines("  <session>1</session>\n  <prot>2</prot>\n  <url>rtsp://p</url>\n  <token>3</token>\n"
               "  <registerAddr>reg</registerAddr>\n  <md5Token>md</md5Token>\n"),
       kXml},
      {341, false, "issciTimePlayback",
       As<KGMIscsiPlaybackByTimeResponse>([](KGMIscsiPlaybackByTimeResponse& r) {
         std::strcpy(r.url, "rtsp://i");
         r.session = 4;
         r.prot = 5;
         r.token = 6;
       }),
       XmlLines("  <session>4</session>\n  <prot>5</prot>\n  <url>rtsp://i</url>\n  <token>6</token>\n"),
       kXml},
      {348, false, "cuStopIscsiPlayback", nullptr, kUselessBody, kXml},
      {349, false, "stopIscsiPlayback", nullptr, kUselessBody, kXml},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

// The iSCSI playback request goes out with its URL and the body its
// sender left, whatever its fields hold.
TEST(TimePlaybackMessages, IscsiPlaybackRequestSendsOnlyItsUrl) {
  Owned<KGMIscsiPlaybackByTimeRequest> m(NewFromRow(341, true));
  ASSERT_TRUE(m);
  static_cast<KGMMessageRequest&>(*m).port = 80;
  std::strcpy(m->cameraid, "c");
  m->records.resize(3);
  m->data.assign(16, 0xAB);
  m->dataLength = 16;
  EXPECT_EQ("POST http://:80/issciTimePlayback HTTP/1.1\r\nContent-Length: 0\r\n" +
                AsynchLine("issciTimePlayback"),
            EncodeToText(*m));
}

TEST(TimePlaybackMessages, DecodeTable) {
  const DecodeRow rows[] = {
      {85, true, "startTimePlayback", "source=300&cameraid=" + std::string(70, 'c') + "&begintime=9", 0,
       As<KGMTimePlayRequest>([](KGMTimePlayRequest& r) {
         EXPECT_EQ(44, r.source);
         EXPECT_EQ(63u, std::strlen(r.cameraid));
         EXPECT_EQ(9u, r.begintime);
       })},
      {341, true, "issciTimePlayback", "id=1&cameraid=c", 0,
       As<KGMIscsiPlaybackByTimeRequest>([](KGMIscsiPlaybackByTimeRequest& r) {
         EXPECT_EQ(0u, r.id);  // the body is not read
         EXPECT_STREQ("", r.cameraid);
       })},
      {341, true, "issciTimePlayback", "id=1", -2, nullptr, 40},
      {348, true, "cuStopIscsiPlayback", "session=12&useless=abcd", 0,
       As<KGMCUStopIscsiPlayBackRequest>([](KGMCUStopIscsiPlayBackRequest& r) {
         EXPECT_EQ(12u, r.session);
         EXPECT_STREQ("abc", r.useless);
       })},
      // The server stop reads the session alone.
      {349, true, "stopIscsiPlayback", "session=12&useless=abcd", 0,
       As<KGMStopIscsiPlaybackRequest>([](KGMStopIscsiPlaybackRequest& r) {
         EXPECT_EQ(12u, r.session);
         EXPECT_STREQ("", r.useless);
       })},
      {85, false, "startTimePlayback", "<body><url>u</url><prot>258</prot><session>3</session></body>", 0,
       As<KGMTimePlayResponse>([](KGMTimePlayResponse& r) {
         EXPECT_EQ(2, r.prot);
         EXPECT_EQ(3u, r.session);
         EXPECT_EQ(0u, r.token);
         EXPECT_STREQ("", r.registerAddr);
         EXPECT_STREQ("", r.md5Token);
       })},
      {85, false, "startTimePlayback", "<body><url>u</url><session>3</session></body>", -1,
       As<KGMTimePlayResponse>([](KGMTimePlayResponse& r) { EXPECT_STREQ("u", r.url); })},
      // The playback answer needs all four, read token first.
      {341, false, "issciTimePlayback",
       "<body><token>1</token><url>u</url><prot>258</prot><session>4</session></body>", 0,
       As<KGMIscsiPlaybackByTimeResponse>([](KGMIscsiPlaybackByTimeResponse& r) {
         EXPECT_EQ(1u, r.token);
         EXPECT_EQ(2, r.prot);
         EXPECT_EQ(4u, r.session);
       })},
      {341, false, "issciTimePlayback", "<body><token>1</token><url>u</url><prot>2</prot></body>", -1,
       As<KGMIscsiPlaybackByTimeResponse>([](KGMIscsiPlaybackByTimeResponse& r) {
         EXPECT_EQ(1u, r.token);
         EXPECT_STREQ("u", r.url);
         EXPECT_EQ(2, r.prot);
       })},
      {348, false, "cuStopIscsiPlayback", "<body/>", -1, nullptr},
      {349, false, "stopIscsiPlayback", "<body><useless>1</useless></body>", 0, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

// The list-owning request frees its records and data with itself.
TEST(TimePlaybackMessages, IscsiPlaybackRequestLeavesNoMessageBehind) {
  int32_t before = LiveMessageCount();
  {
    Owned<KGMIscsiPlaybackByTimeRequest> m(NewFromRow(341, true));
    m->records.resize(100);
    m->data.assign(4096, 1);
    EXPECT_EQ(before + 1, LiveMessageCount());
  }
  EXPECT_EQ(before, LiveMessageCount());
}

}  // namespace
