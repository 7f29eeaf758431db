#include "messages/traffic/VmsErrorMessages.h"

// The keys in alphabetical order.
using E = KGMVMSReportErrorRequest;
const CodecField E::kFields[] = {
    Field<&E::data>("data"),           Field<&E::deviceId>("deviceId"),
    Field<&E::errorCode>("errorCode"), Field<&E::operatorType>("operatorType"),
    Field<&E::screenId>("screenId"),   Field<&E::tvWallId>("tvWallId"),
    Field<&E::windowId>("windowId"),
};
const FormSpec E::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(E::kFields));
