#include "messages/traffic/PlatformFlowMessages.h"

// Both refuse any short body.
using Q = KGMQueryPlatformFlowRequest;
const CodecField Q::kFields[] = {
    Field<&Q::_orgCode>("_orgCode"),
};
const FormSpec Q::kSpec = MakeUrlHelperFormSpec(Q::kFields);

using A = KGMQueryPlatformFlowResponse;
const CodecField A::kFields[] = {
    Field<&A::_platformName>("_platformName"), Field<&A::_totalWB>("_totalWB"),
    Field<&A::_totalWay>("_totalWay"),         Field<&A::_usedWB>("_usedWB"),
    Field<&A::_resultFlag>("_resultFlag"),
};
const FormSpec A::kSpec = MakeUrlHelperFormSpec(A::kFields);
