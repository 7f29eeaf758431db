// Interrogation person queries and whole-record saves.
#include "messages/management/PersonRecordMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(PersonRecordMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("an empty person query: twenty pairs, each with &", 2078, true, nullptr,
             "GET http://:0/CU_QueryInterrogationPersonInfo? HTTP/1.1", kOctet,
             "CU_QueryInterrogationPersonInfo",
             "m_dbOperator=0&m_PersonName=&m_InterrogateType=&m_InterrogateAddr=&"
             "m_InterrogateName=&m_InterrogateDept=&m_InterrogatePerson=&"
             "m_InterrogateStartTime=0&m_InterrogateEndTime=0&m_CaseID=&m_CaseName=&"
             "m_CaseReason=&m_CaseDepartment=&m_CaseUnderTaker=&m_CaseSeq=0&"
             "m_CaseReferPerson=&m_CaseRemark=&m_CaseRecordName=&m_CDID=&m_RecordPerson=&"),
      Golden(
          "an empty query Ex ends with case_suspect, no &", 2237, true,
          [](KGMMessage& m) { As<KGMCUQueryInterrogationPersonInfoRequestEx>(m).unique = 8; },
          "GET http://:0/QueryInterrogationEx? HTTP/1.1", kOctet, "QueryInterrogationEx",
          "trial_start_time=0&trial_end_time=0&case_number=&trail_seq=0&unique=8&case_dep=&"
          "main_judge=&case_type=&resister_time=&master=&case_suspect="),
      Golden(
          "save Ex: frame only, the sender's body", 2236, true,
          [](KGMMessage& m) { std::strcpy(m.Http().body, "<r/>"); }, "POST  HTTP/1.1", "",
          "saveInterrogationEx", "<r/>"),
      Golden("save Ex answer: useless", 2236, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "saveInterrogationEx", XmlBody({{"useless", ""}})),
      Golden("query answer: frame only", 2078, false, nullptr, "HTTP/1.1 200 OK", "",
             "CU_QueryInterrogationPersonInfo", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(PersonRecordMessages, Decodes) {
  const DecodeCase cases[] = {
      {"a remark of 300 keeps 255", 2078, true,
       RequestText("CU_QueryInterrogationPersonInfo",
                   "m_CaseRemark=" + std::string(300, 'r') + "&"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(255, 'r'),
                   As<KGMCUQueryInterrogationPersonInfoRequest>(m).m_CaseRemark);
       }},
      {"a remark of 600 is cut by the token first, the next pair still read", 2078, true,
       RequestText("CU_QueryInterrogationPersonInfo",
                   "m_CaseRemark=" + std::string(600, 'r') + "&m_CaseSeq=4&"),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(255, 'r'),
                   As<KGMCUQueryInterrogationPersonInfoRequest>(m).m_CaseRemark);
         EXPECT_EQ(4u, As<KGMCUQueryInterrogationPersonInfoRequest>(m).m_CaseSeq);
       }},
      {"trial_seq is not trail_seq", 2237, true,
       RequestText("QueryInterrogationEx", "trial_seq=5&case_number=N1"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(3u, As<KGMCUQueryInterrogationPersonInfoRequestEx>(m).trail_seq);
         EXPECT_STREQ("N1", As<KGMCUQueryInterrogationPersonInfoRequestEx>(m).case_number);
       },
       [](KGMMessage& m) { As<KGMCUQueryInterrogationPersonInfoRequestEx>(m).trail_seq = 3; }},
      {"save Ex keeps its fields empty", 2236, true,
       RequestText("saveInterrogationEx", "<record><a>1</a></record>"), kWhole,
       [](KGMMessage& m) {
         auto& s = As<KGMCUSaveAllInterrogationInfoRequestEx>(m);
         EXPECT_STREQ("", s.text192a);
         EXPECT_EQ(0u, s.numbers[5]);
         EXPECT_STREQ("<record><a>1</a></record>", s.Http().body);
       }},
      {"query answer Ex still arriving", 2237, false, ResponseText("QueryInterrogationEx", "x", 30),
       -2, nullptr},
      {"short person query", 2078, true,
       RequestText("CU_QueryInterrogationPersonInfo", "m_CaseID=1", 30), -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// The constructors store their operation and method, so requests built
// without the table go out the same way.
TEST(PersonRecordMessages, Constructors) {
  Owned<KGMCUQueryInterrogationPersonInfoRequest> query(
      new KGMCUQueryInterrogationPersonInfoRequest);
  EXPECT_EQ(2078u, query->operation);
  EXPECT_EQ(METHOD_GET, query->Http().method);
  Owned<KGMCUSaveAllInterrogationInfoRequestEx> save(new KGMCUSaveAllInterrogationInfoRequestEx);
  EXPECT_EQ(2236u, save->operation);
  EXPECT_EQ(METHOD_POST, save->Http().method);
  Owned<KGMCUQueryInterrogationPersonInfoRequestEx> ex(
      new KGMCUQueryInterrogationPersonInfoRequestEx);
  EXPECT_EQ(2237u, ex->operation);
  EXPECT_EQ(METHOD_GET, ex->Http().method);
  Encoded e = EncodeAndSplit(*ex);
  EXPECT_EQ("GET http://:0/QueryInterrogationEx? HTTP/1.1", e.startLine);
}

}  // namespace
