#include "messages/traffic/TrafficMessageMessages.h"

using R = KGMCUTrafficMessageRequest;
using A = KGMCUTrafficMessageResponse;

// "msg2" goes out before "msg1", which closes the body.
const CodecField R::kFields[] = {
    Field<&R::code>("code"),
    Field<&R::fromtype>("fromtype"),
    Field<&R::totype>("totype"),
    Field<&R::param1>("param1"),
    Field<&R::param2>("param2"),
    Field<&R::param3>("param3"),
    Field<&R::msg2>("msg2"),
    Field<&R::msg1>("msg1", kFieldLast),
};
const FormSpec R::kSpec = MakeFormSpec(R::kFields, 3200, 3200, false);

// "code" is optional: an answer without it keeps the code as it was.
const CodecField A::kFields[] = {
    Field<&A::code>("code"),
};
const XmlSpec A::kSpec = MakeXmlSpec(A::kFields);
