#include "messages/traffic/TrafficFlowMessages.h"

using F = KGMTrafficFlowRequest;
using S = KGMSubscribeTrafficFlowRequest;

// "time" goes out before "type", which closes the body.
const CodecField F::kFields[] = {
    Field<&F::channelid>("channelid"),
    Field<&F::direct>("direct"),
    Field<&F::interval>("interval"),
    Field<&F::time>("time"),
    Field<&F::type>("type", kFieldLast),
};
const FormSpec F::kSpec = MakeFormSpec(F::kFields, 4224, 5128, true);

const CodecField S::kFields[] = {
    Field<&S::flag1>("flag1"),
    Field<&S::type>("type"),
};
const FormSpec S::kSpec = MakeUrlHelperFormSpec(S::kFields);
