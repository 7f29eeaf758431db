#include "messages/traffic/FaceSearchMessages.h"

#include <cstring>

using F = KGMFindFetchRequest;
using S = KGMFindStopRequest;
using A = KGMFindStartResponse;

namespace {

// Form decode by the lenient rule: a short body below 8192 bytes is -2 and
// is not read yet.
int DecodeFindForm(KGMMessage& message, const FormSpec& spec, const char* text, uint32_t length) {
  int r = DecodeCheckLength(message, text, length);
  if (r <= 0) return r;
  FormDecodeBody(message, spec, message.Http().body);
  return r;
}

}  // namespace

const CodecField F::kFields[] = {
    Field<&F::_devId>("_devId"),
    Field<&F::_querySequence>("_querySequence"),
    Field<&F::_beginNum>("_beginNum"),
    Field<&F::_needCount>("_needCount", kFieldLast),
};
const FormSpec F::kSpec = MakeFormSpec(F::kFields, 128, 128, false);

int F::Decode(const char* text, uint32_t length) { return DecodeFindForm(*this, kSpec, text, length); }

const CodecField S::kFields[] = {
    Field<&S::_devId>("_devId"),
    Field<&S::_querySequence>("_querySequence", kFieldLast),
};
const FormSpec S::kSpec = MakeFormSpec(S::kFields, 128, 128, false);

int S::Decode(const char* text, uint32_t length) { return DecodeFindForm(*this, kSpec, text, length); }

// The sequence goes first, unsigned ("%lld" of the widened value reads the
// same digits as "%u").
const CodecField A::kFields[] = {
    Field<&A::_querySequence>("_querySequence", kFieldI32AsI64),
    Field<&A::_totalCount>("_totalCount", kFieldLast),
};
const FormSpec A::kSpec = MakeFormSpec(A::kFields, 128, 128, false);

int A::Encode() {
  FormEncodeBody(*this, kSpec);
  contentType = CONTENT_TYPE_OCTET_STREAM;
  contentLength = static_cast<int32_t>(std::strlen(body));
  return HTTPCommon::Encode();
}
