#include "messages/traffic/PtzConfigMessages.h"

using G = KGMCUGetPtzCfgRequset;
const CodecField G::kFields[] = {
    Field<&G::devCode>("devCode"),
    Field<&G::channelNo>("channelNo"),
};
const FormSpec G::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(G::kFields));
