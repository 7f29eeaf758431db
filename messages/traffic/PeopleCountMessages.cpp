#include "messages/traffic/PeopleCountMessages.h"

using G = KGMCUGetPeopleCountRequest;
const CodecField G::kFields[] = {
    Field<&G::_begin_time>("_begin_time"),
    Field<&G::_end_time>("_end_time"),
};
const FormSpec G::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(G::kFields));

using R = KGMCUReportPeopleCountRequest;
const CodecField R::kFields[] = {
    Field<&R::_begin_time>("_begin_time"),
    Field<&R::_count_in_ship>("_count_in_ship"),
    Field<&R::_count_out_ship>("_count_out_ship"),
    Field<&R::_end_time>("_end_time"),
    Field<&R::_memo>("_memo"),
    Field<&R::_department_code>("_department_code"),
};
const FormSpec R::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(R::kFields));
