// Records of interrogated persons: queried with the full set of case and
// interrogation fields ("CU_QueryInterrogationPersonInfo", 2078, GET) or
// a shorter set ("QueryInterrogationEx", 2237, GET), and a whole record
// stored from a body the sender writes ("saveInterrogationEx", 2236). The
// query answers carry their bodies as text.
#ifndef MESSAGES_MANAGEMENT_PERSONRECORDMESSAGES_H
#define MESSAGES_MANAGEMENT_PERSONRECORDMESSAGES_H

#include <cstdint>

#include "messages/management/InterrogationRoomMessages.h"
#include "messaging/DataBlock.h"
#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

// The interrogation fields travel before the case fields; every pair
// ends in "&".
class KGMCUQueryInterrogationPersonInfoRequest
    : public FormRequest<KGMCUQueryInterrogationPersonInfoRequest> {
 public:
  KGMCUQueryInterrogationPersonInfoRequest();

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
  char m_RecordPerson[32] = {};
  char m_PersonName[32] = {};
  char m_InterrogateType[64] = {};
  char m_InterrogateAddr[32] = {};
  char m_InterrogateName[32] = {};
  char m_InterrogateDept[32] = {};
  char m_InterrogatePerson[32] = {};
  uint32_t m_InterrogateStartTime = 0;
  uint32_t m_InterrogateEndTime = 0;
  uint32_t m_dbOperator = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryInterrogationPersonInfoResponse : public KGMLargeMessageResponse {};

// Frame only: the sender writes URL and body; the storage beside them is
// the sender's own.
class KGMCUSaveAllInterrogationInfoRequestEx : public FrameOnlyRequest {
 public:
  KGMCUSaveAllInterrogationInfoRequestEx();

  DataBlock ownedBuffers;
  char text192a[192] = {};
  uint32_t number1 = 0;
  char text64a[64] = {};
  uint32_t number2 = 0;
  char text256a[256] = {};
  char text64b[64] = {};
  char text256b[256] = {};
  char text192b[192] = {};
  char text256c[256] = {};
  char text64c[64] = {};
  char text1024a[1024] = {};
  char text128a[128] = {};
  char text128b[128] = {};
  char text128c[128] = {};
  char text128d[128] = {};
  char text1024b[1024] = {};
  char text128e[128] = {};
  uint32_t numbers[6] = {};
};

class KGMCUSaveAllInterrogationInfoResponseEx : public UselessResponse {};

// "trail_seq" and "resister_time" are spelled so on both sides; the last
// pair has no "&".
class KGMCUQueryInterrogationPersonInfoRequestEx
    : public FormRequest<KGMCUQueryInterrogationPersonInfoRequestEx> {
 public:
  KGMCUQueryInterrogationPersonInfoRequestEx();

  uint32_t trial_start_time = 0;
  uint32_t trial_end_time = 0;
  char case_number[64] = {};
  uint32_t trail_seq = 0;
  char case_dep[256] = {};
  char main_judge[64] = {};
  char case_type[256] = {};
  char resister_time[64] = {};
  char master[64] = {};
  char case_suspect[64] = {};
  uint32_t unique = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryInterrogationPersonInfoResponseEx : public KGMLargeMessageResponse {};

#endif  // MESSAGES_MANAGEMENT_PERSONRECORDMESSAGES_H
