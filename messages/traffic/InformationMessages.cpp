#include "messages/traffic/InformationMessages.h"

using Q = KGMCUQueryInformationRequest;

const CodecField Q::kFields[] = {
    Field<&Q::id>("id"),
    Field<&Q::type>("type"),
    Field<&Q::subType>("subType"),
    Field<&Q::orgCode>("orgCode", kFieldLast),
};
const FormSpec Q::kSpec = MakeFormSpec(Q::kFields, 256, 1024, false);
