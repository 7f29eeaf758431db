#include "messages/traffic/FaceSearchMessages.h"

#include <cstring>

using F = KGMFindFetchRequest;
using S = KGMFindStopRequest;
using A = KGMFindStartResponse;

const CodecField F::kFields[] = {
    Field<&F::_devId>("_devId"),
    Field<&F::_querySequence>("_querySequence"),
    Field<&F::_beginNum>("_beginNum"),
    Field<&F::_needCount>("_needCount", kFieldLast),
};
const FormSpec F::kSpec = MakeLenientFormSpec(F::kFields, 128, 128);

const CodecField S::kFields[] = {
    Field<&S::_devId>("_devId"),
    Field<&S::_querySequence>("_querySequence", kFieldLast),
};
const FormSpec S::kSpec = MakeLenientFormSpec(S::kFields, 128, 128);

// The sequence goes first, unsigned ("%lld" of the widened value reads the
// same digits as "%u").
const CodecField A::kFields[] = {
    Field<&A::_querySequence>("_querySequence", kFieldI32AsI64),
    Field<&A::_totalCount>("_totalCount", kFieldLast),
};
const FormSpec A::kSpec = MakeFormSpec(A::kFields, 128, 128, false);

int A::Encode() {
  if (!FormEncodeBody(*this, kSpec)) return -1;
  contentType = CONTENT_TYPE_OCTET_STREAM;
  contentLength = static_cast<int32_t>(std::strlen(body));
  return HTTPCommon::Encode();
}
