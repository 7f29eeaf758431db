#include "messages/cu/DiagnosisQueryMessages.h"

const CodecField KGMCUQueryDiagnosisCountRequest::kFields[] = {
    Field<&KGMCUQueryDiagnosisCountRequest::id>("id"),
    Field<&KGMCUQueryDiagnosisCountRequest::diagnosisId>("diagnosisId"),
    Field<&KGMCUQueryDiagnosisCountRequest::diagDeviceId>("diagDeviceId"),
    Field<&KGMCUQueryDiagnosisCountRequest::startTime>("startTime"),
    Field<&KGMCUQueryDiagnosisCountRequest::endtime>("endtime"),
    Field<&KGMCUQueryDiagnosisCountRequest::channelno>("channelno"),
    Field<&KGMCUQueryDiagnosisCountRequest::diagType>("diagType", kFieldLast),
};
const FormSpec KGMCUQueryDiagnosisCountRequest::kSpec =
    MakeFormSpec(KGMCUQueryDiagnosisCountRequest::kFields, 1024, 1024, false);
