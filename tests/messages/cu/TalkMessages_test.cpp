// Talk start: bodies byte for byte and what the decoders accept.
#include "messages/cu/TalkMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::pointer_steps;

namespace {

TEST(TalkMessages, Goldens) {
  const std::string answer =
      XmlLines("  <token>0</token>\n  <autiotype>0</autiotype>\n  <session>0</session>\n"
          "  <url></url>\n  <audiobit>8</audiobit>\n  <auSampleRate>8000</auSampleRate>\n");
  const Golden rows[] = {
      {"talk request, new", 98, true, nullptr, RequestLine("cuStartTalk"),
       "application/octet-stream",
       "cameraid=&autiotype=0&talkMode=0&type=0&audiobit=0&auSampleRate=0&channelno=0"},
      {"talk request", 98, true,
       As<KGMCUStartTalkRequest>([](KGMCUStartTalkRequest& m) {
         std::strcpy(m.cameraid, "c2");
         m.autiotype = 1, m.talkMode = 2, m.type = 3, m.audiobit = 16, m.auSampleRate = 16000;
         m.channelno = 4;
       }),
       RequestLine("cuStartTalk"), "application/octet-stream",
       "cameraid=c2&autiotype=1&talkMode=2&type=3&audiobit=16&auSampleRate=16000&channelno=4"},
      {"talk answer, new: 8 bits at 8000", 98, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
       answer},
  };
  EXPECT_EQ(199u, answer.size());
  CheckGoldens(rows, std::size(rows));
}

TEST(TalkMessages, Decodes) {
  const std::string u2000(2000, 'u');
  const DecodeCase rows[] = {
      {"talk request", 98, true,
       Received(true, "cuStartTalk", "channelno=4&auSampleRate=16000&cameraid=c2&type=3"), kWhole,
       As<KGMCUStartTalkRequest>([](KGMCUStartTalkRequest& m) {
         EXPECT_EQ(4u, m.channelno);
         EXPECT_EQ(16000u, m.auSampleRate);
         EXPECT_STREQ("c2", m.cameraid);
         EXPECT_EQ(3u, m.type);
       })},
      {"answer without the audio format keeps 8 and 8000", 98, false,
       Received(false, "cuStartTalk",
                XmlLines("  <token>1</token>\n  <autiotype>2</autiotype>\n  <session>3</session>\n"
                    "  <url>rtsp://t</url>\n")),
       kWhole,
       As<KGMCUStartTalkResponse>([](KGMCUStartTalkResponse& m) {
         EXPECT_EQ(8u, m.audiobit);
         EXPECT_EQ(8000u, m.auSampleRate);
         EXPECT_EQ(3u, m.session);
         EXPECT_STREQ("rtsp://t", m.url);
       })},
      {"answer without session", 98, false,
       Received(false, "cuStartTalk",
                XmlLines("  <token>1</token>\n  <autiotype>2</autiotype>\n  <url>u</url>\n")),
       -1, As<KGMCUStartTalkResponse>([](KGMCUStartTalkResponse& m) { EXPECT_EQ(1u, m.token); })},
      {"answer without url: -1 after token, autiotype, session", 98, false,
       Received(false, "cuStartTalk",
                XmlLines("  <token>1</token>\n  <autiotype>2</autiotype>\n  <session>3</session>\n")),
       -1,
       As<KGMCUStartTalkResponse>([](KGMCUStartTalkResponse& m) {
         EXPECT_EQ(2u, m.autiotype);
         EXPECT_EQ(3u, m.session);
       })},
      {"answer: url keeps 1023, audio format read", 98, false,
       Received(false, "cuStartTalk",
                XmlLines("  <token>1</token>\n  <autiotype>2</autiotype>\n  <session>3</session>\n"
                    "  <url>" + u2000 + "</url>\n  <audiobit>16</audiobit>\n"
                    "  <auSampleRate>44100</auSampleRate>\n")),
       kWhole,
       As<KGMCUStartTalkResponse>([](KGMCUStartTalkResponse& m) {
         EXPECT_EQ(std::string(1023, 'u'), m.url);
         EXPECT_EQ(16u, m.audiobit);
         EXPECT_EQ(44100u, m.auSampleRate);
       })},
      {"answer, short body", 98, false,
       Received(false, "cuStartTalk", XmlLines("  <token>1</token>\n"), 500), -1, nullptr},
  };
  CheckDecodes(rows, std::size(rows));
}

}  // namespace
