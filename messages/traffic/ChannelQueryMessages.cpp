#include "messages/traffic/ChannelQueryMessages.h"

using D = KGMCUGetDynRelChnRequest;
const CodecField D::kFields[] = {
    Field<&D::_cameraId>("_cameraId"),
};
const FormSpec D::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(D::kFields));

// The state messages refuse any short body: they keep at most 8192 body
// bytes, so a longer one could never be read whole.
using Q = KGMCUGetSCSChnStateRequest;
const CodecField Q::kFields[] = {
    Field<&Q::deviceId>("deviceId"),
    Field<&Q::chnId>("chnId"),
    Field<&Q::label>("label"),
};
const FormSpec Q::kSpec = MakeUrlHelperFormSpec(Q::kFields);

using A = KGMCUGetSCSChnStateResponse;
const CodecField A::kFields[] = {
    Field<&A::res>("res"),   Field<&A::chnId>("chnId"), Field<&A::devType>("devType"),
    Field<&A::time>("time"), Field<&A::var>("var"),     Field<&A::des>("des"),
};
const FormSpec A::kSpec = MakeUrlHelperFormSpec(A::kFields);
