// Diagnosis, people-count, persons and door-camera queries: bodies byte for
// byte, what the decoders accept, and that the in-memory classes free
// what they own.
#include "messages/cu/PersonCountDiagnosisMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::pointer_steps;

namespace {

const char* kForm = "application/octet-stream";
const char* kXml = "text/xml";

TEST(PersonCountDiagnosisMessages, Goldens) {
  const std::string startAnswer =
      XmlLines("  <count>12</count>\n  <querySession>77</querySession>\n");
  const std::string personsAnswer = XmlLines(
      "  <devid>d1</devid>\n  <channelno>2</channelno>\n  <duenum>30</duenum>\n"
      "  <currentnum>28</currentnum>\n");
  const Golden rows[] = {
      {"diagnosis query, empty texts", 327, true,
       As<KGMCUQueryDiagnosisInfoRequest>([](KGMCUQueryDiagnosisInfoRequest& m) { m.count = 20; }),
       RequestLine("cuQueryDiagInfo"), kForm, "id=&count=20&beginNum=0&diagType="},
      {"people-count start", 329, true,
       As<KGMCUStartQueryPersonCountRequest>([](KGMCUStartQueryPersonCountRequest& m) {
         std::strcpy(m.id, "p1");
         m.channelno = 2, m.startTime = 100, m.endtime = 200, m.granularity = 60;
       }),
       RequestLine("cuStartQPersonCount"), kForm,
       "id=p1&channelno=2&startTime=100&endtime=200&granularity=60"},
      {"people-count start answer", 329, false,
       As<KGMCUStartQueryPersonCountResponse>([](KGMCUStartQueryPersonCountResponse& m) {
         m.count = 12, m.querySession = 77;
       }),
       "HTTP/1.1 200 OK", kXml, startAnswer},
      {"people-count page", 330, true,
       As<KGMCUQueryPersonCountRequest>([](KGMCUQueryPersonCountRequest& m) {
         std::strcpy(m.id, "p1");
         m.querySession = 77, m.beginNum = 10, m.count = 5;
       }),
       RequestLine("cuQPersonCount"), kForm, "id=p1&querySession=77&beginNum=10&count=5"},
      {"people-count stop", 331, true,
       As<KGMCUStopQueryPersonCountRequest>([](KGMCUStopQueryPersonCountRequest& m) {
         m.querySession = 77;
       }),
       RequestLine("cuStopQPersonCount"), kForm, "id=&querySession=77"},
      {"people-count stop answer", 331, false, nullptr, "HTTP/1.1 200 OK", kXml,
       XmlLines("  <useless></useless>\n")},
      {"persons: channelno before devid", 155, true,
       As<KGMCUQueryPersonsRequest>([](KGMCUQueryPersonsRequest& m) {
         std::strcpy(m.devid, "d1");
         m.channelno = 2;
       }),
       RequestLine("cuQueryRersons"), kForm, "channelno=2&devid=d1"},
      {"persons answer", 155, false,
       As<KGMCUQueryPersonsResponse>([](KGMCUQueryPersonsResponse& m) {
         std::strcpy(m.devid, "d1");
         m.channelno = 2, m.duenum = 30, m.currentnum = 28;
       }),
       "HTTP/1.1 200 OK", kXml, personsAnswer},
      {"door camera, empty id", 160, true, nullptr, RequestLine("cuQueryDoorCamera"), kForm,
       "cameraid="},
      {"door camera answer", 160, false,
       As<KGMCUQueryDoorCameraResponse>([](KGMCUQueryDoorCameraResponse& m) {
         std::strcpy(m.cameraid, "door-3");
       }),
       "HTTP/1.1 200 OK", kXml, XmlLines("  <cameraid>door-3</cameraid>\n")},
      {"real-time diagnosis alarm: the sender's body as it stands", 332, true,
       [](KGMMessage* m) {
         std::strcpy(m->Http().body, "raw");
         m->Http().contentLength = 3;
       },
       "POST  HTTP/1.1", nullptr, "raw"},
  };
  CheckGoldens(rows, std::size(rows));
}

TEST(PersonCountDiagnosisMessages, Decodes) {
  const std::string id40(40, 'i');
  const std::string d300(300, 'd');
  const std::string c100(100, 'c');
  const DecodeCase rows[] = {
      {"diagnosis id keeps 31, diagType 259", 327, true,
       Received(true, "cuQueryDiagInfo", "id=" + id40 + "&count=20&diagType=" + d300), kWhole,
       As<KGMCUQueryDiagnosisInfoRequest>([](KGMCUQueryDiagnosisInfoRequest& m) {
         EXPECT_EQ(std::string(31, 'i'), m.id);
         EXPECT_EQ(std::string(259, 'd'), m.diagType);
         EXPECT_EQ(20u, m.count);
       })},
      {"people-count ids keep all 40", 330, true,
       Received(true, "cuQPersonCount", "id=" + id40 + "&querySession=9&count=3"), kWhole,
       As<KGMCUQueryPersonCountRequest>([&](KGMCUQueryPersonCountRequest& m) {
         EXPECT_EQ(id40, m.id);
         EXPECT_EQ(9u, m.querySession);
         EXPECT_EQ(3u, m.count);
       })},
      {"people-count start fields", 329, true,
       Received(true, "cuStartQPersonCount", "granularity=60&startTime=1&endtime=2&channelno=4"),
       kWhole,
       As<KGMCUStartQueryPersonCountRequest>([](KGMCUStartQueryPersonCountRequest& m) {
         EXPECT_EQ(60u, m.granularity);
         EXPECT_EQ(1u, m.startTime);
         EXPECT_EQ(2u, m.endtime);
         EXPECT_EQ(4u, m.channelno);
       })},
      {"people-count stop", 331, true, Received(true, "cuStopQPersonCount", "querySession=8"),
       kWhole,
       As<KGMCUStopQueryPersonCountRequest>([](KGMCUStopQueryPersonCountRequest& m) {
         EXPECT_EQ(8u, m.querySession);
       })},
      {"persons request, short body", 155, true, Received(true, "cuQueryRersons", "devid=d", 30),
       -1, As<KGMCUQueryPersonsRequest>([](KGMCUQueryPersonsRequest& m) { EXPECT_STREQ("", m.devid); })},
      {"start answer, short body refused at once", 329, false,
       Received(false, "cuStartQPersonCount", XmlLines("  <count>1</count>\n"), 300), -1, nullptr},
      {"start answer without querySession", 329, false,
       Received(false, "cuStartQPersonCount", XmlLines("  <count>5</count>\n")), -1,
       As<KGMCUStartQueryPersonCountResponse>([](KGMCUStartQueryPersonCountResponse& m) {
         EXPECT_EQ(5u, m.count);
       })},
      {"persons answer without currentnum: -1 after the others", 155, false,
       Received(false, "cuQueryRersons",
                XmlLines("  <devid>d1</devid>\n  <channelno>2</channelno>\n  <duenum>30</duenum>\n")),
       -1,
       As<KGMCUQueryPersonsResponse>([](KGMCUQueryPersonsResponse& m) {
         EXPECT_STREQ("d1", m.devid);
         EXPECT_EQ(2u, m.channelno);
         EXPECT_EQ(30u, m.duenum);
       })},
      {"persons answer incomplete: waits", 155, false,
       Received(false, "cuQueryRersons", XmlLines("  <devid>d1</devid>\n"), 500), -2, nullptr},
      {"door camera request keeps 63", 160, true,
       Received(true, "cuQueryDoorCamera", "cameraid=" + c100), kWhole,
       As<KGMCUQueryDoorCameraRequest>([](KGMCUQueryDoorCameraRequest& m) {
         EXPECT_EQ(std::string(63, 'c'), m.cameraid);
       })},
      {"door camera answer keeps 63", 160, false,
       Received(false, "cuQueryDoorCamera", XmlLines("  <cameraid>" + c100 + "</cameraid>\n")), kWhole,
       As<KGMCUQueryDoorCameraResponse>([](KGMCUQueryDoorCameraResponse& m) {
         EXPECT_EQ(std::string(63, 'c'), m.cameraid);
       })},
      {"door camera answer, empty element leaves the id", 160, false,
       Received(false, "cuQueryDoorCamera", XmlLines("  <cameraid></cameraid>\n")), kWhole,
       As<KGMCUQueryDoorCameraResponse>([](KGMCUQueryDoorCameraResponse& m) {
         EXPECT_STREQ("keep", m.cameraid);
       }),
       As<KGMCUQueryDoorCameraResponse>([](KGMCUQueryDoorCameraResponse& m) {
         std::strcpy(m.cameraid, "keep");
       })},
      {"door camera answer without the element", 160, false,
       Received(false, "cuQueryDoorCamera", XmlLines("  <other>1</other>\n")), -1, nullptr},
      {"diagnosis answer accepts any body", 327, false,
       Received(false, "cuQueryDiagInfo", "opaque"), kWhole, nullptr},
      {"person-count answer waits for a short body", 330, false,
       Received(false, "cuQPersonCount", "opaque", 40), -2, nullptr},
      {"diagnosis alarm waits for a short body", 332, true,
       Received(true, "cuRealVideoDiagAlarm", "opaque", 40), -2, nullptr},
      {"diagnosis alarm answer needs useless", 332, false,
       Received(false, "cuRealVideoDiagAlarm", XmlLines("")), -1, nullptr},
  };
  CheckDecodes(rows, std::size(rows));
}

TEST(PersonCountDiagnosisMessages, InMemoryClassesFreeWhatTheyHold) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMCUQueryDiagnosisInfoResponse> diag(NewFromRow(327, false));
    diag->raw.data.reset(new uint8_t[64]);
    diag->raw.length = 64;
    diag->records.resize(3);
    diag->records[1].items.resize(5);
    Owned<KGMCUQueryPersonCountResponse> count(NewFromRow(330, false));
    count->raw.data.reset(new uint8_t[16]);
    count->records.resize(100);
    Owned<KGMCURealVideoDiagnosisAlarmRequest> alarm(NewFromRow(332, true));
    alarm->raw.data.reset(new uint8_t[8]);
    alarm->results.resize(4);
    EXPECT_EQ(baseline + 3, LiveMessageCount());
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
