// Diagnosis channel lists, report and result counts, pages and stops.
#include "messages/management/DiagnosisReportQueryMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(DiagnosisReportQueryMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "report page", 2169, true,
          [](KGMMessage& m) {
            As<KGMCUGetDiagReportDataRequest>(m).querySession = 12;
            As<KGMCUGetDiagReportDataRequest>(m).count = 50;
          },
          "POST http://:0/cuGetDiagReportData HTTP/1.1", kOctet, "cuGetDiagReportData",
          "querySession=12&startIndex=0&count=50"),
      Golden(
          "stop", 2170, true,
          [](KGMMessage& m) { As<KGMCUStopGetDiagReportRequest>(m).querySession = 17; },
          "POST http://:0/cuStopGetDiagReport HTTP/1.1", kOctet, "cuStopGetDiagReport",
          "querySession=17"),
      Golden(
          "stop of session -1", 2173, true,
          [](KGMMessage& m) { As<KGMCUStopGetChnDiagResultRequest>(m).querySession = -1; },
          "POST http://:0/cuStopGetChnDiagResult HTTP/1.1", kOctet, "cuStopGetChnDiagResult",
          "querySession=-1"),
      Golden(
          "channel list", 2167, true,
          [](KGMMessage& m) { As<KGMCUGetVqdChnListRequest>(m).orgCode = "org1"; },
          "POST http://:0/cuGetVqdChnList HTTP/1.1", kOctet, "cuGetVqdChnList", "orgCode=org1"),
      Golden(
          "result count: 64-bit dates as their low 32 bits, signed", 2171, true,
          [](KGMMessage& m) {
            auto& r = As<KGMCUGetChnDiagResultCountRequest>(m);
            r.cameraId = "cam";
            r.beginDate = 1700000000;
            r.endDate = 0x1FFFFFFFFLL;
          },
          "POST http://:0/cuGetChnDiagResultCount HTTP/1.1", kOctet, "cuGetChnDiagResultCount",
          "cameraId=cam&beginDate=1700000000&endDate=-1"),
      Golden(
          "count answer: no Content-Type", 2168, false,
          [](KGMMessage& m) {
            As<KGMCUGetDiagReportCountResponse>(m).count = 3;
            As<KGMCUGetDiagReportCountResponse>(m).querySession = 4;
          },
          "HTTP/1.1 200 OK", "", "cuGetDiagReportCount", "count=3&querySession=4"),
      Golden(
          "count answer: the sender's octet-stream code stays", 2168, false,
          [](KGMMessage& m) {
            As<KGMCUGetDiagReportCountResponse>(m).count = 3;
            m.Http().contentType = CONTENT_TYPE_OCTET_STREAM;
          },
          "HTTP/1.1 200 OK", kOctet, "cuGetDiagReportCount", "count=3&querySession=0"),
      Golden(
          "result count answer: the sender's XML code stays", 2171, false,
          [](KGMMessage& m) {
            As<KGMCUGetChnDiagResultCountResponse>(m).querySession = 9;
            m.Http().contentType = CONTENT_TYPE_XML;
          },
          "HTTP/1.1 200 OK", "text/xml", "cuGetChnDiagResultCount", "count=0&querySession=9"),
      Golden(
          "report data answer: the sender's XML", 2169, false,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "<list/>"); }, "HTTP/1.1 200 OK",
          "text/xml", "cuGetDiagReportData", "<list/>"),
      Golden("channel list answer: frame only", 2167, false, nullptr, "HTTP/1.1 200 OK", "",
             "cuGetVqdChnList", ""),
      Golden("stop answer: frame only", 2170, false, nullptr, "HTTP/1.1 200 OK", "",
             "cuStopGetDiagReport", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(DiagnosisReportQueryMessages, Decodes) {
  const DecodeCase cases[] = {
      {"querySession=42", 2173, true, RequestText("cuStopGetChnDiagResult", "querySession=42"),
       kWhole,
       [](KGMMessage& m) { EXPECT_EQ(42, As<KGMCUStopGetChnDiagResultRequest>(m).querySession); }},
      {"no session key", 2170, true, RequestText("cuStopGetDiagReport", "other=1"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0, As<KGMCUStopGetDiagReportRequest>(m).querySession); },
       [](KGMMessage& m) { As<KGMCUStopGetDiagReportRequest>(m).querySession = 5; }},
      {"querySession=abc", 2170, true, RequestText("cuStopGetDiagReport", "querySession=abc"),
       kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0, As<KGMCUStopGetDiagReportRequest>(m).querySession); }},
      {"session -1 reads back as the same 32 bits", 2172, true,
       RequestText("cuGetChnDiagResultData", "querySession=-1&startIndex=1&count=20"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUGetChnDiagResultDataRequest>(m);
         EXPECT_EQ(4294967295u, static_cast<uint32_t>(r.querySession));
         EXPECT_EQ(1, r.startIndex);
         EXPECT_EQ(20, r.count);
       }},
      {"a negative date widens with its sign", 2171, true,
       RequestText("cuGetChnDiagResultCount", "beginDate=-1&endDate=1700000000&cameraId=c"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUGetChnDiagResultCountRequest>(m);
         EXPECT_EQ(-1, r.beginDate);
         EXPECT_EQ(1700000000, r.endDate);
         EXPECT_EQ("c", r.cameraId);
       }},
      {"count answer with only the session", 2171, false,
       ResponseText("cuGetChnDiagResultCount", "querySession=4"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(0, As<KGMCUGetChnDiagResultCountResponse>(m).count);
         EXPECT_EQ(4, As<KGMCUGetChnDiagResultCountResponse>(m).querySession);
       }},
      {"an org code whole", 2168, true, RequestText("cuGetDiagReportCount", "orgCode=o-1"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ("o-1", As<KGMCUGetDiagReportCountRequest>(m).orgCode); }},
      {"report data announcing 100 of which 40 arrived", 2169, false,
       ResponseText("cuGetDiagReportData", std::string(40, 'x'), 100), -1, nullptr},
      {"report data announcing 10000: at once", 2169, false,
       ResponseText("cuGetDiagReportData", std::string(40, 'x'), 10000), kWhole, nullptr},
      {"stop short", 2170, true, RequestText("cuStopGetDiagReport", "querySession=1", 30), -1,
       nullptr},
      {"stop answer short", 2173, false, ResponseText("cuStopGetChnDiagResult", "a", 30), -1,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The answer the factory makes for a received count request keeps the
// code it was made with: none, so no Content-Type line goes out.
TEST(DiagnosisReportQueryMessages, CountAnswerToAReceivedRequestHasNoContentType) {
  for (uint32_t operation : {2168u, 2171u}) {
    SCOPED_TRACE(operation);
    Owned<> request(NewFromRow(operation, true));
    ASSERT_TRUE(request);
    Owned<> answer(KGMMessageFactory::CreateResponse(request.get(), 200, "OK"));
    ASSERT_TRUE(answer);
    Encoded e = EncodeAndSplit(*answer);
    ASSERT_EQ(0, e.result);
    EXPECT_EQ("", HeaderValue(e, "Content-Type"));
    EXPECT_EQ("count=0&querySession=0", e.body);
  }
}

// An org code holding "&" or "=" would reach the receiver as other pairs;
// it is refused and nothing is sent. A long one is cut to the body's 8191.
TEST(DiagnosisReportQueryMessages, OrgCodesThatWouldSplitAreRefused) {
  for (const char* code : {"a&count=9", "a=b"}) {
    SCOPED_TRACE(code);
    Owned<KGMCUGetVqdChnListRequest> m(NewFromRow(2167, true));
    ASSERT_TRUE(m);
    m->orgCode = code;
    EXPECT_EQ(-1, m->Encode());
    EXPECT_EQ(0, m->Http().encodedLength);
  }
  Owned<KGMCUGetDiagReportCountRequest> longCode(NewFromRow(2168, true));
  ASSERT_TRUE(longCode);
  longCode->orgCode.assign(9000, 'o');
  Encoded e = EncodeAndSplit(*longCode);
  ASSERT_EQ(0, e.result);
  EXPECT_EQ(8191u, std::strlen(longCode->Http().body));
  EXPECT_EQ("8191", HeaderValue(e, "Content-Length"));
}

}  // namespace
