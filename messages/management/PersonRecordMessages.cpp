#include "messages/management/PersonRecordMessages.h"

namespace {
// The ids the constructors store.
constexpr uint32_t kQueryPerson = 2078;
constexpr uint32_t kSaveRecordEx = 2236;
constexpr uint32_t kQueryPersonEx = 2237;
}  // namespace

KGMCUQueryInterrogationPersonInfoRequest::KGMCUQueryInterrogationPersonInfoRequest() {
  operation = kQueryPerson;
  method = METHOD_GET;
}

KGMCUSaveAllInterrogationInfoRequestEx::KGMCUSaveAllInterrogationInfoRequestEx() {
  operation = kSaveRecordEx;
  method = METHOD_POST;
}

KGMCUQueryInterrogationPersonInfoRequestEx::KGMCUQueryInterrogationPersonInfoRequestEx() {
  operation = kQueryPersonEx;
  method = METHOD_GET;
}

using Person = KGMCUQueryInterrogationPersonInfoRequest;
const CodecField Person::kFields[] = {
    Field<&Person::m_dbOperator>("m_dbOperator"),
    Field<&Person::m_PersonName>("m_PersonName"),
    Field<&Person::m_InterrogateType>("m_InterrogateType"),
    Field<&Person::m_InterrogateAddr>("m_InterrogateAddr"),
    Field<&Person::m_InterrogateName>("m_InterrogateName"),
    Field<&Person::m_InterrogateDept>("m_InterrogateDept"),
    Field<&Person::m_InterrogatePerson>("m_InterrogatePerson"),
    Field<&Person::m_InterrogateStartTime>("m_InterrogateStartTime"),
    Field<&Person::m_InterrogateEndTime>("m_InterrogateEndTime"),
    Field<&Person::m_CaseID>("m_CaseID"),
    Field<&Person::m_CaseName>("m_CaseName"),
    Field<&Person::m_CaseReason>("m_CaseReason"),
    Field<&Person::m_CaseDepartment>("m_CaseDepartment"),
    Field<&Person::m_CaseUnderTaker>("m_CaseUnderTaker"),
    Field<&Person::m_CaseSeq>("m_CaseSeq"),
    Field<&Person::m_CaseReferPerson>("m_CaseReferPerson"),
    Field<&Person::m_CaseRemark>("m_CaseRemark"),
    Field<&Person::m_CaseRecordName>("m_CaseRecordName"),
    Field<&Person::m_CDID>("m_CDID"),
    Field<&Person::m_RecordPerson>("m_RecordPerson"),
};
const FormSpec Person::kSpec = InterrogationFormSpec(Person::kFields, 512, 512, true);

using PersonEx = KGMCUQueryInterrogationPersonInfoRequestEx;
const CodecField PersonEx::kFields[] = {
    Field<&PersonEx::trial_start_time>("trial_start_time"),
    Field<&PersonEx::trial_end_time>("trial_end_time"),
    Field<&PersonEx::case_number>("case_number"),
    Field<&PersonEx::trail_seq>("trail_seq"),
    Field<&PersonEx::unique>("unique"),
    Field<&PersonEx::case_dep>("case_dep"),
    Field<&PersonEx::main_judge>("main_judge"),
    Field<&PersonEx::case_type>("case_type"),
    Field<&PersonEx::resister_time>("resister_time"),
    Field<&PersonEx::master>("master"),
    Field<&PersonEx::case_suspect>("case_suspect", kFieldLast),
};
const FormSpec PersonEx::kSpec = InterrogationFormSpec(PersonEx::kFields, 512, 512, true);
