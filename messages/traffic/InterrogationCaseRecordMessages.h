// The particulars of an interrogation case as form bodies through a
// UrlHelper: "cuDevInterrogationCaseInfo" (2223) tells an interrogation
// device about the case tried on one of its channels; "PCaseGeneral"
// (2256) carries a case record with the questioned person's particulars
// and a file. The answers carry nothing of their own.
#ifndef MESSAGES_TRAFFIC_INTERROGATIONCASERECORDMESSAGES_H
#define MESSAGES_TRAFFIC_INTERROGATIONCASERECORDMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMCUDevInterrogationCaseInfoRequest
    : public FormRequest<KGMCUDevInterrogationCaseInfoRequest> {
 public:
  uint32_t trialStartTime = 0;
  uint32_t trialEndTime = 0;
  char devId[128] = {};
  int32_t channelNum = 0;
  char caseId[128] = {};
  uint32_t trialSeq = 0;
  char caseName[256] = {};
  char caseDepartment[256] = {};
  char caseUnderTaker[256] = {};
  char caseReferPerson[256] = {};
  char caseRecordName[256] = {};
  char CDID[128] = {};
  char recordPerson[256] = {};
  char remark[256] = {};
  int32_t dbOper = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUDevInterrogationCaseInfoResponse : public FrameOnlyResponse {};

class KGMCUPCaseGeneralRequest : public FormRequest<KGMCUPCaseGeneralRequest> {
 public:
  char m_caseCode[256] = {};
  int32_t m_end_stat = 0;
  char m_caseDep[256] = {};
  char m_caseDepCode[256] = {};
  char m_caseUnderTaker[256] = {};
  char m_caseReferPerson[256] = {};
  char m_caseReason[256] = {};
  char m_caseReasonCode[32] = {};
  char m_caseRecordName[256] = {};
  char m_caseRemark[256] = {};
  char m_trialObjName[256] = {};
  int32_t m_trialObjSex = 0;
  char m_trialObjID[32] = {};
  char m_trialObjNation[32] = {};
  char m_trialObjBirthday[32] = {};
  int32_t m_age = 0;
  char m_trialObjTelephone[32] = {};
  char m_trialObjWorkUnits[256] = {};
  char m_trialObjHomeAddr[256] = {};
  char m_fileName[1024] = {};
  char m_filePath[2048] = {};
  int32_t _type = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUPCaseGeneralResponse : public FrameOnlyResponse {};

#endif  // MESSAGES_TRAFFIC_INTERROGATIONCASERECORDMESSAGES_H
