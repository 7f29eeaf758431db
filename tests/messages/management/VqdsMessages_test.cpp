// Diagnosis-server tasks and reports.
#include "messages/management/VqdsMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(VqdsMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "a task with an empty body: its fields stay home", 2123, true,
          [](KGMMessage& m) {
            As<KGMFunVQDSTaskRequest>(m).number = 5;
            As<KGMFunVQDSTaskRequest>(m).task.texts.push_back("t");
          },
          "POST http://:0/VQDSTask HTTP/1.1", "text/xml", "VQDSTask", ""),
      Golden(
          "a report with the sender's XML", 2124, true,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "<report/>"); },
          "POST http://:0/VQDSDiagReport HTTP/1.1", "text/xml", "VQDSDiagReport", "<report/>"),
      Golden(
          "task answer", 2123, false,
          [](KGMMessage& m) {
            As<KGMFunVQDSTaskResponse>(m)._taskId = 7;
            As<KGMFunVQDSTaskResponse>(m)._runState = 1;
          },
          "HTTP/1.1 200 OK", kOctet, "VQDSTask", "_taskId=7&_runState=1&_time=0"),
      Golden("report answer from its creator: under FiveUnionListIn", 2124, false, nullptr,
             "HTTP/1.1 200 OK", "", "FiveUnionListIn", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(VqdsMessages, Decodes) {
  const DecodeCase cases[] = {
      {"keys in any order; an absent time is 0", 2123, false,
       ResponseText("VQDSTask", "_runState=2&_taskId=7"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(7, As<KGMFunVQDSTaskResponse>(m)._taskId);
         EXPECT_EQ(2, As<KGMFunVQDSTaskResponse>(m)._runState);
         EXPECT_EQ(0, As<KGMFunVQDSTaskResponse>(m)._time);
       },
       [](KGMMessage& m) { As<KGMFunVQDSTaskResponse>(m)._time = 9; }},
      {"-5, not a number, a key twice", 2123, false,
       ResponseText("VQDSTask", "_taskId=-5&_runState=x&_time=1&_time=3"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(-5, As<KGMFunVQDSTaskResponse>(m)._taskId);
         EXPECT_EQ(0, As<KGMFunVQDSTaskResponse>(m)._runState);
         EXPECT_EQ(3, As<KGMFunVQDSTaskResponse>(m)._time);
       }},
      {"a task announcing 100 of which 60 arrived", 2123, true,
       RequestText("VQDSTask", std::string(60, 'x'), 100), -1, nullptr},
      {"a task announcing 9000: the bytes so far", 2123, true,
       RequestText("VQDSTask", std::string(60, 'x'), 9000), kWhole, nullptr},
      {"a report keeps its body as text", 2124, true, RequestText("VQDSDiagReport", "<r>1</r>"),
       kWhole, [](KGMMessage& m) { EXPECT_STREQ("<r>1</r>", m.Http().body); }},
      {"report answer short", 2124, false, ResponseText("VQDSDiagReport", "a", 9000), -1, nullptr},
      {"task answer short", 2123, false, ResponseText("VQDSTask", "_taskId=1", 40), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The report's answer carries 2112 until an operation is set on it; the
// response made for a received report carries the report's own id.
TEST(VqdsMessages, ReportAnswerTakesTheRequestsOperation) {
  Owned<> answer(NewFromRow(2124, false));
  ASSERT_TRUE(answer);
  EXPECT_EQ(2112u, answer->operation);
  Owned<> report(ParseText(RequestText("VQDSDiagReport", "<r/>")));
  ASSERT_TRUE(report);
  Owned<> made(KGMMessageFactory::CreateResponse(report.get(), 200, "OK"));
  ASSERT_TRUE(made);
  EXPECT_EQ(2124u, made->operation);
  EXPECT_NE(nullptr, dynamic_cast<KGMFunVQDSDiagReportResponse*>(made.get()));
}

}  // namespace
