// Talk start and stop, the client unit's stop among them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "messages/server/TalkMessages.h"
#include "tests/logging/LogCapture.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

const char kForm[] = "application/octet-stream";
const char kXml[] = "text/xml";

void SetStop(KGMStopTalkParamsRequest& r) {
  std::strcpy(r.cameraid, "c1");
  r.session = 5;
  r.type = 1;
  r.channelno = 2;
}

TEST(TalkMessages, GoldenTexts) {
  const GoldenRow rows[] = {
      {100, true, "startTalk", nullptr,
       "cameraid=&devport=0&devip=&username=&userpsw=&autiotype=0&provider=&devtype=0&"
       "talkMode=0&type=0&channelno=0&url=&audiobit=0&auSampleRate=0&token=0",
       kForm},
      // Both stop requests write the same body.
      {101, true, "stopTalk", As<KGMStopTalkRequest>([](KGMStopTalkRequest& r) { SetStop(r); }),
       "cameraid=c1&session=5&type=1&channelno=2", kForm},
      {99, true, "cuStopTalk", As<KGMCUStopTalkRequest>([](KGMCUStopTalkRequest& r) { SetStop(r); }),
       "cameraid=c1&session=5&type=1&channelno=2", kForm},
      // A new answer carries 8 bits at 8000 Hz.
      {100, false, "startTalk", nullptr,
       XmlLines("  <token>0</token>\n  <session>0</session>\n  <autiotype>0</autiotype>\n"
               "  <cameraid></cameraid>\n  <url></url>\n  <audiobit>8</audiobit>\n"
               "  <auSampleRate>8000</auSampleRate>\n  <type>0</type>\n  <channelno>0</channelno>\n"
               "  <_registerAddr></_registerAddr>\n  <_md5Token></_md5Token>\n"),
       kXml},
      {101, false, "stopTalk",
       As<KGMStopTalkResponse>([](KGMStopTalkResponse& r) { std::strcpy(r.cameraid, "c1"); }),
       XmlLines("  <cameraid>c1</cameraid>\n  <useless></useless>\n"), kXml},
      {99, false, "cuStopTalk", nullptr, XmlLines("  <useless></useless>\n"), kXml},
  };
  for (const GoldenRow& row : rows) CheckGolden(row);
}

TEST(TalkMessages, DecodeTable) {
  const DecodeRow rows[] = {
      {100, true, "startTalk",
       "autiotype=3&provider=providerX&userpsw=" + std::string(70, 'p') + "&url=" + std::string(1100, 'u'), 0,
       As<KGMStartTalkRequest>([](KGMStartTalkRequest& r) {
         EXPECT_EQ(3u, r.autiotype);
         EXPECT_STREQ("provide", r.provider);
         EXPECT_EQ(63u, std::strlen(r.userpsw));
         EXPECT_EQ(1023u, std::strlen(r.url));
       })},
      {101, true, "stopTalk", "cameraid=c&session=4294967295&channelno=7", 0,
       As<KGMStopTalkRequest>([](KGMStopTalkRequest& r) {
         EXPECT_EQ(4294967295u, r.session);
         EXPECT_EQ(7u, r.channelno);
       })},
      {99, true, "cuStopTalk", "type=2&cameraid=" + std::string(70, 'c'), 0,
       As<KGMCUStopTalkRequest>([](KGMCUStopTalkRequest& r) {
         EXPECT_EQ(2u, r.type);
         EXPECT_EQ(63u, std::strlen(r.cameraid));
       })},
      // Absent audio settings keep 8 and 8000.
      {100, false, "startTalk",
       "<body><token>1</token><session>2</session><autiotype>3</autiotype><cameraid>c</cameraid>"
       "<url>u</url><_md5Token>" + std::string(200, 'm') + "</_md5Token></body>", 0,
       As<KGMStartTalkResponse>([](KGMStartTalkResponse& r) {
         EXPECT_EQ(8u, r.audiobit);
         EXPECT_EQ(8000u, r.auSampleRate);
         EXPECT_EQ(127u, std::strlen(r._md5Token));
         EXPECT_STREQ("u", r.url);
       })},
      // Without "url" the four before it are stored and the decode fails.
      {100, false, "startTalk",
       "<body><token>1</token><session>2</session><autiotype>3</autiotype><cameraid>c</cameraid>"
       "<audiobit>16</audiobit></body>", -1,
       As<KGMStartTalkResponse>([](KGMStartTalkResponse& r) {
         EXPECT_EQ(1u, r.token);
         EXPECT_EQ(2u, r.session);
         EXPECT_EQ(3u, r.autiotype);
         EXPECT_STREQ("c", r.cameraid);
         EXPECT_EQ(8u, r.audiobit);
       })},
      {101, false, "stopTalk", "<body><cameraid>c</cameraid><useless>no</useless></body>", 0,
       As<KGMStopTalkResponse>([](KGMStopTalkResponse& r) { EXPECT_STREQ("no", r.useless); })},
      {101, false, "stopTalk", "<body><cameraid>c</cameraid></body>", -1,
       As<KGMStopTalkResponse>([](KGMStopTalkResponse& r) { EXPECT_STREQ("c", r.cameraid); })},
      {99, false, "cuStopTalk", "<body/>", -1, nullptr},
      {99, false, "cuStopTalk", "<body><useless>1</useless></body>", 0, nullptr},
  };
  for (const DecodeRow& row : rows) CheckDecode(row);
}

// The device password of a talk request reaches no log line, whether the
// request is refused or its pair is cut.
TEST(TalkMessages, PasswordNeverReachesTheLog) {
  const std::string secrets[] = {"pw&talkMode=9", std::string(63, 'S')};
  LogCapture log;
  for (const std::string& secret : secrets) {
    Owned<KGMStartTalkRequest> m(NewFromRow(100, true));
    std::strcpy(m->userpsw, secret.c_str());
    std::memset(m->url, 'u', sizeof(m->url) - 1);
    m->Encode();
    std::string text = Received(true, "startTalk", "userpsw=" + secret + std::string(3000, 'x'));
    m->Decode(text.data(), static_cast<uint32_t>(text.size()));
  }
  for (const std::string& line : log.lines) {
    EXPECT_EQ(std::string::npos, line.find("pw&")) << line;
    EXPECT_EQ(std::string::npos, line.find("SSSSSSSS")) << line;
  }
}

}  // namespace
