#include "messages/management/DiagnosisReportQueryMessages.h"

using Org = DiagOrgCodeRequest;
const CodecField Org::kFields[] = {
    Field<&Org::orgCode>("orgCode"),
};
const FormSpec Org::kSpec = MakeUrlHelperFormSpec(Org::kFields);

using ResultCount = KGMCUGetChnDiagResultCountRequest;
const CodecField ResultCount::kFields[] = {
    Field<&ResultCount::cameraId>("cameraId"),
    Field<&ResultCount::beginDate>("beginDate", kFieldLow32 | kFieldSigned),
    Field<&ResultCount::endDate>("endDate", kFieldLow32 | kFieldSigned),
};
const FormSpec ResultCount::kSpec = MakeUrlHelperFormSpec(ResultCount::kFields);

using Count = DiagQueryCountResponse;
const CodecField Count::kFields[] = {
    Field<&Count::count>("count"),
    Field<&Count::querySession>("querySession"),
};
const FormSpec Count::kSpec = [] {
  FormSpec spec = MakeUrlHelperFormSpec(Count::kFields);
  spec.contentType = CONTENT_TYPE_UNSET;  // the answer keeps its content type
  return spec;
}();

using Page = DiagQueryPageRequest;
const CodecField Page::kFields[] = {
    Field<&Page::querySession>("querySession"),
    Field<&Page::startIndex>("startIndex"),
    Field<&Page::count>("count"),
};
const FormSpec Page::kSpec = MakeUrlHelperFormSpec(Page::kFields);
