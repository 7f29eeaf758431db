#include "messages/cu/MatrixMessages.h"

#include <cstring>

#include "QZ_API/QZ_Text.h"
#include "messaging/DecodeGuard.h"
#include "messaging/NumberText.h"

const CodecField KGMCUMatrixStopRequest::kFields[] = {
    Field<&KGMCUMatrixStopRequest::clientid>("clientid"),
    Field<&KGMCUMatrixStopRequest::session>("session"),
    Field<&KGMCUMatrixStopRequest::matrixId>("matrixId", kFieldLast),
};
const FormSpec KGMCUMatrixStopRequest::kSpec =
    MakeFormSpec(KGMCUMatrixStopRequest::kFields, 128, 256, false);

namespace {

constexpr int kClosePairBuffer = 128;
constexpr int kCloseTokenBuffer = 256;

void StoreCloseToken(const char* key, const char* value, void* context) {
  auto* m = static_cast<KGMCUMatrixCloseRequest*>(context);
  if (std::strcmp(key, "clientid") == 0) {
    StoreValueAt(&m->clientid, FieldKind::U32, 0, 0, value);
  } else if (std::strcmp(key, "output") == 0) {
    const uint32_t packed = ReadUnsigned32(value);
    for (int i = 0; i < KGMCUMatrixCloseRequest::kOutputs; ++i) {
      m->output[i] = static_cast<uint8_t>((packed >> i) & 1u);
    }
  } else if (std::strcmp(key, "matrixId") == 0) {
    StoreValueAt(m->matrixId, FieldKind::Text, sizeof(m->matrixId), 0, value);
  }
}

}  // namespace

int KGMCUMatrixCloseRequest::Encode() {
  uint32_t packed = 0;
  for (int i = 0; i < kOutputs; ++i) packed |= static_cast<uint32_t>(output[i] & 1u) << i;
  if (!FormTextIsSafe("matrixId", matrixId) || !BuildOperationUrl(*this)) return -1;
  // Behind the sender's text on the first encode, in place on a later one.
  FormBeginPairs(*this);
  FormAppendPair(body, kClosePairBuffer, "%s=%u&", "clientid", clientid);
  FormAppendPair(body, kClosePairBuffer, "%s=%u&", "output", packed);
  FormAppendPair(body, kClosePairBuffer, "%s=%s", "matrixId", matrixId);
  contentType = CONTENT_TYPE_OCTET_STREAM;
  contentLength = static_cast<int32_t>(std::strlen(body));
  return HTTPCommon::Encode();
}

int KGMCUMatrixCloseRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUMatrixCloseRequest::Decode", [&]() -> int {
    int r = Http().Decode(text, length);
    if (r < 0 || bodyLength < contentLength) return kDecodeError;
    FormWalk(body, kCloseTokenBuffer, &StoreCloseToken, this);
    return r;
  });
}
