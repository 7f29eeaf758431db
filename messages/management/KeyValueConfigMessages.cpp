#include "messages/management/KeyValueConfigMessages.h"

using A = KGMCUGetAuthorityRequest;
const CodecField A::kFields[] = {
    Field<&A::id>("id"),
    Field<&A::type>("type", kFieldLast),
};
const FormSpec A::kSpec = MakeFormSpec(A::kFields, 256, 256, false);
