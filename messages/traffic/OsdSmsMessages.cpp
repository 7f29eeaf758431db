#include "messages/traffic/OsdSmsMessages.h"

using O = KGMCUOSDOperationRequest;
using S = KGMCUQuerySMSRequest;

const CodecField O::kFields[] = {
    Field<&O::type>("type"),
    Field<&O::tgID>("tgID"),
    Field<&O::name>("name"),
    Field<&O::msgtype>("msgtype"),
    Field<&O::content>("content"),
    Field<&O::memo>("memo", kFieldLast),
};
const FormSpec O::kSpec = MakeFormSpec(O::kFields, 1024, 1024, false);

const CodecField S::kFields[] = {
    Field<&S::type>("type"),
    Field<&S::begintime>("begintime"),
    Field<&S::endtime>("endtime"),
    Field<&S::deviceCode>("deviceCode", kFieldLast),
};
const FormSpec S::kSpec = MakeFormSpec(S::kFields, 1024, 1024, false);
