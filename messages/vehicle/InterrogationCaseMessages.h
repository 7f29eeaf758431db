// Interrogation case records: "queryInterrogationCase" (2004, sent with
// GET, its 25 search fields in the body behind a URL ending in "?"),
// "interrogationCase" (2005), "interrogationPerson" (2006) and
// "interrogationInfo" (2007, whose body the sender supplies).
#ifndef MESSAGES_VEHICLE_INTERROGATIONCASEMESSAGES_H
#define MESSAGES_VEHICLE_INTERROGATIONCASEMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

class KGMCUQueryInterrogationCaseInfoRequest
    : public FormRequest<KGMCUQueryInterrogationCaseInfoRequest> {
 public:
  char m_CaseID[128] = {};
  char m_CaseName[256] = {};
  char m_CaseReason[32] = {};
  char m_CaseDepartment[256] = {};
  char m_CaseUnderTaker[256] = {};
  uint32_t m_CaseSeq = 0;
  char m_CaseReferPerson[256] = {};
  char m_CaseRemark[256] = {};
  char m_CaseRecordName[256] = {};
  char m_CDID[128] = {};
  char m_RecordPerson[256] = {};
  char m_PersonName[32] = {};
  char m_InterrogateType[64] = {};
  char m_InterrogateAddr[32] = {};
  char m_InterrogateName[32] = {};
  char m_InterrogateDept[32] = {};
  char m_InterrogatePerson[32] = {};
  uint32_t m_InterrogateStartTime = 0;
  uint32_t m_InterrogateEndTime = 0;
  char m_DevID[32] = {};
  char m_caseChargeCode[256] = {};
  uint32_t m_trialType = 0;
  char m_guid[256] = {};
  uint32_t m_dbOperator = 0;
  uint32_t m_channelNum = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The found records come in a large body that the receiver reads itself.
class KGMCUQueryInterrogationCaseInfoResponse : public KGMLargeMessageResponse {};

// Its body ends with "&".
class KGMCUSaveInterrogationCaseInfoRequest
    : public FormRequest<KGMCUSaveInterrogationCaseInfoRequest> {
 public:
  uint32_t m_Id = 0;
  char m_CaseID[128] = {};
  char m_CaseName[32] = {};
  char m_CaseReason[256] = {};
  char m_CaseDep[32] = {};
  char m_CaseUnderTaker[32] = {};
  char m_CaseRemark[256] = {};
  uint32_t m_CaseSeq = 0;
  char m_CaseReferPerson[256] = {};
  char m_CaseRecordName[256] = {};
  uint32_t m_dbOperator = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUSaveInterrogationCaseInfoResponse : public FrameOnlyResponse {};

// Its body ends with "&".
class KGMCUSaveInterrogationPersonInfoRequest
    : public FormRequest<KGMCUSaveInterrogationPersonInfoRequest> {
 public:
  uint32_t m_Id = 0;
  char m_CaseID[128] = {};
  char m_Name[32] = {};
  uint32_t m_Age = 0;
  int8_t m_Sex = 0;
  char m_Type[32] = {};
  uint32_t m_TrialSeq = 0;
  char m_TrialObjIDCard[32] = {};
  char m_TrialObjNation[32] = {};
  char m_TrialObjBirthDay[32] = {};
  char m_TrialObjAddr[256] = {};
  char m_TrialObjWorkUnits[64] = {};
  char m_TrialObjTelephone[32] = {};
  uint32_t m_dbOperator = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUSaveInterrogationPersonInfoResponse : public FrameOnlyResponse {};

// The sender supplies URL, content type and body.
class KGMCUSaveInterrogationInfoRequest : public FrameOnlyRequest {
 public:
  DataBlock ownedBuffers;
  uint32_t recordType = 0;
  char recordName[128] = {};
  uint32_t recordFlags = 0;
  char block[224] = {};
  char operatorName[32] = {};
  char note[128] = {};
  uint32_t values[5] = {};
};

class KGMCUSaveInterrogationInfoResponse : public UselessResponse {};

#endif  // MESSAGES_VEHICLE_INTERROGATIONCASEMESSAGES_H
