// Live video request and stream description, monitor upload and tracking:
// bodies byte for byte and what the decoders accept.
#include "messages/cu/VideoMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::pointer_steps;

namespace {

const char* kForm = "application/octet-stream";
const char* kXml = "text/xml";

const char* kVideoNew = "cameraid=&type=0&mobile=0&planId=0&_trackID=701&streamtype=0";

std::string VideoAnswer(const std::string& skip) {
  const char* elements[][2] = {
      {"ip", "10.1.1.1"}, {"port", "554"},    {"rate", "4294967295"}, {"type", "65535"},
      {"stum", "300"},    {"protocol", "2"}, {"stumport", "70000"},  {"session", "11"},
      {"token", "12"},    {"url", "rtsp://x"}, {"model", "7"},       {"manufacturer", "8"},
      {"username", "u"},  {"password", "p"}, {"trackID", "702"},
  };
  std::string children;
  for (auto& e : elements) {
    if (skip == e[0]) continue;
    children += std::string("  <") + e[0] + ">" + e[1] + "</" + e[0] + ">\n";
  }
  return XmlLines(children);
}

// Values a received answer must either replace or leave.
void SetOldVideoAnswer(KGMCUVideoResponse& m) {
  m.port = m.type = m.rate = m.stumport = m.model = 1;
  m.stum = 1;
  m.protocol = m.session = m.token = 1;
  std::strcpy(m.ip, "old");
  std::strcpy(m.url, "old");
  std::strcpy(m.username, "old");
  std::strcpy(m.password, "old");
}

TEST(VideoMessages, Goldens) {
  const std::string m200(200, 'm');
  const Golden rows[] = {
      {"video request, new: no msg1", 45, true, nullptr, RequestLine("cuRequestVideo"), kForm,
       kVideoNew},
      {"video request with msg1", 45, true,
       As<KGMCUVideoRequest>([](KGMCUVideoRequest& m) { std::strcpy(m.msg1, "abc"); }),
       RequestLine("cuRequestVideo"), kForm, std::string(kVideoNew) + "&msg1=abc"},
      {"video request: msg1 cut at 186 by its pair buffer", 45, true,
       As<KGMCUVideoRequest>([&](KGMCUVideoRequest& m) { std::strcpy(m.msg1, m200.c_str()); }),
       RequestLine("cuRequestVideo"), kForm,
       std::string(kVideoNew) + "&msg1=" + std::string(186, 'm')},
      {"video request, 64-bit plan", 45, true,
       As<KGMCUVideoRequest>([](KGMCUVideoRequest& m) {
         std::strcpy(m.cameraid, "c9");
         m.type = 1, m.mobile = 1, m.planId = 1ull << 33, m._trackID = 0, m.streamtype = 2;
       }),
       RequestLine("cuRequestVideo"), kForm,
       "cameraid=c9&type=1&mobile=1&planId=8589934592&_trackID=0&streamtype=2"},
      {"stream description: signed fields as their 32-bit complement", 45, false,
       As<KGMCUVideoResponse>([](KGMCUVideoResponse& m) {
         std::strcpy(m.ip, "10.1.1.1");
         m.port = 554, m.rate = -1, m.type = -1, m.stum = 44, m.protocol = 2, m.stumport = 4464;
         m.session = 11, m.token = 12, m.model = 7, m.manufacturer = 8, m.trackID = 702;
         std::strcpy(m.url, "rtsp://x");
         std::strcpy(m.username, "u");
         std::strcpy(m.password, "p");
       }),
       "HTTP/1.1 200 OK", kXml,
       XmlLines("  <ip>10.1.1.1</ip>\n  <port>554</port>\n  <rate>4294967295</rate>\n"
           "  <type>4294967295</type>\n  <stum>44</stum>\n  <protocol>2</protocol>\n"
           "  <stumport>4464</stumport>\n  <session>11</session>\n  <token>12</token>\n"
           "  <url>rtsp://x</url>\n  <model>7</model>\n  <manufacturer>8</manufacturer>\n"
           "  <username>u</username>\n  <password>p</password>\n  <trackID>702</trackID>\n")},
      {"monitor upload: no URL and the body as the sender left it", 49, true,
       As<KGMCUUploadMonitorRequest>([](KGMCUUploadMonitorRequest& m) {
         m.param = 5;
         ASSERT_TRUE(m.data.SetText("ab", 2));
       }),
       "POST  HTTP/1.1", nullptr, ""},
      {"monitor-upload answer", 49, false, nullptr, "HTTP/1.1 200 OK", kXml,
       XmlLines("  <useless></useless>\n")},
      {"tracker, new", 176, true, nullptr, RequestLine("cuTracker"), kForm,
       "id=&channelno=0&object=0&left=0&top=0&right=0&bottom=0"},
      {"tracker", 176, true,
       As<KGMCUConIntelliTraclerRequest>([](KGMCUConIntelliTraclerRequest& m) {
         std::strcpy(m.id, "dev");
         m.channelno = 1, m.object = 2, m.left = 10, m.top = 20, m.right = 30, m.bottom = 40;
       }),
       RequestLine("cuTracker"), kForm,
       "id=dev&channelno=1&object=2&left=10&top=20&right=30&bottom=40"},
  };
  CheckGoldens(rows, std::size(rows));
}

TEST(VideoMessages, Decodes) {
  const std::string m200(200, 'm');
  const std::string i100(100, 'i');
  const DecodeCase rows[] = {
      {"video request: msg1 arrives with 122 characters of a token", 45, true,
       Received(true, "cuRequestVideo", std::string(kVideoNew) + "&msg1=" + m200), kWhole,
       As<KGMCUVideoRequest>([](KGMCUVideoRequest& m) {
         EXPECT_EQ(std::string(122, 'm'), m.msg1);
         EXPECT_EQ(701u, m._trackID);
       })},
      {"video request: plan above 32 bits whole", 45, true,
       Received(true, "cuRequestVideo", "planId=18446744073709551615&_trackID=5&streamtype=3"),
       kWhole,
       As<KGMCUVideoRequest>([](KGMCUVideoRequest& m) {
         EXPECT_EQ(18446744073709551615ull, m.planId);
         EXPECT_EQ(5u, m._trackID);
         EXPECT_EQ(3u, m.streamtype);
       })},
      {"stream description: narrowing and signed values back", 45, false,
       Received(false, "cuRequestVideo", VideoAnswer("")), kWhole,
       As<KGMCUVideoResponse>([](KGMCUVideoResponse& m) {
         EXPECT_EQ(-1, m.rate);
         EXPECT_EQ(-1, m.type);
         EXPECT_EQ(44, m.stum);
         EXPECT_EQ(4464, m.stumport);
         EXPECT_EQ(554, m.port);
         EXPECT_STREQ("10.1.1.1", m.ip);
         EXPECT_STREQ("p", m.password);
         EXPECT_EQ(702u, m.trackID);
       })},
      {"stream description without trackID keeps it", 45, false,
       Received(false, "cuRequestVideo", VideoAnswer("trackID")), kWhole,
       As<KGMCUVideoResponse>([](KGMCUVideoResponse& m) { EXPECT_EQ(9u, m.trackID); }),
       As<KGMCUVideoResponse>([](KGMCUVideoResponse& m) { m.trackID = 9; })},
      {"stream description without password: -1 after the rest", 45, false,
       Received(false, "cuRequestVideo", VideoAnswer("password")), -1,
       As<KGMCUVideoResponse>([](KGMCUVideoResponse& m) {
         EXPECT_STREQ("u", m.username);
         EXPECT_EQ(11u, m.session);
       })},
      {"stream description without ip: read up to token, ip and on kept", 45, false,
       Received(false, "cuRequestVideo", VideoAnswer("ip")), -1,
       As<KGMCUVideoResponse>([](KGMCUVideoResponse& m) {
         EXPECT_EQ(554, m.port);
         EXPECT_EQ(-1, m.type);
         EXPECT_EQ(-1, m.rate);
         EXPECT_EQ(44, m.stum);
         EXPECT_EQ(2u, m.protocol);
         EXPECT_EQ(4464, m.stumport);
         EXPECT_EQ(11u, m.session);
         EXPECT_EQ(12u, m.token);
         EXPECT_STREQ("old", m.ip);
         EXPECT_STREQ("old", m.url);
         EXPECT_EQ(1, m.model);
         EXPECT_STREQ("old", m.username);
       }),
       As<KGMCUVideoResponse>(SetOldVideoAnswer)},
      {"stream description without port: nothing read", 45, false,
       Received(false, "cuRequestVideo", VideoAnswer("port")), -1,
       As<KGMCUVideoResponse>([](KGMCUVideoResponse& m) {
         EXPECT_EQ(1, m.port);
         EXPECT_EQ(1, m.type);
         EXPECT_EQ(1u, m.session);
         EXPECT_STREQ("old", m.ip);
         EXPECT_STREQ("old", m.password);
       }),
       As<KGMCUVideoResponse>(SetOldVideoAnswer)},
      {"stream description without session", 45, false,
       Received(false, "cuRequestVideo", VideoAnswer("session")), -1, nullptr},
      {"stream description, short body", 45, false,
       Received(false, "cuRequestVideo", VideoAnswer(""), 9000), -1, nullptr},
      {"monitor upload waits for a short body", 49, true,
       Received(true, "cuUploadMonitorPlay", "ab", 20), -2, nullptr},
      {"monitor-upload answer: useless optional", 49, false,
       Received(false, "cuUploadMonitorPlay", XmlLines("")), kWhole, nullptr},
      {"monitor-upload answer: 3 characters of useless", 49, false,
       Received(false, "cuUploadMonitorPlay", XmlLines("  <useless>abcd</useless>\n")), kWhole,
       [](KGMMessage* m) { EXPECT_STREQ("abc", m->useless); }},
      {"tracker: id keeps 63, minus one reads as 4294967295", 176, true,
       Received(true, "cuTracker", "id=" + i100 + "&left=-1&bottom=4"), kWhole,
       As<KGMCUConIntelliTraclerRequest>([](KGMCUConIntelliTraclerRequest& m) {
         EXPECT_EQ(std::string(63, 'i'), m.id);
         EXPECT_EQ(4294967295u, m.left);
         EXPECT_EQ(4u, m.bottom);
       })},
      {"tracker answer needs useless", 176, false, Received(false, "cuTracker", XmlLines("")), -1,
       nullptr},
  };
  CheckDecodes(rows, std::size(rows));
}

TEST(VideoMessages, MonitorUploadFreesItsBlocks) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMCUUploadMonitorRequest> m(NewFromRow(49, true));
    ASSERT_TRUE(m->data.SetText("first", 5));
    ASSERT_TRUE(m->data.SetBody("second", 6));
    EXPECT_EQ(baseline + 1, LiveMessageCount());
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
