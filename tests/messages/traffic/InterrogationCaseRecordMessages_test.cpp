// Interrogation case particulars for devices and case records.
#include "messages/traffic/InterrogationCaseRecordMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(InterrogationCaseRecordMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("device case info, new", 2223, true, nullptr,
             "POST http://:0/cuDevInterrogationCaseInfo HTTP/1.1", kOctet,
             "cuDevInterrogationCaseInfo",
             "trialStartTime=0&trialEndTime=0&devId=&channelNum=0&caseId=&trialSeq=0&caseName=&"
             "caseDepartment=&caseUnderTaker=&caseReferPerson=&caseRecordName=&CDID=&"
             "recordPerson=&remark=&dbOper=0"),
      Golden(
          "case record", 2256, true,
          [](KGMMessage& m) {
            auto& r = As<KGMCUPCaseGeneralRequest>(m);
            std::strcpy(r.m_caseCode, "C1");
            r.m_trialObjSex = 2;
            r.m_age = 40;
            std::strcpy(r.m_filePath, "/r/1.mp4");
            r._type = -1;
          },
          "POST http://:0/PCaseGeneral HTTP/1.1", kOctet, "PCaseGeneral",
          "m_caseCode=C1&m_end_stat=0&m_caseDep=&m_caseDepCode=&m_caseUnderTaker=&"
          "m_caseReferPerson=&m_caseReason=&m_caseReasonCode=&m_caseRecordName=&m_caseRemark=&"
          "m_trialObjName=&m_trialObjSex=2&m_trialObjID=&m_trialObjNation=&m_trialObjBirthday=&"
          "m_age=40&m_trialObjTelephone=&m_trialObjWorkUnits=&m_trialObjHomeAddr=&m_fileName=&"
          "m_filePath=/r/1.mp4&_type=-1"),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(InterrogationCaseRecordMessages, Decodes) {
  const DecodeCase cases[] = {
      {"case record: texts cut; missing keys reset what was held", 2256, true,
       RequestText("PCaseGeneral", "m_trialObjID=" + std::string(40, 'i') +
                                       "&m_filePath=" + std::string(3000, 'f')),
       kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUPCaseGeneralRequest>(m);
         EXPECT_EQ(std::string(31, 'i'), r.m_trialObjID);
         EXPECT_EQ(std::string(2047, 'f'), r.m_filePath);
         EXPECT_EQ(0, r.m_age);
       },
       [](KGMMessage& m) { As<KGMCUPCaseGeneralRequest>(m).m_age = 9; }},
      {"device case info: missing caseName empties it", 2223, true,
       RequestText("cuDevInterrogationCaseInfo", "trialSeq=3&channelNum=-1"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUDevInterrogationCaseInfoRequest>(m);
         EXPECT_STREQ("", r.caseName);
         EXPECT_EQ(3u, r.trialSeq);
         EXPECT_EQ(-1, r.channelNum);
       },
       [](KGMMessage& m) { std::strcpy(As<KGMCUDevInterrogationCaseInfoRequest>(m).caseName, "old"); }},
      {"short", 2223, true, RequestText("cuDevInterrogationCaseInfo", "dbOper=1", 30), -1, nullptr},
      {"answer short: wait", 2256, false, ResponseText("PCaseGeneral", "", 4), -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

}  // namespace
