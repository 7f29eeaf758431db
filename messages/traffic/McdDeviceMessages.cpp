#include "messages/traffic/McdDeviceMessages.h"

using C = KGMMCDDevControlRequest;
const CodecField C::kFields[] = {
    Field<&C::id>("id"), Field<&C::_ctrID>("_ctrID"), Field<&C::label>("label"),
    Field<&C::op>("op"), Field<&C::param>("param"),
};
const FormSpec C::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(C::kFields));

using A = KGMMCDDevControlResponse;
const CodecField A::kFields[] = {
    Field<&A::desc>("desc"),
    Field<&A::res>("res"),
};
const FormSpec A::kSpec = KeepLargeBody(MakeUrlHelperFormSpec(A::kFields));
