#include "messages/traffic/InterrogationCaseRecordMessages.h"

// Both refuse any short body.
using I = KGMCUDevInterrogationCaseInfoRequest;
const CodecField I::kFields[] = {
    Field<&I::trialStartTime>("trialStartTime"),
    Field<&I::trialEndTime>("trialEndTime"),
    Field<&I::devId>("devId"),
    Field<&I::channelNum>("channelNum"),
    Field<&I::caseId>("caseId"),
    Field<&I::trialSeq>("trialSeq"),
    Field<&I::caseName>("caseName"),
    Field<&I::caseDepartment>("caseDepartment"),
    Field<&I::caseUnderTaker>("caseUnderTaker"),
    Field<&I::caseReferPerson>("caseReferPerson"),
    Field<&I::caseRecordName>("caseRecordName"),
    Field<&I::CDID>("CDID"),
    Field<&I::recordPerson>("recordPerson"),
    Field<&I::remark>("remark"),
    Field<&I::dbOper>("dbOper"),
};
const FormSpec I::kSpec = MakeUrlHelperFormSpec(I::kFields);

using P = KGMCUPCaseGeneralRequest;
const CodecField P::kFields[] = {
    Field<&P::m_caseCode>("m_caseCode"),
    Field<&P::m_end_stat>("m_end_stat"),
    Field<&P::m_caseDep>("m_caseDep"),
    Field<&P::m_caseDepCode>("m_caseDepCode"),
    Field<&P::m_caseUnderTaker>("m_caseUnderTaker"),
    Field<&P::m_caseReferPerson>("m_caseReferPerson"),
    Field<&P::m_caseReason>("m_caseReason"),
    Field<&P::m_caseReasonCode>("m_caseReasonCode"),
    Field<&P::m_caseRecordName>("m_caseRecordName"),
    Field<&P::m_caseRemark>("m_caseRemark"),
    Field<&P::m_trialObjName>("m_trialObjName"),
    Field<&P::m_trialObjSex>("m_trialObjSex"),
    Field<&P::m_trialObjID>("m_trialObjID"),
    Field<&P::m_trialObjNation>("m_trialObjNation"),
    Field<&P::m_trialObjBirthday>("m_trialObjBirthday"),
    Field<&P::m_age>("m_age"),
    Field<&P::m_trialObjTelephone>("m_trialObjTelephone"),
    Field<&P::m_trialObjWorkUnits>("m_trialObjWorkUnits"),
    Field<&P::m_trialObjHomeAddr>("m_trialObjHomeAddr"),
    Field<&P::m_fileName>("m_fileName"),
    Field<&P::m_filePath>("m_filePath"),
    Field<&P::_type>("_type"),
};
const FormSpec P::kSpec = MakeUrlHelperFormSpec(P::kFields);
