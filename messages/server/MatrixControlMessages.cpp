#include "messages/server/MatrixControlMessages.h"

#include <cstring>

#include "messaging/DecodeGuard.h"
#include "messaging/SharedCodecs.h"

// "session" travels between "clientid" and "matrixId", though declared last.
const CodecField KGMMatrixStopRequest::kFields[] = {
    Field<&KGMMatrixStopRequest::clientid>("clientid"),
    Field<&KGMMatrixStopRequest::session>("session"),
    Field<&KGMMatrixStopRequest::matrixId>("matrixId", kFieldLast),
};
const FormSpec KGMMatrixStopRequest::kSpec =
    MakeFormSpec(KGMMatrixStopRequest::kFields, 128, 256, false);

// The pairs around the output mask, which is no field of its own.
const CodecField KGMMatrixCloseRequest::kFields[] = {
    Field<&KGMMatrixCloseRequest::clientid>("clientid"),
    Field<&KGMMatrixCloseRequest::matrixId>("matrixId", kFieldLast),
};
const FormSpec KGMMatrixCloseRequest::kSpec =
    MakeFormSpec(KGMMatrixCloseRequest::kFields, 128, 256, false);

namespace {

constexpr int kMatrixPairBuffer = 128;
constexpr int kMatrixTokenBuffer = 256;

void ReadOutputMask(const char* key, const char* value, void* context) {
  if (std::strcmp(key, "output") != 0) return;
  uint32_t mask = 0;
  StoreValueAt(&mask, FieldKind::U32, 0, 0, value);
  uint8_t* output = static_cast<uint8_t*>(context);
  for (int i = 0; i < 32; ++i) output[i] = static_cast<uint8_t>((mask >> i) & 1u);
}

}  // namespace

int KGMMatrixCloseRequest::Encode() {
  if (!FormTextIsSafe("matrixId", matrixId)) return -1;
  uint32_t mask = 0;
  for (int i = 0; i < 32; ++i) mask |= static_cast<uint32_t>(output[i] & 1u) << i;
  if (!BuildOperationUrl(*this)) return -1;
  FormBeginPairs(*this);
  FormAppendPair(body, kMatrixPairBuffer, "%s=%u&", "clientid", clientid);
  FormAppendPair(body, kMatrixPairBuffer, "%s=%u&", "output", mask);
  FormAppendPair(body, kMatrixPairBuffer, "%s=%s", "matrixId", matrixId);
  contentType = CONTENT_TYPE_OCTET_STREAM;
  contentLength = static_cast<int32_t>(std::strlen(body));
  return HTTPCommon::Encode();
}

int KGMMatrixCloseRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMMatrixCloseRequest", [&]() -> int {
    int r = FormDecode(*this, kSpec, text, length);
    if (r > 0) FormWalk(body, kMatrixTokenBuffer, &ReadOutputMask, output);
    return r;
  });
}

int KGMMatrixStartResponse::Encode() { return EncodeXmlSessionResponse(*this, session); }
int KGMMatrixStartResponse::Decode(const char* t, uint32_t n) {
  return DecodeXmlSessionResponse(*this, t, n, session);
}
int KGMMatrixControlResponse::Encode() { return EncodeXmlSessionResponse(*this, session); }
int KGMMatrixControlResponse::Decode(const char* t, uint32_t n) {
  return DecodeXmlSessionResponse(*this, t, n, session);
}
