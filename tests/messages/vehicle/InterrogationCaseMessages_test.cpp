// Interrogation case queries and record saves.
#include "messages/vehicle/InterrogationCaseMessages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

const char kCaseQueryBody[] =
    "m_dbOperator=2&m_CaseID=C1&m_CaseName=&m_CaseReason=&m_CaseDepartment=&m_CaseUnderTaker=&"
    "m_PersonName=&m_InterrogateType=&m_InterrogateAddr=&m_InterrogateName=&m_InterrogateDept=&"
    "m_InterrogatePerson=&m_InterrogateStartTime=10&m_InterrogateEndTime=20&m_CaseSeq=0&"
    "m_CaseReferPerson=&m_CaseRemark=&m_CaseRecordName=&m_CDID=&m_RecordPerson=&m_DevID=&"
    "m_caseChargeCode=&m_trialType=0&m_guid=&m_channelNum=4";

const char kCaseRecordBody[] =
    "m_Id=5&m_dbOperator=1&m_CaseID=C1&m_CaseName=N&m_CaseReason=&m_CaseDep=&m_CaseUnderTaker=&"
    "m_CaseRemark=&m_CaseSeq=2&m_CaseReferPerson=&m_CaseRecordName=&";

void FillCaseRecord(KGMMessage& m) {
  auto& r = As<KGMCUSaveInterrogationCaseInfoRequest>(m);
  r.m_Id = 5;
  r.m_dbOperator = 1;
  std::strcpy(r.m_CaseID, "C1");
  std::strcpy(r.m_CaseName, "N");
  r.m_CaseSeq = 2;
}

TEST(InterrogationCaseMessages, Goldens) {
  const std::string reason200(200, 'r');
  const GoldenCase cases[] = {
      Golden(
          "case query: GET, URL ending in ?, 25 pairs in the body", 2004, true,
          [](KGMMessage& m) {
            auto& q = As<KGMCUQueryInterrogationCaseInfoRequest>(m);
            std::strcpy(q.host, "10.0.0.2");
            q.port = 7000;
            q.m_dbOperator = 2;
            std::strcpy(q.m_CaseID, "C1");
            q.m_InterrogateStartTime = 10;
            q.m_InterrogateEndTime = 20;
            q.m_channelNum = 4;
            q.Encode();  // cleared each time: one copy of the pairs
          },
          "GET http://10.0.0.2:7000/queryInterrogationCase? HTTP/1.1", kOctet,
          "queryInterrogationCase", kCaseQueryBody),
      Golden("case record ends with &", 2005, true, FillCaseRecord,
             "POST http://:0/interrogationCase HTTP/1.1", kOctet, "interrogationCase",
             kCaseRecordBody),
      Golden(
          "a 200-character reason is cut and keeps its &", 2005, true,
          [&](KGMMessage& m) {
            std::strcpy(As<KGMCUSaveInterrogationCaseInfoRequest>(m).m_CaseReason,
                        reason200.c_str());
          },
          "POST http://:0/interrogationCase HTTP/1.1", kOctet, "interrogationCase",
          "m_Id=0&m_dbOperator=0&m_CaseID=&m_CaseName=&m_CaseReason=" + std::string(113, 'r') +
              "&m_CaseDep=&m_CaseUnderTaker=&m_CaseRemark=&m_CaseSeq=0&m_CaseReferPerson=&"
              "m_CaseRecordName=&"),
      Golden(
          "person record: m_Sex 1 and -56", 2006, true,
          [](KGMMessage& m) {
            auto& p = As<KGMCUSaveInterrogationPersonInfoRequest>(m);
            p.m_Sex = -56;
            p.m_Age = 30;
          },
          "POST http://:0/interrogationPerson HTTP/1.1", kOctet, "interrogationPerson",
          "m_Id=0&m_Age=30&m_Sex=4294967240&m_dbOperator=0&m_CaseID=&m_Name=&m_Type=&m_TrialSeq=0&"
          "m_TrialObjIDCard=&m_TrialObjNation=&m_TrialObjBirthDay=&m_TrialObjAddr=&"
          "m_TrialObjWorkUnits=&m_TrialObjTelephone=&"),
      Golden("save-info answer", 2007, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "interrogationInfo", XmlBody({{"useless", ""}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(InterrogationCaseMessages, Decodes) {
  const std::string addr200(200, 'a');
  const std::string name300(300, 'n');
  const DecodeCase cases[] = {
      {"case record back, the empty piece behind the last & changes nothing", 2005, true,
       RequestText("interrogationCase", kCaseRecordBody), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUSaveInterrogationCaseInfoRequest>(m);
         EXPECT_EQ(5u, r.m_Id);
         EXPECT_EQ(1u, r.m_dbOperator);
         EXPECT_STREQ("C1", r.m_CaseID);
         EXPECT_STREQ("N", r.m_CaseName);
         EXPECT_EQ(2u, r.m_CaseSeq);
       }},
      {"m_Sex 2^32-56 gives the byte 200", 2006, true,
       RequestText("interrogationPerson", "m_Sex=4294967240"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(-56, As<KGMCUSaveInterrogationPersonInfoRequest>(m).m_Sex); }},
      {"m_Sex 300 gives the byte 44", 2006, true, RequestText("interrogationPerson", "m_Sex=300"),
       kWhole,
       [](KGMMessage& m) { EXPECT_EQ(44, As<KGMCUSaveInterrogationPersonInfoRequest>(m).m_Sex); }},
      {"a 200-character address is cut by the 128-byte token", 2006, true,
       RequestText("interrogationPerson", "m_TrialObjAddr=" + addr200), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(112, 'a'),
                   As<KGMCUSaveInterrogationPersonInfoRequest>(m).m_TrialObjAddr);
       }},
      {"query: a 300-character case name keeps 255", 2004, true,
       RequestText("queryInterrogationCase", "m_CaseName=" + name300), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(255, 'n'), As<KGMCUQueryInterrogationCaseInfoRequest>(m).m_CaseName);
       }},
      {"query short of its Content-Length", 2004, true,
       RequestText("queryInterrogationCase", "m_CaseSeq=1", 50), -1,
       [](KGMMessage& m) {
         EXPECT_EQ(0u, As<KGMCUQueryInterrogationCaseInfoRequest>(m).m_CaseSeq);
       }},
      {"case-query answer of 8192 or more returns at once", 2004, false,
       ResponseText("queryInterrogationCase", "x", 9000), kWhole, nullptr},
      {"case-query answer below 8192 waits for its body", 2004, false,
       ResponseText("queryInterrogationCase", "x", 100), -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
