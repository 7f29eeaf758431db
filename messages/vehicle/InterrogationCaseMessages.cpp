#include "messages/vehicle/InterrogationCaseMessages.h"

using Q = KGMCUQueryInterrogationCaseInfoRequest;
const CodecField Q::kFields[] = {
    Field<&Q::m_dbOperator>("m_dbOperator"),
    Field<&Q::m_CaseID>("m_CaseID"),
    Field<&Q::m_CaseName>("m_CaseName"),
    Field<&Q::m_CaseReason>("m_CaseReason"),
    Field<&Q::m_CaseDepartment>("m_CaseDepartment"),
    Field<&Q::m_CaseUnderTaker>("m_CaseUnderTaker"),
    Field<&Q::m_PersonName>("m_PersonName"),
    Field<&Q::m_InterrogateType>("m_InterrogateType"),
    Field<&Q::m_InterrogateAddr>("m_InterrogateAddr"),
    Field<&Q::m_InterrogateName>("m_InterrogateName"),
    Field<&Q::m_InterrogateDept>("m_InterrogateDept"),
    Field<&Q::m_InterrogatePerson>("m_InterrogatePerson"),
    Field<&Q::m_InterrogateStartTime>("m_InterrogateStartTime"),
    Field<&Q::m_InterrogateEndTime>("m_InterrogateEndTime"),
    Field<&Q::m_CaseSeq>("m_CaseSeq"),
    Field<&Q::m_CaseReferPerson>("m_CaseReferPerson"),
    Field<&Q::m_CaseRemark>("m_CaseRemark"),
    Field<&Q::m_CaseRecordName>("m_CaseRecordName"),
    Field<&Q::m_CDID>("m_CDID"),
    Field<&Q::m_RecordPerson>("m_RecordPerson"),
    Field<&Q::m_DevID>("m_DevID"),
    Field<&Q::m_caseChargeCode>("m_caseChargeCode"),
    Field<&Q::m_trialType>("m_trialType"),
    Field<&Q::m_guid>("m_guid"),
    Field<&Q::m_channelNum>("m_channelNum", kFieldLast),
};
// A GET whose pairs still travel in the body, behind "http://host:port/name?".
const FormSpec Q::kSpec = [] {
  FormSpec spec = MakeFormSpec(Q::kFields, 512, 512, true);
  spec.url = FormUrl::OperationQuery;
  return spec;
}();

using C = KGMCUSaveInterrogationCaseInfoRequest;
const CodecField C::kFields[] = {
    Field<&C::m_Id>("m_Id"),
    Field<&C::m_dbOperator>("m_dbOperator"),
    Field<&C::m_CaseID>("m_CaseID"),
    Field<&C::m_CaseName>("m_CaseName"),
    Field<&C::m_CaseReason>("m_CaseReason"),
    Field<&C::m_CaseDep>("m_CaseDep"),
    Field<&C::m_CaseUnderTaker>("m_CaseUnderTaker"),
    Field<&C::m_CaseRemark>("m_CaseRemark"),
    Field<&C::m_CaseSeq>("m_CaseSeq"),
    Field<&C::m_CaseReferPerson>("m_CaseReferPerson"),
    Field<&C::m_CaseRecordName>("m_CaseRecordName"),
};
const FormSpec C::kSpec = MakeFormSpec(C::kFields, 128, 128, true);

using P = KGMCUSaveInterrogationPersonInfoRequest;
const CodecField P::kFields[] = {
    Field<&P::m_Id>("m_Id"),
    Field<&P::m_Age>("m_Age"),
    Field<&P::m_Sex>("m_Sex"),
    Field<&P::m_dbOperator>("m_dbOperator"),
    Field<&P::m_CaseID>("m_CaseID"),
    Field<&P::m_Name>("m_Name"),
    Field<&P::m_Type>("m_Type"),
    Field<&P::m_TrialSeq>("m_TrialSeq"),
    Field<&P::m_TrialObjIDCard>("m_TrialObjIDCard"),
    Field<&P::m_TrialObjNation>("m_TrialObjNation"),
    Field<&P::m_TrialObjBirthDay>("m_TrialObjBirthDay"),
    Field<&P::m_TrialObjAddr>("m_TrialObjAddr"),
    Field<&P::m_TrialObjWorkUnits>("m_TrialObjWorkUnits"),
    Field<&P::m_TrialObjTelephone>("m_TrialObjTelephone"),
};
const FormSpec P::kSpec = MakeFormSpec(P::kFields, 128, 128, true);
