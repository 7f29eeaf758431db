#include "messages/management/PointTimeSmsMessages.h"

#include <cstring>

#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"

int KGMCUQueryPointTimeResponse::Encode() {
  if (recordCount > kMaxInlineRecords) {
    QZ_LOG(LOG_WARNING, "point-time answer of %u records: at most %d fit the body, not sent",
           unsigned(recordCount), kMaxInlineRecords);
    return -1;
  }
  const int bytes = recordCount * kRecordSize;
  std::memcpy(body, records, static_cast<size_t>(bytes));
  if (bytes == 0) body[0] = '\0';  // no stale text may stand in for an empty body
  contentType = 5;
  contentLength = bytes;
  return HTTPCommon::Encode();
}

int KGMCUQueryPointTimeResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUQueryPointTimeResponse", [&]() -> int {
    const int r = DecodeCheckLength(*this, text, length);
    if (r < 0 || contentLength >= kHttpBodyCapacity) return r;
    // Only what arrived, never past the record array.
    int bytes = contentLength < bodyLength ? contentLength : bodyLength;
    if (bytes < 0) bytes = 0;
    std::memcpy(records, body, static_cast<size_t>(bytes));
    recordCount = static_cast<uint8_t>(bytes / kRecordSize);
    return r;
  });
}

using S = KGMCUSaveSMSRequest;
const CodecField S::kFields[] = {
    Field<&S::id>("id"),
    Field<&S::userId>("userId"),
    Field<&S::msgtype>("msgtype"),
    Field<&S::content>("content"),
    Field<&S::deviceCode>("deviceCode"),
    Field<&S::devName>("devName"),
    Field<&S::phone>("phone"),
    Field<&S::time>("time", kFieldLow32),
    Field<&S::IsSucceed>("IsSucceed"),
    Field<&S::IsDelivery>("IsDelivery", kFieldLast),
};
const FormSpec S::kSpec = MakeFormSpec(S::kFields, 1024, 1024, false);
